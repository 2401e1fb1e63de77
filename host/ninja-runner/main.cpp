#include "host/Program.h"
#include "host/ninja-runner/NinjaRunner.h"

int main(int argc, char** argv) {
  return host::run(
      {"ninja-runner", "疾风忍者", "A side-scrolling ninja runner.", host::startNinjaRunner}, argc,
      argv);
}
