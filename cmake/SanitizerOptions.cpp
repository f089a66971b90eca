// Linked into every program of a sanitized build: the options its runtime starts with.

/// The runtime misreads a library's thread-local block that starts just past the allocator's own header in a page: it
/// takes that header for the block's, and its leak check at exit then scans from a wild address and crashes instead of
/// reporting. The graphics driver and the resolver load such libraries late. Without tracking those blocks the check
/// still finds our own leaks.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
