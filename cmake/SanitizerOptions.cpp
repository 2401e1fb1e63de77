// Linked into every sanitized program, so that the checks catch all they can, and the leak check
// reports only our own leaks.

// A pointer into a frame that has returned is caught only if frames live on for a while after.
extern "C" const char* __asan_default_options() {
  return "detect_stack_use_after_return=1";
}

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
