package com.vantorel.ricobolt4;

/** An older host: only the integer form of the request method. */
public final class NetworkJNI {
    private NetworkJNI() {}

    public static int integerRequests;

    public static void doJniMessage(int id, int a, int b, int c) { ++integerRequests; }
}
