package com.vantorel.util;

import java.util.ArrayList;
import java.util.List;

/** The test host's consent class: answers the country it is given and records opened pages. */
public final class GdprManager {
    private GdprManager() {}

    public static volatile String country = "";
    /** Thrown by the next call. */
    public static volatile RuntimeException throwNext;
    public static final List<String> openedUrls = new ArrayList<>();

    public static String gdpr_getCountry() {
        throwIfAsked();
        return country;
    }

    public static void gdpr_openUrl(String url) {
        throwIfAsked();
        openedUrls.add(url);
    }

    private static void throwIfAsked() {
        RuntimeException thrown = throwNext;
        throwNext = null;
        if (thrown != null) throw thrown;
    }
}
