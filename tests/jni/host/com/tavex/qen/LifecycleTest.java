package com.tavex.qen;

import static com.tavex.qen.Harness.check;

import java.io.IOException;
import java.util.Arrays;

/** The library as it is shipped, from loading to quitting. */
final class LifecycleTest {
    public static void main(String[] arguments) throws IOException {
        Harness.run(arguments, () -> {
            Calls.expectAmongOthers("setMusicVolume 1.0", "songVolume 1.0", "setEffectsVolume 1.0", "sendMessage 1000");
            for (int frame = 0; frame < 30; frame++)
                check(GameRenderer.nativeRender(), "the game ended by itself");
            comesBackWithANewContext();
            quitsWhenTold();
        });
    }

    private static void comesBackWithANewContext() {
        GameRenderer.nativeOnPause();
        Calls.expectAmongOthers("setMusicPaused true", "setEffectsPaused true", "notifyPhone within a day");
        GameRenderer.nativeRender();
        int[] before = Surface.pixels();
        check(Arrays.stream(before).distinct().count() > 100, "nothing was drawn");

        Harness.createSurface();
        GameRenderer.nativeResize(Surface.WIDTH, Surface.HEIGHT);
        GameRenderer.nativeRender();
        check(Arrays.equals(Surface.pixels(), before), "the picture changed with the context");

        GameRenderer.nativeOnResume();
        Calls.expectExactly("setMusicPaused false", "setEffectsPaused false", "cancleNotify");
    }

    private static void quitsWhenTold() {
        Harness.onAnotherThread(() -> QEN.getInstance().nativeSendMessage(100, null));
        Calls.expectExactly();
        check(!GameRenderer.nativeRender(), "the game went on");
        Calls.expectAmongOthers("stopMusic");
    }
}
