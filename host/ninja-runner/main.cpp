/*
 * Hands the ninja runner's names, start function and window class to the shared host::run, whose
 * result is the exit code.
 */
#include "host/Program.h"
#include "host/ninja-runner/NinjaRunner.h"

int main(int argc, char** argv) {
  return host::run({.name = "ninja-runner",
                    .title = "疾风忍者",
                    .description = "A side-scrolling ninja runner.",
                    .start = host::startNinjaRunner,
                    .windowClass = DESKTOP_ID},
                   argc, argv);
}
