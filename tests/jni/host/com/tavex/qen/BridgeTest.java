package com.tavex.qen;

import static com.tavex.qen.Harness.check;

import com.unionsdk.jni.CUnionSDKJniBack;
import java.io.File;
import java.io.IOException;
import java.util.Arrays;

/** Everything that crosses between Java and the game. The natives here are those of tests/jni/Probe.cpp. */
final class BridgeTest {
    private static native void showEchoScene();
    private static native void callPlatform();
    private static native void callUnionSdk();
    private static native void playSounds();
    private static native void playSong(String path);
    private static native double songTime();

    public static void main(String[] arguments) throws IOException {
        Harness.run(arguments, () -> {
            showEchoScene();
            GameRenderer.nativeRender();
            Calls.take();

            outgoingCallsArrive();
            messagesWaitForTheMainThread();
            aNicknameCrossesIntact();
            theSongIsPulledOnAnotherThread(new File(arguments[2]).listFiles((folder, name) -> name.endsWith(".ogg"))[0]);
        });
    }

    private static void outgoingCallsArrive() {
        // Often enough for the virtual machine to complain if references were left behind.
        for (int round = 0; round < 100; round++) {
            callPlatform();
            Calls.expectExactly("sendMessage 1001", "callLevelUp 7", "onUserCenter", "pay 3 30 钻石 ×300 order-1;x",
                                "openURL 02:00:00:00:00:01/1.2.3/320");
        }
        callUnionSdk();
        Calls.expectExactly("doInit", "doPayment a b 1 2 c d e f g", "doReportRoleInfo a b c d e",
                            "doShowFloatButton login only");
        playSounds();
        Calls.expectExactly("playMusic mu_bg_operator.mp3 true", "stopMusic", "playEffect ef_level_up.mp3");
    }

    private static void messagesWaitForTheMainThread() {
        Harness.onAnotherThread(() -> {
            QEN.getInstance().nativeSendMessage(102, "Zoë;secret;27");
            QEN.getInstance().nativeSendMessage(103, "");
            new CUnionSDKJniBack().nativeUnionSDKCallback("LOGIN", 100000, null, "{\"uid\": \"琴\", \"token\": \"t\"}");
            new CUnionSDKJniBack().nativeUnionSDKCallback(null, 100000, null, null);
        });
        Calls.expectExactly();
        GameRenderer.nativeRender();
        Calls.expectExactly("callEnterGame user Zoë token secret on 27", "callEnterGame login error",
                            "callEnterGame user 琴 token t on 27");
    }

    private static void aNicknameCrossesIntact() {
        GameRenderer.nativeTouch(GameRenderer.TOUCH_BEGAN, 0, 160, 80);
        GameRenderer.nativeTouch(GameRenderer.TOUCH_ENDED, 0, 160, 80);
        GameRenderer.nativeInsertText("Zoë琴🎵🎶");
        GameRenderer.nativeDeleteBackward();
        GameRenderer.nativeInsertText("\n");
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        Calls.expectAmongOthers("setKeyboardOpen true", "setKeyboardOpen false", "callEnterGame Zoë琴🎵");
    }

    private static void theSongIsPulledOnAnotherThread(File song) {
        StreamSound stream = new StreamSound();
        check(!stream.isPlaying(), "playing before there is a song");
        playSong(song.getPath());

        Harness.onAnotherThread(() -> {
            check(stream.isPlaying(), "not playing");
            check(stream.getDecodeData(new short[10]) == 10, "a small array was not filled");
            short[] buffer = new short[4096];
            boolean heard = false;
            for (int values = 0; values < 3 * 2 * 44100;) {
                int count = stream.getDecodeData(buffer);
                check(count > 0 && count <= 400, count + " values in one pull, with a minimum buffer of 802");
                heard |= !Arrays.equals(buffer, new short[buffer.length]);
                values += count;
            }
            check(heard, "three seconds of silence");
        });
        check(songTime() > 1, "the clock did not follow the pulls");
    }
}
