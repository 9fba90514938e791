package tandrelle.jnitest;

import com.vantorel.ricobolt4.EngineLoop;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.List;

/**
 * A host that swaps its classes after the library has loaded: it loads a second copy of its
 * network class through a class loader of its own, names that loader as its thread's context
 * class loader and resumes the game. Every request from then on reaches the new class, and none
 * the old; swapped back, the old one is called again. Arguments: the library, the asset folder,
 * the folder of the host's classes.
 */
public final class SwappedHostTest {
    private static final Checks checks = new Checks();
    private static final String NETWORK = "com.vantorel.ricobolt4.NetworkJNI";
    private static final int REMAIN_BLOCK = 23;
    private static final int TOAST = 93;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        checks.check(EngineLoop.nativeStart(Checks.temporaryDataFolder().toString(), args[1], 5), "the game launches");
        checks.equal(30, EngineLoop.nativeStep(30), "and plays");
        ClassLoader original = Thread.currentThread().getContextClassLoader();
        Class<?> first = original.loadClass(NETWORK);
        takeCalls(first);

        ClassLoader swapped = new HostClassesFirst(Path.of(args[2]).toUri().toURL(), original);
        Class<?> second = swapped.loadClass(NETWORK);
        checks.check(second != first, "the new loader defines a class of its own");
        switchTo(swapped);
        checks.check(Probe.logContains("host class com/vantorel/ricobolt4/NetworkJNI changed"), "the change is logged");
        sendBoth("after the swap");
        checks.equal(0, takeCalls(first).size(), "the old class hears nothing after the swap");
        List<?> heard = takeCalls(second);
        checks.equal(2, heard.size(), "the new class hears both requests: " + heard);
        checks.check(heard.toString().contains("\"after the swap\""), "the text arrives whole: " + heard);

        switchTo(original);
        sendBoth("swapped back");
        checks.equal(0, takeCalls(second).size(), "swapped back, the second class hears nothing");
        checks.equal(2, takeCalls(first).size(), "and the first one hears both requests again");
        checks.equal(60, EngineLoop.nativeStep(60), "the game plays on");
        checks.finish("SwappedHostTest");
    }

    private static void switchTo(ClassLoader loader) {
        Thread.currentThread().setContextClassLoader(loader);
        EngineLoop.nativePause();
        EngineLoop.nativeResume();
    }

    private static void sendBoth(String text) {
        Probe.sendInts(REMAIN_BLOCK, 7, 0, 0);
        Probe.sendText(TOAST, text.getBytes(StandardCharsets.UTF_8));
    }

    // Read by reflection: the second class is not the one this driver was compiled against.
    private static List<?> takeCalls(Class<?> network) throws ReflectiveOperationException {
        Method take = network.getMethod("takeCalls");
        return (List<?>) take.invoke(null);
    }

    /** Defines the host's classes itself instead of asking its parent, as a host reloading them would. */
    private static final class HostClassesFirst extends URLClassLoader {
        HostClassesFirst(URL hostClasses, ClassLoader parent) { super(new URL[] {hostClasses}, parent); }

        @Override
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("com.vantorel.")) return super.loadClass(name, resolve);
            synchronized (getClassLoadingLock(name)) {
                Class<?> loaded = findLoadedClass(name);
                return loaded != null ? loaded : findClass(name);
            }
        }
    }

    private SwappedHostTest() {}
}
