/*
 * Boils a finished report down to thirteen figures with their targets and prints them, after a
 * full table or alone as JSON. Both printers take the figures from the same function, so they
 * agree on keys, values and order. Most figures are the worst over the rows, screens or drawn
 * cases that count for them, so that a single bad one is not averaged away. Nothing here measures
 * or changes the report.
 */
#include "tools/bench/Report.h"

#include <fmt/format.h>

#include <array>

namespace bench {
namespace {

// One line of the verdict. The key names the figure in the table and in the JSON alike.
struct Figure {
  std::string_view key;
  double value;
  double target;
  bool isFloor = false;  // the target is the least, not the most

  // A value equal to its target is met. NaN, such as 0 / 0, fails both comparisons and so is
  // missed.
  bool isMet() const { return isFloor ? value >= target : value <= target; }
};

// The loop that took the due steps and then drew, on the same screens, was no slower to answer.
constexpr double LATENCY_REFRESHES_BEFORE_60 = 1.59;
constexpr double LATENCY_REFRESHES_BEFORE_144 = 3.41;

// Both times come from the same row, so the machine's speed largely cancels out: frames of 6 ms
// over layers of 1.5 ms give 4. The row needs at least one layer measurement, as the median of
// none is 0.
double frameLayers(const Row& row) {
  return row.frames.median() / row.layers.median();
}

// Passes over the slowest hundredth: of 250 frames it takes sorted index 247, which leaves two
// slower ones out.
double logicLayers(const Row& row) {
  return row.logic.quantile(0.99) / row.layers.median();
}

// The single slowest switch against the typical frame of its row. A row without switches gives 0
// and so never decides the worst.
double switchRatio(const Row& row) {
  return row.switches.most() / row.frames.median();
}

double drawCalls(const Row& row) {
  return row.drawCalls.most();
}

enum class Among { AllRows, Runs };

// Computes the figure for each row that counts and keeps the largest. If no row counts the result
// is 0, which meets any positive "at most" target.
double worst(const Report& report, double (*figureOf)(const Row&), Among among) {
  Samples figures;
  for (const Row& row : report.rows) {
    if (row.isRun || among == Among::AllRows) figures.add(figureOf(row));
  }
  return figures.most();
}

// The larger of two growths, so either alone can miss the target: logic from 0.5 to 0.55 gives
// 1.1, nodes from 400 to 520 give 1.3, and the result is 1.3.
double growthRatio(const Minute& early, const Minute& late) {
  return std::max(late.relativeLogic() / early.relativeLogic(),
                  late.nodes.mean() / early.nodes.mean());
}

// Splits the screens by whether a picture is drawn within one refresh. A cost of exactly 1 counts
// as longer.
enum class Draws { All, FittingARefresh, LongerThanARefresh };

// Returns the samples rather than their worst, because the caller knows which end is bad: most()
// for an upper limit, quantile(0) for a floor.
Samples overScreens(const Report& report, double ScreenPacing::*figure, Draws draws = Draws::All) {
  Samples figures;
  for (const ScreenPacing& screen : report.pacing) {
    if (draws == Draws::All || screen.drawFitsRefresh() == (draws == Draws::FittingARefresh)) {
      figures.add(screen.*figure);
    }
  }
  return figures;
}

// The rate is compared exactly, so a screen of 59.94 Hz would not count for 60.
double latencyRefreshes(const Report& report, double hertz) {
  Samples figures;
  for (const ScreenPacing& screen : report.pacing) {
    if (screen.countsLatency && screen.hertz == hertz) figures.add(screen.latencyRefreshes);
  }
  return figures.most();
}

double hitchRecovery(const Report& report) {
  Samples figures;
  for (const ScreenPacing& screen : report.pacing) {
    if (screen.countsRecovery) figures.add(screen.hitchRecoverySeconds);
  }
  return figures.most();
}

double drawnError(const Report& report) {
  Samples errors;
  for (const DrawnCase& drawn : report.drawn) errors.add(drawn.errorPoints);
  return errors.most();
}

// The array's size has to follow the list: with fewer entries than 13, the rest would be printed
// as figures with an empty key.
std::array<Figure, 13> figuresOf(const Report& report) {
  return {
      {{"frame_layers", worst(report, frameLayers, Among::AllRows), 6},
       {"logic_p99_layers", worst(report, logicLayers, Among::Runs), 0.5},
       {"switch_ratio", worst(report, switchRatio, Among::Runs), 2},
       {"draw_calls", worst(report, drawCalls, Among::Runs), 40},
       {"memory_ratio", report.gameMegabytes / report.windowMegabytes, 2},
       {"growth_ratio", growthRatio(report.early, report.late), 1.2},
       {"pacing_error_ms", overScreens(report, &ScreenPacing::errorMillis).most(), 1},
       {"pictures_per_refresh",
        overScreens(report, &ScreenPacing::picturesPerRefresh, Draws::FittingARefresh).quantile(0),
        0.99, true},
       {"even_cadence",
        overScreens(report, &ScreenPacing::evenCadence, Draws::LongerThanARefresh).quantile(0),
        0.99, true},
       {"hitch_recovery_s", hitchRecovery(report), 0.25},
       {"latency_refreshes_60", latencyRefreshes(report, 60), LATENCY_REFRESHES_BEFORE_60},
       {"latency_refreshes_144", latencyRefreshes(report, 144), LATENCY_REFRESHES_BEFORE_144},
       {"drawn_error_points", drawnError(report), 1}}};
}

void printRow(const Row& row) {
  fmt::print("{:<22}{:>7}{:>10.2f}{:>10.2f}{:>8.2f}{:>7}", row.name, row.frames.count(),
             row.layers.median(), row.frames.median(), frameLayers(row), drawCalls(row));
  if (row.isRun) fmt::print("{:>11.2f}", logicLayers(row));
  // Relies on switches occurring in runs alone: without the logic column before it, this one would
  // stand 11 characters too far left.
  if (row.switches.count() > 0) {
    fmt::print("{:>8.2f} of {}", switchRatio(row), row.switches.count());
  }
  fmt::print("\n");
}

void printScreen(const ScreenPacing& screen) {
  fmt::print("{:<56}{:>10.2f}{:>12.3f}{:>8.3f}", screen.name, screen.errorMillis,
             screen.picturesPerRefresh, screen.evenCadence);
  if (screen.countsRecovery) {
    fmt::print("{:>10.3f}", screen.hitchRecoverySeconds);
  } else {
    // Fills the column with blanks, so that a latency after it still stands under its heading.
    fmt::print("{:>10}", "");
  }
  if (screen.countsLatency) fmt::print("{:>10.2f}", screen.latencyRefreshes);
  fmt::print("\n");
}

}  // namespace

void printTable(const Report& report) {
  fmt::print("{:<22}{:>7}{:>10}{:>10}{:>8}{:>7}{:>11}{:>14}\n", "", "frames", "layer ms",
             "frame ms", "layers", "calls", "logic p99", "worst switch");
  for (const Row& row : report.rows) printRow(row);
  fmt::print("\npeak memory: {:.0f} MB, and {:.0f} MB for the window alone\n", report.gameMegabytes,
             report.windowMegabytes);
  fmt::print(
      "long run: logic from {:.4f} to {:.4f} ms ({:.2f} to {:.2f} times the fixed work), "
      "live nodes from {:.0f} to {:.0f}\n\n",
      report.early.logicMillis(), report.late.logicMillis(), report.early.relativeLogic(),
      report.late.relativeLogic(), report.early.nodes.mean(), report.late.nodes.mean());
  fmt::print("{:<56}{:>10}{:>12}{:>8}{:>10}{:>10}\n", "simulated screen, swap, draw", "error ms",
             "new/refresh", "even", "hitch s", "latency");
  for (const ScreenPacing& screen : report.pacing) printScreen(screen);
  for (const DrawnCase& drawn : report.drawn) {
    fmt::print("{:<22}{:>10.3f} points off the way\n", drawn.name, drawn.errorPoints);
  }
  fmt::print("\n");
  // A missed target shows only in this text; the function reports nothing back to its caller.
  for (const Figure& figure : figuresOf(report)) {
    fmt::print("{:<22}{:>6.3g}  {} {:<5}{}\n", figure.key, figure.value,
               figure.isFloor ? "at least" : "at most ", figure.target,
               figure.isMet() ? "met" : "MISSED");
  }
}

void printJson(const Report& report) {
  std::vector<std::string> members;
  for (const Figure& figure : figuresOf(report)) {
    members.push_back(fmt::format(R"("{}": {:.4g})", figure.key, figure.value));
  }
  // The doubled braces print as the object's own braces, and the pair inside them takes the joined
  // members.
  fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

}  // namespace bench
