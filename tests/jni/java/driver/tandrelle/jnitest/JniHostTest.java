package tandrelle.jnitest;

import com.vantorel.ricobolt4.EngineLoop;
import com.vantorel.ricobolt4.NetworkJNI;
import com.vantorel.ricobolt4.ricobolt4;
import com.vantorel.util.GdprManager;
import com.vantorel.util.MoreManager;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/**
 * Plays the phone's host for the game library: loads it, answers its start-up, hands it host
 * messages and cloud saves, runs its frames, and checks every request that came back.
 * Arguments: the library, the asset folder, the folder for screenshots.
 */
public final class JniHostTest {
    private static final Checks checks = new Checks();
    private static final int SAVE_UPLOAD = 42;
    private static final String GAME_THREAD = Thread.currentThread().getName();

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path shots = Files.createDirectories(Path.of(args[2]));
        startUp(args[1]);
        checks.equal("GameScene", runUntilPlay(), "a first launch leads into stage 1");
        checks.check(Probe.screenshot(shots.resolve("jni_stage1.png").toString()), "screenshot of stage 1");
        rubyGrantUploadsTheSave();
        newerCloudSaveIsAdopted();
        signInAndVersusMessages();
        nullAndShortInputs();
        textsCrossIntact();
        repeatedTextsArriveAsSent();
        byteArrayForm();
        hostExceptionsAreCleared();
        consentCalls();
        promotionEntries();
        foreignThreadCallsWaitForTheEngineThread();
        pauseStopsTheFrames();
        checks.equal(200, EngineLoop.nativeStep(200), "the game still runs after everything");
        checks.check(Probe.screenshot(shots.resolve("jni_after_host_calls.png").toString()), "final screenshot");
        checks.finish("JniHostTest");
    }

    // ---- the game's start ----

    private static void startUp(String assets) throws Exception {
        // As a phone's host does before the first frame: language, country and nation.
        ricobolt4.doneLangageCode(1);
        ricobolt4.doneCountryCode(262);
        ricobolt4.doneGooPlayNation("de");
        checks.check(EngineLoop.nativeStart(Checks.temporaryDataFolder().toString(), assets, 7), "the game launches");
        checks.check(!EngineLoop.nativeStart("", "", 7), "a second launch is refused");

        List<NetworkJNI.Call> calls = NetworkJNI.takeCalls();
        NetworkJNI.Call uuid = only(calls, 35);
        checks.check(uuid != null && uuid.text != null && !uuid.text.isEmpty(), "the device identifier is sent as text: " + uuid);
        for (int id : new int[] {36, 37}) {
            NetworkJNI.Call call = only(calls, id);
            checks.check(call != null && Arrays.equals(new int[] {0, 0, 0}, call.ints), "request " + id + " as integers 0 0 0: " + call);
        }
        checks.check(calls.stream().allMatch(call -> call.thread.equals(GAME_THREAD)), "requests come on the engine thread: " + calls);

        ricobolt4.doneAppName("Tandrelle \u2713 \uD83C\uDFAE");
        ricobolt4.doneAppVersion("2.5.1");
        checks.equal("Tandrelle \u2713 \uD83C\uDFAE", Checks.stateValue("appName"), "app name, outside the BMP too");
        checks.equal("2.5.1", Checks.stateValue("appVersion"), "app version");
        checks.equal("de", Checks.stateValue("nation"), "nation");
        checks.equal(262, Checks.stateNumber("countryCode"), "country code");
        checks.equal(1, Checks.stateNumber("languageIndex"), "language index");
    }

    private static String runUntilPlay() {
        for (int second = 0; second < 10 && !"GameScene".equals(Checks.stateValue("scene")); ++second) EngineLoop.nativeStep(60);
        return Checks.stateValue("scene");
    }

    // ---- host messages and cloud saves ----

    private static void rubyGrantUploadsTheSave() {
        int gold = Checks.stateNumber("gold");
        NetworkJNI.takeCalls();
        ricobolt4.doneGooPlayMessage(new byte[] {'w', 0, 0, 0x01, 0x2C});
        checks.equal(gold + 300, Checks.stateNumber("gold"), "'w' 0x0000012C grants 300 rubies");
        NetworkJNI.Call upload = only(NetworkJNI.takeCalls(), SAVE_UPLOAD);
        checks.check(upload != null && upload.text.contains("\"gold\":" + (gold + 300)), "the grant uploads the save: " + upload);
    }

    private static void newerCloudSaveIsAdopted() {
        ricobolt4.doneGooPlayMessage(new byte[] {'s'});
        String save = only(NetworkJNI.takeCalls(), SAVE_UPLOAD).text;
        int count = Checks.stateNumber("saveCount");

        ricobolt4.doneGooPlaySavedgameLoad(withMember(withMember(save, "saveCount", count), "gold", 5));
        checks.equal(0, NetworkJNI.takeCalls().size(), "a cloud save with the same count changes nothing");
        ricobolt4.doneGooPlaySavedgameLoad(withMember(withMember(save, "saveCount", count + 5), "gold", 999));
        checks.equal(999, Checks.stateNumber("gold"), "a newer cloud save replaces the record");
        NetworkJNI.Call upload = only(NetworkJNI.takeCalls(), SAVE_UPLOAD);
        checks.check(upload != null && upload.text.contains("\"gold\":999"), "the adopted save goes back to the cloud: " + upload);
    }

    private static void signInAndVersusMessages() {
        ricobolt4.doneGooPlayMessage(new byte[] {'p', 1});
        checks.equal("true", Checks.stateValue("signedIn"), "'p' 1 signs in");
        List<NetworkJNI.Call> calls = NetworkJNI.takeCalls();
        checks.equal(3L, calls.stream().filter(call -> call.id == 77).count(), "signing in reports the three leaderboards");

        ricobolt4.doneGooPlayMessage(new byte[] {'b'});
        NetworkJNI.Call map = only(NetworkJNI.takeCalls(), 21);
        checks.check(map != null && map.ints[0] >= 51 && map.ints[0] <= 100, "'b' answers a map from 51 to 100: " + map);

        ricobolt4.doneGooPlayGameStart("match", 100, 1);
        checks.equal("true", Checks.stateValue("disconnected"), "a match against a recorded opponent");
        ricobolt4.doneGooPlayGameStart("match", 100, 0);
        checks.equal("false", Checks.stateValue("disconnected"), "a match against a live opponent");
        ricobolt4.doneGooPlayGameReady("ready");
        checks.check(Probe.logContains("Java_com_vantorel_ricobolt4_ricobolt4_doneGooPlayGameReady"), "the text entries log their names");
        EngineLoop.nativeStep(2);
    }

    // ---- bad input from the host ----

    private static void nullAndShortInputs() {
        final int gold = Checks.stateNumber("gold");
        Object[][] cases = {
            {"null app name", (Runnable) () -> ricobolt4.doneAppName(null), "appName", ""},
            {"null app version", (Runnable) () -> ricobolt4.doneAppVersion(null), "appVersion", ""},
            {"null nation", (Runnable) () -> ricobolt4.doneGooPlayNation(null), "nation", ""},
            {"language beyond the table", (Runnable) () -> ricobolt4.doneLangageCode(99), "languageIndex", "99"},
            {"lowest country code", (Runnable) () -> ricobolt4.doneCountryCode(Integer.MIN_VALUE), "countryCode", "-2147483648"},
            {"null cloud save", (Runnable) () -> ricobolt4.doneGooPlaySavedgameLoad(null), "gold", "" + gold},
            {"cloud save that is not JSON", (Runnable) () -> ricobolt4.doneGooPlaySavedgameLoad("{\"saveCount\":"), "gold", "" + gold},
            {"null message", (Runnable) () -> ricobolt4.doneGooPlayMessage(null), "gold", "" + gold},
            {"empty message", (Runnable) () -> ricobolt4.doneGooPlayMessage(new byte[0]), "gold", "" + gold},
            {"'w' of 3 bytes", (Runnable) () -> ricobolt4.doneGooPlayMessage(new byte[] {'w', 0, 1}), "gold", "" + gold},
            {"negative 'w'", (Runnable) () -> ricobolt4.doneGooPlayMessage(new byte[] {'w', (byte) 0x80, 0, 0, 1}), "gold", "" + gold},
            {"'p' without its byte", (Runnable) () -> ricobolt4.doneGooPlayMessage(new byte[] {'p'}), "signedIn", "true"},
            {"'c' of 1 byte", (Runnable) () -> ricobolt4.doneGooPlayMessage(new byte[] {'c'}), "disconnected", "false"},
            {"null match ready", (Runnable) () -> ricobolt4.doneGooPlayGameReady(null), "disconnected", "false"},
            {"null match text", (Runnable) () -> ricobolt4.doneGooPlayGameStart(null, 300, 1), "disconnected", "true"},
            {"unknown opponent mode", (Runnable) () -> ricobolt4.doneGooPlayGameStart("m", 5, 7), "disconnected", "true"},
        };
        for (Object[] c : cases) {
            ((Runnable) c[1]).run();
            checks.equal(c[3], Checks.stateValue((String) c[2]), (String) c[0]);
            checks.equal(3, EngineLoop.nativeStep(3), (String) c[0] + ": the game runs on");
        }
        checks.check(Probe.logContains("host message 'w' of 3 bytes dropped"), "a short message is dropped with a log line");
        ricobolt4.doneGooPlayNation("de");
        ricobolt4.doneLangageCode(1);
        NetworkJNI.takeCalls();
    }

    // ---- the cross-promotion's configuration ----

    private static void promotionEntries() {
        Probe.clearLog();
        checks.equal(0, MoreManager.NativeMoreSet(null, "webp", "us", "com.vantorel.ricobolt4", "http://127.0.0.1:9/c.json", 1, 0),
                     "a configuration without its platform answers 0");
        checks.check(Probe.logContains("NativeMoreSet ignored"), "and changes nothing");
        checks.equal(0, MoreManager.NativeMoreSet("AOS_PACKAGE", "webp", null, "com.vantorel.ricobolt4", "ftp://127.0.0.1/c.json", 1, 0),
                     "a configuration with no country answers 0");
        checks.check(Probe.logContains("configuration ftp://127.0.0.1/c.json (country \"\", app com.vantorel.ricobolt4)"),
                     "a null country reaches the manager as missing");
        checks.check(Probe.logContains("not fetched (only http and https): ftp://127.0.0.1/c.json"), "and only http is fetched");
        MoreManager.NativeInstallPackage(null);
        MoreManager.NativeInstallPackage("com.vantorel.harborrush");
        checks.equal(3, EngineLoop.nativeStep(3), "the game runs on after the promotion's calls");
    }

    // ---- texts and bytes ----

    private static void textsCrossIntact() {
        ricobolt4.doneAppName("a\uD800b");
        checks.equal("a\uFFFDb", Checks.stateValue("appName"), "an unpaired surrogate arrives as U+FFFD");

        byte[] malformed = {'A', (byte) 0xC3, '(', 0, 'B', (byte) 0xF0, (byte) 0x9F, (byte) 0x8E, (byte) 0xAE};
        Probe.sendText(93, malformed);
        Probe.sendText(93, "Ein Pr\u00e4sent \uD83C\uDF81".getBytes(StandardCharsets.UTF_8));
        List<String> texts = NetworkJNI.takeCalls().stream().map(call -> call.text).collect(Collectors.toList());
        checks.equal(List.of("A\uFFFD(\0B\uD83C\uDFAE", "Ein Pr\u00e4sent \uD83C\uDF81"), texts, "texts to the host");
    }

    // A text sent again may reuse the Java string the connection kept: each still arrives as sent.
    private static void repeatedTextsArriveAsSent() {
        List<String> sent = List.of("674041601238", "674041601238", "674041601238", "next", "next", "674041601238",
                                    "A\0B", "A\0B", "Pr\u00e4sent", "Pr\u00e4sent", "");
        for (String text : sent) Probe.sendText(93, text.getBytes(StandardCharsets.UTF_8));
        List<String> texts = NetworkJNI.takeCalls().stream().map(call -> call.text).collect(Collectors.toList());
        checks.equal(sent, texts, "repeated texts to the host");
    }

    private static void byteArrayForm() {
        byte[] full = new byte[32];
        for (int i = 0; i < full.length; ++i) full[i] = (byte) (i * 9 - 100);
        Probe.sendBytes(50, full);
        Probe.sendBytes(51, new byte[] {1, 2, 3});
        List<NetworkJNI.Call> calls = NetworkJNI.takeCalls();
        checks.check(calls.size() == 2 && Arrays.equals(full, calls.get(0).bytes), "the 32 bytes reach the host: " + calls);
        byte[] padded = Arrays.copyOf(new byte[] {1, 2, 3}, 32);
        checks.check(calls.size() == 2 && Arrays.equals(padded, calls.get(1).bytes), "always exactly 32 bytes: " + calls);
    }

    // ---- failures on the host's side ----

    private static void hostExceptionsAreCleared() {
        NetworkJNI.throwNext = new IllegalStateException("ad network down");
        Probe.sendInts(80, 0, 0, 0);
        Probe.sendInts(81, 0, 0, 0);
        NetworkJNI.throwNext = new IllegalArgumentException("toast refused");
        Probe.sendText(93, "notice".getBytes(StandardCharsets.UTF_8));
        Probe.sendText(93, "next".getBytes(StandardCharsets.UTF_8));
        List<Integer> ids = NetworkJNI.takeCalls().stream().map(call -> call.id).collect(Collectors.toList());
        checks.equal(List.of(80, 81, 93, 93), ids, "requests after a thrown exception still arrive");
        checks.check(Probe.logContains("Java threw java.lang.IllegalStateException: ad network down"), "the exception is logged");
        checks.check(Probe.logContains("Java threw java.lang.IllegalArgumentException: toast refused"), "the text form's too");
    }

    private static void consentCalls() {
        String[][] countries = {{"de", "de"}, {null, ""}, {"GB \uD83C\uDDEC\uD83C\uDDE7", "GB \uD83C\uDDEC\uD83C\uDDE7"}};
        for (String[] country : countries) {
            GdprManager.country = country[0];
            checks.equal(country[1], Probe.hostCountry(), "the host's country " + country[0]);
        }
        GdprManager.throwNext = new SecurityException("no telephony");
        checks.equal("", Probe.hostCountry(), "a country method that throws answers empty");
        checks.check(Probe.logContains("Java threw java.lang.SecurityException: no telephony"), "and is logged");

        Probe.openHostPage("http://127.0.0.1:8080/GdprServer/aosdesc.html");
        checks.equal(List.of("http://127.0.0.1:8080/GdprServer/aosdesc.html"), GdprManager.openedUrls, "the consent page opens");
    }

    // ---- threads and the frame loop ----

    private static void foreignThreadCallsWaitForTheEngineThread() throws InterruptedException {
        int gold = Checks.stateNumber("gold");
        int[] stepped = new int[1];
        Thread worker = new Thread(() -> {
            ricobolt4.doneAppName("from a worker");
            ricobolt4.doneGooPlayMessage(new byte[] {'w', 0, 0, 0, 5});
            stepped[0] = EngineLoop.nativeStep(1);
        }, "host-worker");
        worker.start();
        worker.join();
        checks.equal(0, stepped[0], "only the engine thread runs frames");
        checks.equal(gold, Checks.stateNumber("gold"), "a foreign call does not touch the game before the next frame");
        checks.equal(0, NetworkJNI.takeCalls().size(), "nor send anything");

        EngineLoop.nativeStep(1);
        checks.equal(gold + 5, Checks.stateNumber("gold"), "the handed-over grant ran in the next frame");
        checks.equal("from a worker", Checks.stateValue("appName"), "so did the app name");
        NetworkJNI.Call upload = only(NetworkJNI.takeCalls(), SAVE_UPLOAD);
        checks.check(upload != null && upload.thread.equals(GAME_THREAD), "its upload left from the engine thread: " + upload);
    }

    private static void pauseStopsTheFrames() {
        EngineLoop.nativePause();
        int frames = Checks.stateNumber("totalFrames");
        EngineLoop.nativeStep(30);
        checks.equal(frames, Checks.stateNumber("totalFrames"), "no frames in the background");
        EngineLoop.nativeResume();
        EngineLoop.nativeStep(30);
        checks.equal(frames + 30, Checks.stateNumber("totalFrames"), "frames again in the foreground");
    }

    // ---- helpers ----

    /** The one call with this id; null (and a failed check) when there is none or several. */
    private static NetworkJNI.Call only(List<NetworkJNI.Call> calls, int id) {
        List<NetworkJNI.Call> found = calls.stream().filter(call -> call.id == id).collect(Collectors.toList());
        checks.check(found.size() == 1, "one request " + id + " in " + calls);
        return found.size() == 1 ? found.get(0) : null;
    }

    private static String withMember(String json, String key, int value) {
        return json.replaceFirst("\"" + key + "\":-?\\d+", "\"" + key + "\":" + value);
    }

    private JniHostTest() {}
}
