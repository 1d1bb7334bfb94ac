// Linked into sanitized programs only: keeps LeakSanitizer from blaming us for the system's libraries.

// A graphics driver holds its one-time allocations in its own globals. Were it unloaded before exit, they would look
// lost.
extern "C" int dlclose(void*) { return 0; }

// The desktop bus, which SDL connects to for a window, is never shut down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The sanitizer's record of the driver's thread-local blocks can hold a stale range, which crashes the leak check at
// exit, depending on where our own code happens to lie in memory. The driver's blocks are not ours to check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
