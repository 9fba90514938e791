package com.vantorel.ricobolt4;

/** The host application's answers to the game, bound to the game library's native entry points. */
public final class ricobolt4 {
    private ricobolt4() {}

    public static native void doneAppName(String name);
    public static native void doneAppVersion(String version);
    public static native void doneGooPlayNation(String nation);
    public static native void doneCountryCode(int countryCode);
    public static native void doneLangageCode(int languageIndex);
    public static native void doneGooPlaySavedgameLoad(String saveText);
    public static native void doneGooPlayMessage(byte[] message);
    public static native void doneGooPlayGameReady(String matchText);
    public static native void doneGooPlayGameStart(String matchText, int mapNumber, int opponentMode);
}
