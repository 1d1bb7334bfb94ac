// Linked into sanitized programs only. A graphics driver keeps its one-time allocations in its own globals; were it
// unloaded before exit, LeakSanitizer would take them for leaks, and could not even say whose.
extern "C" int dlclose(void*) { return 0; }
