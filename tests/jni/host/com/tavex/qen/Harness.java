package com.tavex.qen;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Stream;

/** Starts the library as an activity would. The main thread is the renderer's. */
final class Harness {
    /** The arguments are the game's library, the surface's library and the resource directory. */
    static void run(String[] arguments, Runnable test) throws IOException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        Path writable = Files.createTempDirectory("qen-java-");
        try {
            GameRenderer.nativeSetDirectories(arguments[2], writable.toString());
            createSurface();
            test.run();
        } finally {
            GameRenderer.nativeOnDestroy();
            Surface.destroy();
            try (Stream<Path> files = Files.walk(writable)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }

    static void createSurface() {
        check(Surface.create(), "no GL context");
        GameRenderer.nativeInit(Surface.WIDTH, Surface.HEIGHT);
    }

    static void onAnotherThread(Runnable task) {
        CompletableFuture.runAsync(task, work -> new Thread(work).start()).join();
    }

    static void check(boolean condition, String complaint) {
        if (!condition)
            throw new AssertionError(complaint);
    }
}
