// Linked into sanitized programs only: keeps LeakSanitizer from blaming us for the system's libraries.

// A graphics driver holds its one-time allocations in its own globals. Were it unloaded before exit, they would look
// lost.
extern "C" int dlclose(void*) { return 0; }

// The desktop bus, which SDL connects to for a window, is never shut down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
