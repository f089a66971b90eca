package com.tavex.qen;

/** The activity. Like every class of this host, it only notes what the library asks of it. */
public final class QEN {
    private static final QEN instance = new QEN();

    public native void nativeSendMessage(int code, String message);

    public static QEN getInstance() { return instance; }
    public static void sendMessage(int code) { Calls.note("sendMessage", code); }
    public JNIUtils getJNIUtils() { return new JNIUtils(); }
    public boolean callOnStartGame() { return true; }
    public void callEnterGame(String report) { Calls.note("callEnterGame", report); }
    public void callLevelUp(int level) { Calls.note("callLevelUp", level); }
    public void onUserCenter() { Calls.note("onUserCenter"); }
    public void pay(int product, int amount, String name, String order) {
        Calls.note("pay", product, amount, name, order);
    }
}
