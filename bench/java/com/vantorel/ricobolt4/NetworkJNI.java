package com.vantorel.ricobolt4;

/** The benchmark's host: takes every request and only counts it. */
public final class NetworkJNI {
    private NetworkJNI() {}

    public static long requests;

    public static void doJniMessage(int id, int a, int b, int c) { ++requests; }

    public static void doJniMessage(int id, String text) { ++requests; }

    public static void doJniMessage(int id, byte[] bytes) { ++requests; }
}
