/*
 * Gathers the cases of the ordeals, keeps those whose name starts with the given text and hands
 * them to playApart with the schedule from the command line. The exit code is success only if some
 * case matched and playApart returned true, so a mistyped name counts as a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "tools/stress/Ordeals.h"

namespace {

using namespace stress;

const std::map<std::string, Cases (*)(Form)> ORDEALS = {
    {"monkey", monkeyCases}, {"kills", killCases},   {"keys", keyCases},
    {"disk", diskCases},     {"assets", assetCases}, {"threads", threadCases}};

// Cases are named "ordeal/case".
Cases casesStartingWith(const std::string& start, Form form) {
  Cases chosen;
  for (const auto& [ordeal, casesOf] : ORDEALS) {
    for (Case& attempt : casesOf(form)) {
      // The prefix goes on before the test, so "monkey/rich" picks monkey/rich-0 and, in the long
      // form, the rounds up to monkey/rich-4. An empty start picks all.
      attempt.name = ordeal + "/" + attempt.name;
      if (attempt.name.starts_with(start)) chosen.push_back(std::move(attempt));
    }
  }
  return chosen;
}

}  // namespace

int main(int argc, char** argv) {
  std::string start;
  bool isLong = false;
  Schedule schedule;

  CLI::App app("Tries to break the game. docs/testing.md describes the ordeals.", "stress");
  app.add_option("CASES", start, "An ordeal, or the start of a case's name; all if left out");
  app.add_flag("--long", isLong, "The long form");
  app.add_option("--seed", schedule.seed, "Of the random numbers")->capture_default_str();
  app.add_option("--jobs", schedule.jobs, "Cases at a time")->check(CLI::PositiveNumber);
  app.add_option_function<std::string>("--assets", engine::setAssetRoot, "Another build's assets");
  // Returns from main on --help or a bad option. The asset root is set during this parse, before
  // the cases are made.
  CLI11_PARSE(app, argc, argv);

  const Cases cases = casesStartingWith(start, isLong ? Form::Long : Form::Short);
  if (cases.empty()) fmt::print(stderr, "no case's name starts with {}\n", start);
  return !cases.empty() && playApart(cases, schedule) ? EXIT_SUCCESS : EXIT_FAILURE;
}
