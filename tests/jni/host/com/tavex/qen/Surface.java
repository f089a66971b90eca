package com.tavex.qen;

/** A GL surface without a display, made by tests/jni/Surface.cpp. */
final class Surface {
    static final int WIDTH = 320;
    static final int HEIGHT = 480;

    /** Replaces the context of an earlier call. */
    static native boolean create();
    static native void destroy();
    static native int[] pixels();
}
