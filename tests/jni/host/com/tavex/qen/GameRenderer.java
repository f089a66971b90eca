package com.tavex.qen;

public final class GameRenderer {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_ENDED = 2;

    public static native void nativeSetDirectories(String resources, String writable);
    public static native void nativeInit(int width, int height);
    public static native void nativeResize(int width, int height);
    public static native boolean nativeRender();
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeOnDestroy();

    public static void setKeyboardOpen(boolean open) { Calls.note("setKeyboardOpen", open); }
}
