// Linked into every sanitized program, so that the leak check reports only our own leaks.

// Fontconfig keeps its caches behind offsets, which the check does not take for pointers.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

// The checker guesses where a loaded library's thread-local block starts, and misreads the heap's
// own bookkeeping when the block happens to start 16 bytes into a page: it then scans a made-up
// range and crashes at exit. Not following those blocks can make the check report more, never less.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0:intercept_tls_get_addr=0";
}

// Graphics and sound drivers stay loaded: once unloaded, all that their globals held looks lost.
extern "C" int dlclose(void*) {
  return 0;
}
