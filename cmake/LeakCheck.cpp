// Linked into every sanitized program, so that the leak check reports only our own leaks.

// Fontconfig keeps its caches behind offsets, which the check does not take for pointers.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// Graphics and sound drivers stay loaded: once unloaded, all that their globals held looks lost.
extern "C" int dlclose(void*) {
  return 0;
}
