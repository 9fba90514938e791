package com.vantorel.util;

/** The host's cross-promotion configuration calls, bound to the game library's native entry points. */
public final class MoreManager {
    private MoreManager() {}

    public static native int NativeMoreSet(String osKind, String imageType, String country, String appId,
                                           String configUrl, int screen, int startOfferOff);
    public static native void NativeInstallPackage(String packageName);
}
