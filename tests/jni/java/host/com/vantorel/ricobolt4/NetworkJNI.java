package com.vantorel.ricobolt4;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The test host's network class: records every request the game sends, with the calling thread. */
public final class NetworkJNI {
    private NetworkJNI() {}

    public static final class Call {
        public final int id;
        public final int[] ints;    // the integer form
        public final String text;   // the text form
        public final byte[] bytes;  // the byte-array form
        public final String thread;

        Call(int id, int[] ints, String text, byte[] bytes) {
            this.id = id;
            this.ints = ints;
            this.text = text;
            this.bytes = bytes;
            this.thread = Thread.currentThread().getName();
        }

        @Override
        public String toString() {
            String value = ints != null ? Arrays.toString(ints) : text != null ? '"' + text + '"' : Arrays.toString(bytes);
            return id + " " + value + " on " + thread;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    /** Thrown by the next request, after it is recorded. */
    public static volatile RuntimeException throwNext;

    public static void doJniMessage(int id, int a, int b, int c) { record(new Call(id, new int[] {a, b, c}, null, null)); }

    public static void doJniMessage(int id, String text) { record(new Call(id, null, text, null)); }

    public static void doJniMessage(int id, byte[] bytes) { record(new Call(id, null, null, bytes.clone())); }

    /** The calls recorded since the last take. */
    public static synchronized List<Call> takeCalls() {
        List<Call> taken = new ArrayList<>(calls);
        calls.clear();
        return taken;
    }

    private static void record(Call call) {
        synchronized (NetworkJNI.class) {
            calls.add(call);
        }
        RuntimeException thrown = throwNext;
        throwNext = null;
        if (thrown != null) throw thrown;
    }
}
