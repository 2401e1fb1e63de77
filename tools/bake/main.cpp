/*
 * Reads the two folders from the command line, has bakeFolder do the work, and prints each error
 * to stderr. The exit code is 1 if there was an error, even when other sources were baked.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tools/bake/Baker.h"

int main(int argc, char** argv) {
  std::string sourceFolder;
  std::string outputFolder;
  CLI::App app("Turns asset sources into the files that the game opens. See docs/assets.md.");
  app.add_option("sources", sourceFolder, "The folder of sources")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("output", outputFolder, "The folder of results")->required();
  // Leaves main by itself on bad arguments or --help.
  CLI11_PARSE(app, argc, argv);

  const bake::Report report = bake::bakeFolder(sourceFolder, outputFolder);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  if (!report.baked.empty()) fmt::print("Baked {} sources\n", report.baked.size());
  return report.errors.empty() ? 0 : 1;
}
