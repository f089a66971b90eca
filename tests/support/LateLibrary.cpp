// A library that a test loads while it runs, as the graphics driver loads its own: each thread that touches it gets a
// thread-local block of its own, made on first use.

namespace {
thread_local char block[48];
}

extern "C" [[gnu::visibility("default")]] void touchThreadLocalBlock()
{
    block[0] = 1;
}
