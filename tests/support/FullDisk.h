#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, this process can write no byte to a file, and a write that goes beyond the limit
// fails instead of raising a signal.
class FullDisk {
 public:
  FullDisk() : _onTooLarge(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_roomy);
    const rlimit full{0, _roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_roomy);
    std::signal(SIGXFSZ, _onTooLarge);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*_onTooLarge)(int);
  rlimit _roomy{};
};
