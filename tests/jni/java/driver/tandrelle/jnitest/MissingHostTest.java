package tandrelle.jnitest;

import com.vantorel.ricobolt4.EngineLoop;

/**
 * The game under a host without the classes it calls ("none") or with older ones whose methods
 * have other signatures ("partial"): every request is dropped with a log line and the game plays
 * on. Arguments: the library, the asset folder, none or partial.
 */
public final class MissingHostTest {
    private static final Checks checks = new Checks();
    private static final String NETWORK = "com/vantorel/ricobolt4/NetworkJNI";
    private static final String CONSENT = "com/vantorel/util/GdprManager";

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        checks.check(EngineLoop.nativeStart(Checks.temporaryDataFolder().toString(), args[1], 3), "the game launches");
        checks.equal(240, EngineLoop.nativeStep(240), "and plays");
        // No host reports a language, so the game keeps its first one, Korean: the terms come first.
        checks.equal("AgreeScene", Checks.stateValue("scene"), "onto the terms agreement");
        checks.equal("", Probe.hostCountry(), "an unknown country is empty");
        if (args[2].equals("none")) {
            checks.check(Probe.logContains("host class " + NETWORK + " not found"), "the missing network class is logged");
            checks.check(Probe.logContains("host class " + CONSENT + " not found"), "the missing consent class is logged");
        } else {
            Probe.sendText(93, "hello".getBytes(java.nio.charset.StandardCharsets.UTF_8));
            checks.check(Probe.logContains("host method " + NETWORK + ".doJniMessage (ILjava/lang/String;)V not found"),
                         "the missing text form is logged");
            checks.check(Probe.logContains("host method " + CONSENT + ".gdpr_getCountry ()Ljava/lang/String; not found"),
                         "the country method of the wrong type is logged");
            int before = integerRequests();
            Probe.sendInts(80, 0, 0, 0);
            checks.equal(before + 1, integerRequests(), "the integer form still reaches the older host");
        }
        checks.finish("MissingHostTest " + args[2]);
    }

    // Read by reflection: the older host is not the one this driver was compiled against.
    private static int integerRequests() throws ReflectiveOperationException {
        return Class.forName("com.vantorel.ricobolt4.NetworkJNI").getField("integerRequests").getInt(null);
    }

    private MissingHostTest() {}
}
