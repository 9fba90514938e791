package tandrelle.jnitest;

import com.vantorel.ricobolt4.EngineLoop;
import com.vantorel.ricobolt4.NetworkJNI;
import com.vantorel.ricobolt4.ricobolt4;
import java.util.List;
import java.util.stream.Collectors;

/**
 * The library as shipped: every native method of the host's classes binds to its exported
 * entry point, and the game starts, asks the host its start-up questions and plays.
 * Arguments: the library, the asset folder.
 */
public final class ShippedLibraryTest {
    public static void main(String[] args) throws Exception {
        Checks checks = new Checks();
        System.load(args[0]);
        ricobolt4.doneLangageCode(1);
        ricobolt4.doneCountryCode(262);
        checks.check(EngineLoop.nativeStart(Checks.temporaryDataFolder().toString(), args[1], 11), "the game launches");
        List<Integer> ids = NetworkJNI.takeCalls().stream().map(call -> call.id).collect(Collectors.toList());
        checks.check(ids.containsAll(List.of(35, 36, 37)), "start-up asks identifier, name and version: " + ids);

        ricobolt4.doneAppName("Tandrelle");
        ricobolt4.doneAppVersion("1.0.0");
        ricobolt4.doneGooPlayNation("de");
        ricobolt4.doneGooPlaySavedgameLoad("");
        ricobolt4.doneGooPlayMessage(new byte[] {'s'});
        ricobolt4.doneGooPlayGameReady("ready");
        ricobolt4.doneGooPlayGameStart("match", 60, 1);
        EngineLoop.nativePause();
        EngineLoop.nativeResume();
        checks.equal(240, EngineLoop.nativeStep(240), "the game plays");
        checks.check(NetworkJNI.takeCalls().stream().anyMatch(call -> call.id == 42), "'s' uploads the save");
        checks.finish("ShippedLibraryTest");
    }

    private ShippedLibraryTest() {}
}
