package com.tavex.qen;

public final class StreamSound {
    public native boolean isPlaying();
    public native int getDecodeData(short[] buffer);
}
