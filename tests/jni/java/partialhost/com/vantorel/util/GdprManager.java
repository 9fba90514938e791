package com.vantorel.util;

/** An older host: the country method answers a number, not the text the game asks for. */
public final class GdprManager {
    private GdprManager() {}

    public static int gdpr_getCountry() { return 49; }
}
