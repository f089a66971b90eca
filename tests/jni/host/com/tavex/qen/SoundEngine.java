package com.tavex.qen;

import java.io.File;

public final class SoundEngine {
    public static void playMusic(String path, boolean loop) { Calls.note("playMusic", new File(path).getName(), loop); }
    public static void stopMusic() { Calls.note("stopMusic"); }
    public static boolean isMusicPlaying() { return true; }
    public static void setMusicPaused(boolean paused) { Calls.note("setMusicPaused", paused); }
    public static void setMusicVolume(float volume) { Calls.note("setMusicVolume", volume); }
    public static void playEffect(String path) { Calls.note("playEffect", new File(path).getName()); }
    public static void setEffectsPaused(boolean paused) { Calls.note("setEffectsPaused", paused); }
    public static void setEffectsVolume(float volume) { Calls.note("setEffectsVolume", volume); }
}
