package com.unionsdk.jni;

public final class CUnionSDKJniBack {
    public native void nativeUnionSDKCallback(String action, int code, String message, String json);
}
