/*
 * Checks how a window's size, display and full screen are chosen, written as text, read back and
 * kept in a file. Choosing, reading and writing the text work on plain values, and the list of
 * displays decides which placements are possible. Loading and keeping add the file: a file that
 * cannot be used gives the first window and a debug line, and one that cannot be written gives a
 * warning. The later tests look at the folder as well, since keeping must leave neither a damaged
 * file nor a draft behind.
 */
#include "host/WindowPlacement.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using host::Display;
using host::Extent;
using host::WindowPlacement;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Extent DESIGN{1280, 720};
// A wide display with a panel, beside a small one.
const std::vector<Display> DISPLAYS{{{3840, 2160}, {3840, 2100}}, {{1366, 768}, {1366, 740}}};
// Twice the design. Display 0 has 3840 x 2100 usable, of which 85% is 3264 x 1785: 2560 x 1440
// fits into that, three times the design does not.
const WindowPlacement FIRST_WINDOW{{2560, 1440}, 0, false};
constexpr int WRITES_EACH = 500;

// A missing file gives an empty text, which reads as no placement.
std::string textOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  return names;
}

// The multiple has to fit into 85% of the usable area both ways. Of 3440 x 1400 that is 2924 x
// 1190: wide enough for two designs, but high enough for one.
TEST(WindowPlacementTest, TheFirstWindowIsTheLargestMultipleThatFits) {
  const struct {
    Extent usable;
    Extent window;
  } cases[] = {
      {{3840, 2160}, {2560, 1440}},  // 85% is 3264 x 1836
      {{3840, 2100}, {2560, 1440}}, {{5120, 2880}, {3840, 2160}}, {{2560, 1440}, {1280, 720}},
      {{1920, 1080}, {1280, 720}},  {{3440, 1400}, {1280, 720}},  // the height decides
      {{1366, 740}, {1280, 720}},  // more than 85%, but the design itself still fits
      {{1024, 768}, {1024, 576}},  // smaller than the design: scaled down, still 16:9
      {{800, 1280}, {800, 450}},    {{1280, 600}, {1066, 600}},
  };
  for (const auto& [usable, window] : cases) {
    // Fractions are cut off: a height of 600 scales the design by 600 / 720, and its width of
    // 1066.67 becomes 1066.
    EXPECT_EQ(host::firstWindowSize(DESIGN, usable), window)
        << usable.width << "x" << usable.height;
  }
  EXPECT_EQ(host::defaultPlacement(DESIGN, DISPLAYS), FIRST_WINDOW);
  // With no display to measure, the design's own size has to do.
  EXPECT_EQ(host::defaultPlacement(DESIGN, {}).size, DESIGN);
}

TEST(WindowPlacementTest, ReadsWhatItWritesAndWhatAPersonMightWrite) {
  // The second fills display 1 to the last pixel, more than its usable 740 rows, so the limit is
  // the whole display and includes it. The third is not 16:9, as a window dragged by hand need not
  // be.
  for (const WindowPlacement& placement : {FIRST_WINDOW, WindowPlacement{{1366, 768}, 1, true},
                                           WindowPlacement{{900, 860}, 0, false}}) {
    EXPECT_EQ(host::readPlacement(host::writePlacement(placement), DISPLAYS).placement, placement);
  }
  // Keys in another order, blank lines, a comment, tabs, both kinds of line ends, and no line end
  // at the last line.
  const std::string_view byHand = "\r\n  # mine\n\tdisplay 1\r\nfullscreen   yes\nsize 800 450  ";
  EXPECT_EQ(host::readPlacement(byHand, DISPLAYS).placement,
            (WindowPlacement{{800, 450}, 1, true}));
}

TEST(WindowPlacementTest, AnyDamageGivesNoPlacementAndSaysWhy) {
  // Each key must come exactly once, with whole numbers that fit an int; whatever breaks that form
  // gets the same general problem. Text of the right form with impossible values gets a problem
  // that names them. Several cases lie just past a limit: 3841 on a display 3840 wide, or display
  // 2 where the last is 1.
  const struct {
    std::string_view text;
    std::string_view problem;
  } cases[] = {
      {"", "not a window's settings"},
      {"\x89PNG\r\n\x1a\n\0\0\0", "not a window's settings"},
      {"size 1600 900\ndisplay 0\n", "not a window's settings"},  // cut short
      {"size 1600 900\ndisplay 0\nfullscreen no\nsize 800 450", "not a window's settings"},
      {"size 1600 900\ndisplay 0\nfullscreen no\ncolour blue", "not a window's settings"},
      {"size 1600 900 2\ndisplay 0\nfullscreen no", "not a window's settings"},
      {"size 1600px 900\ndisplay 0\nfullscreen no", "not a window's settings"},
      {"size 1600 900\ndisplay 0\nfullscreen maybe", "not a window's settings"},
      {"size 1600 99999999999\ndisplay 0\nfullscreen no", "not a window's settings"},
      {"size 1600.5 900\ndisplay 0\nfullscreen no", "not a window's settings"},
      {"size -1600 900\ndisplay 0\nfullscreen no", "a window of -1600 x 900 cannot be"},
      {"size 1600 0\ndisplay 0\nfullscreen no", "a window of 1600 x 0 cannot be"},
      {"size 1 1\ndisplay 0\nfullscreen no", "a window of 1 x 1 is too small"},
      {"size 1600 179\ndisplay 0\nfullscreen no", "a window of 1600 x 179 is too small"},
      {"size 3841 900\ndisplay 0\nfullscreen no", "larger than display 0 (3840 x 2160)"},
      {"size 1600 900\ndisplay 1\nfullscreen no", "larger than display 1 (1366 x 768)"},
      {"size 1600 900\ndisplay 2\nfullscreen yes", "display 2 is not connected"},
      {"size 1600 900\ndisplay -1\nfullscreen no", "display -1 is not connected"},
  };
  for (const auto& [text, problem] : cases) {
    const host::PlacementReading reading = host::readPlacement(text, DISPLAYS);
    EXPECT_EQ(reading.placement, std::nullopt) << text;
    EXPECT_THAT(reading.problem, HasSubstr(problem)) << text;
  }
}

TEST(WindowPlacementTest, AFileThatCannotBeUsedGivesTheFirstWindowAndADebugLine) {
  const TempFolder folder;
  const fs::path file = folder.path() / "config/window.conf";
  const auto load = [&] { return host::loadPlacement(file, DESIGN, DISPLAYS); };
  const auto expectFirstWindowBecause = [&](std::string_view reason) {
    // A capture for each call, so that exactly one debug line is expected each time.
    const LogCapture log;
    EXPECT_EQ(load(), FIRST_WINDOW);
    EXPECT_THAT(log.debugLines, ElementsAre(HasSubstr(reason)));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
  };
  expectFirstWindowBecause("does not exist yet");
  folder.write("config/window.conf", "size 4000 3000\ndisplay 0\nfullscreen no\n");
  expectFirstWindowBecause("larger than display 0");
  fs::remove(file);
  fs::create_directory(file);
  expectFirstWindowBecause("cannot be read");  // a folder where the file should be
  fs::remove(file);
  // The text starts with good settings and goes on as a comment, so nothing but its length can be
  // the reason to refuse it.
  const std::string usable = host::writePlacement({{1600, 900}, 0, false});
  folder.write("config/window.conf", usable + std::string(1 << 20, '#'));  // a comment of a MiB
  expectFirstWindowBecause("too large");

  const WindowPlacement kept{{1600, 900}, 0, true};
  host::keepPlacement(file, kept);
  EXPECT_EQ(load(), kept);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);  // no draft left
}

TEST(WindowPlacementTest, AFileThatCannotBeWrittenStaysAsItWasAndIsReported) {
  const TempFolder folder;
  folder.write("taken", "a file, where the folder should be");
  const LogCapture log;
  host::keepPlacement(folder.path() / "taken/window.conf", FIRST_WINDOW);
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("cannot be kept")));

  // A draft that cannot be written: the kept file must not change, and no draft is left.
  const fs::path file =
      folder.write("config/window.conf", "size 800 450\ndisplay 0\nfullscreen no");
  {
    // Full only while the placement is kept; the checks after the block run with room again.
    const FullDisk full;
    host::keepPlacement(file, FIRST_WINDOW);
  }
  EXPECT_THAT(log.warnings, testing::SizeIs(2));
  EXPECT_EQ(host::loadPlacement(file, DESIGN, DISPLAYS), (WindowPlacement{{800, 450}, 0, false}));
  EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("window.conf"));

  // Nor one that cannot take the target's place.
  folder.write("in the way/window.conf/a file", "");
  // The target is a folder with a file in it, which a draft cannot replace.
  host::keepPlacement(folder.path() / "in the way/window.conf", FIRST_WINDOW);
  EXPECT_THAT(log.warnings, testing::SizeIs(3));
  EXPECT_THAT(namesIn(folder.path() / "in the way"), ElementsAre("window.conf"));
}

TEST(WindowPlacementTest, TwoWritersNeverLeaveAReaderWithoutSettings) {
  const TempFolder folder;
  const fs::path file = folder.path() / "window.conf";
  const WindowPlacement mine{{1600, 900}, 0, false};
  const WindowPlacement theirs{{800, 450}, 1, true};
  // Written before the threads start, so that even the first read must find settings.
  host::keepPlacement(file, mine);
  const LogCapture log;
  std::atomic<int> writersLeft = 2;
  const auto writer = [&](const WindowPlacement& placement) {
    for (int time = 0; time < WRITES_EACH; ++time) host::keepPlacement(file, placement);
    --writersLeft;
  };
  int reads = 0;
  int failures = 0;
  {
    // Both threads join at the end of this block, so the checks below see the folder after the
    // last write.
    const std::jthread first(writer, mine);
    const std::jthread second(writer, theirs);
    while (writersLeft > 0) {
      const std::optional<WindowPlacement> read =
          host::readPlacement(textOf(file), DISPLAYS).placement;
      // No placement differs from both, so a missing, empty or half-written file counts as a
      // failure, as does a mixture of the two.
      failures += read != mine && read != theirs;
      ++reads;
    }
  }
  // Without a single read, the absence of failures would prove nothing.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(failures, 0) << "of " << reads << " reads";
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_THAT(namesIn(folder.path()), ElementsAre("window.conf"));
}

TEST(WindowPlacementTest, ALinkStaysALinkAndWhatItPointsToGetsTheSettings) {
  const struct {
    std::string_view link;
    std::string_view pointsTo;  // a relative path from the link's folder
    std::string_view target;    // the file at the end, below the scratch folder
  } cases[] = {
      {"config/window.conf", "../dotfiles/window.conf", "dotfiles/window.conf"},
      {"config/window.conf", "chained.conf", "dotfiles/window.conf"},           // via a link
      {"config/window.conf", "../not yet/window.conf", "not yet/window.conf"},  // dangling
  };
  for (const auto& [link, pointsTo, target] : cases) {
    const TempFolder folder;
    folder.write("dotfiles/window.conf", "size 800 450\ndisplay 0\nfullscreen no");
    fs::create_directories(folder.path() / "config");
    fs::create_symlink(folder.path() / "dotfiles/window.conf",
                       folder.path() / "config/chained.conf");
    // The path is relative, so it has to be followed from the link's folder and not from the
    // working folder. In the last case the folder that it leads to has yet to be made.
    fs::create_symlink(pointsTo, folder.path() / link);
    const WindowPlacement kept{{1600, 900}, 0, true};
    host::keepPlacement(folder.path() / link, kept);
    // A draft renamed onto the link itself would put a plain file in its place and leave the
    // target with the old settings.
    EXPECT_TRUE(fs::is_symlink(folder.path() / link)) << pointsTo;
    EXPECT_EQ(fs::read_symlink(folder.path() / link), pointsTo);
    EXPECT_EQ(textOf(folder.path() / target), host::writePlacement(kept)) << pointsTo;
    EXPECT_EQ(host::loadPlacement(folder.path() / link, DESIGN, DISPLAYS), kept) << pointsTo;
  }
}

}  // namespace
