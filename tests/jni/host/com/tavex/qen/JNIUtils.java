package com.tavex.qen;

public final class JNIUtils {
    public String getMac() { return "02:00:00:00:00:01"; }
    public String getStrAppVersion() { return "1.2.3"; }
    public int getDPI() { return 320; }
    public void openURL(String url) { Calls.note("openURL", url); }
    public void notifyPhone(String title, String content, int epochSecond) {
        long ahead = epochSecond - System.currentTimeMillis() / 1000;
        Calls.note("notifyPhone", ahead > -60 && ahead <= 86400 ? "within a day" : ahead);
    }
    public void cancleNotify() { Calls.note("cancleNotify"); }
}
