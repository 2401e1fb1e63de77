/*
 * Takes the benchmark tour and the pacing measurement, with a scratch folder as the save, and
 * prints one report as a table or as JSON. A runtime error thrown on the way becomes a line on
 * standard error and a failing exit status.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "tools/bench/Pacing.h"
#include "tools/bench/Tour.h"
#include "tools/drive/ScratchFolder.h"

int main(int argc, char** argv) {
  bool isQuick = false;
  bool isJson = false;

  CLI::App app("Measures the game's speed and memory. docs/testing.md explains the figures.",
               "bench");
  app.add_flag("--quick", isQuick, "Play shorter runs, and draw only some of their frames");
  app.add_flag("--json", isJson, "Print only the worst figure of each kind, as JSON");
  CLI11_PARSE(app, argc, argv);

  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/true);  // sound is mixed, but not heard
  int status = EXIT_SUCCESS;
  try {
    // Lives inside the try block, so the folder is removed on the way out, whether or not a
    // measurement throws.
    const drive::ScratchFolder save;
    // The tour first, as its memory is measured against that of the window alone.
    bench::Report report =
        bench::takeTour(isQuick ? bench::QUICK_PACE : bench::FULL_PACE, save.path());
    report.pacing = bench::measurePacing();
    isJson ? bench::printJson(report) : bench::printTable(report);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    status = EXIT_FAILURE;
  }
  engine::audio::close();
  return status;
}
