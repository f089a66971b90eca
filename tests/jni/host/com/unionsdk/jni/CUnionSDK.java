package com.unionsdk.jni;

import com.tavex.qen.Calls;

/** An SDK with only some of the methods that the library knows. */
public final class CUnionSDK {
    public static void doInit() { Calls.note("doInit"); }
    public static void doPayment(String a, String b, int i, int j, String c, String d, String e, String f, String g) {
        Calls.note("doPayment", a, b, i, j, c, d, e, f, g);
    }
    public static void doShowFloatButton(String place) { Calls.note("doShowFloatButton", place); }
    public static void doReportRoleInfo(String a, String b, String c, String d, String e) {
        Calls.note("doReportRoleInfo", a, b, c, d, e);
    }
    public static boolean hasLogin() { return true; }
}
