package com.tavex.qen;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** What the library has asked of the host since the test last looked. */
public final class Calls {
    private static final List<String> noted = new ArrayList<>();

    public static synchronized void note(Object... words) {
        String call = Arrays.stream(words).map(String::valueOf).collect(Collectors.joining(" "));
        noted.add(Thread.currentThread().getName().equals("main") ? call : call + " on the wrong thread");
    }

    static synchronized List<String> take() {
        List<String> calls = new ArrayList<>(noted);
        noted.clear();
        return calls;
    }

    static void expectExactly(String... expected) {
        List<String> calls = take();
        Harness.check(calls.equals(List.of(expected)), "expected " + List.of(expected) + " but got " + calls);
    }

    /** In this order, with any others between them. */
    static void expectAmongOthers(String... expected) {
        List<String> calls = take();
        int found = 0;
        for (String call : calls)
            if (found < expected.length && call.equals(expected[found]))
                found++;
        Harness.check(found == expected.length, "expected " + List.of(expected) + " among " + calls);
    }
}
