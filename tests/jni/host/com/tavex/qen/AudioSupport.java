package com.tavex.qen;

public final class AudioSupport {
    public static int getMinBufferSize() { return 802; }
    public static void setMusicVolume(float volume) { Calls.note("songVolume", volume); }
}
