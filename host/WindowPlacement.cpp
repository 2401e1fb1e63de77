/*
 * Turns a settings text into a window placement that suits the displays of the moment, and writes
 * one back. On loading, the text goes through entriesOf and parse, then problemWith holds it
 * against the displays; a failure on the way ends in the default placement and a debug line, not
 * in an exception of its own. On keeping, links are followed to the real file, its folder is made,
 * and a draft is written, flushed and renamed over it. The reader and the writer share the key
 * constants and must agree on the layout of the lines.
 */
#include "host/WindowPlacement.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr engine::Logger hostLog{"host"};
// Leaves some of the usable area free around the first window; only firstWindowSize applies it,
// and only when it picks a multiple.
constexpr double FIRST_WINDOW_SHARE = 0.85;
// Ours are three short lines; a larger file is not read at all, so that it cannot fill the memory.
constexpr std::uintmax_t LARGEST_SETTINGS_BYTES = 4096;
constexpr std::string_view SIZE_KEY = "size";
constexpr std::string_view DISPLAY_KEY = "display";
constexpr std::string_view FULL_SCREEN_KEY = "fullscreen";
constexpr std::string_view YES = "yes";
constexpr std::string_view NO = "no";
// mkostemp's pattern; the draft is read by none but its writer until it is renamed.
constexpr std::string_view DRAFT_SUFFIX = ".XXXXXX";
constexpr mode_t SETTINGS_MODE = 0644;
// Masks the file type out of st_mode, which holds it beside the permission bits.
constexpr mode_t ALL_PERMISSIONS = 07777;
constexpr int MOST_LINKS_FOLLOWED = 40;

// Equal sides count as fitting.
bool fits(Extent size, Extent area) {
  return size.width <= area.width && size.height <= area.height;
}

// The casts cut fractions off, so for positive sizes the result never exceeds the exact product.
Extent scaled(Extent size, double factor) {
  return {static_cast<int>(size.width * factor), static_cast<int>(size.height * factor)};
}

// The words are views into the line and live no longer than its text. The carriage return counts
// as a blank, so that a file with Windows line ends reads the same: "size 1280 720\r" gives three
// words.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  for (size_t start = 0; (start = line.find_first_not_of(" \t\r", start)) != line.npos;) {
    // The last word has no blank after it; find_first_of then gives npos, which min turns into the
    // line's end.
    const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

// The words after each key, by key; none when a key comes twice.
std::optional<std::map<std::string_view, std::vector<std::string_view>>> entriesOf(
    std::string_view text) {
  std::map<std::string_view, std::vector<std::string_view>> entries;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::vector<std::string_view> words = wordsOf(text.substr(start, end - start));
    // Steps over the line break. After a last line without one, start is one past the size, which
    // ends the loop as well.
    start = end + 1;
    // Only a first word that begins with # makes a comment; further along a line, # is a word like
    // others and upsets the count that parse expects.
    if (words.empty() || words.front().starts_with('#')) continue;
    if (!entries.emplace(words.front(), std::vector(words.begin() + 1, words.end())).second) {
      return std::nullopt;
    }
  }
  return entries;
}

// The whole word must be a number within int's range: "12px", "+5" and an overflowing number give
// none. "-1" is read, and left to problemWith to refuse.
std::optional<int> numberOf(std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return number;
}

std::optional<bool> yesOrNo(std::string_view word) {
  if (word == YES) return true;
  if (word == NO) return false;
  return std::nullopt;
}

// The lines may come in any order, but each key must be there once with its exact number of words,
// and no other key beside them.
std::optional<WindowPlacement> parse(std::string_view text) {
  const auto entries = entriesOf(text);
  if (!entries || entries->size() != 3) return std::nullopt;
  // Gives an empty list for a key that is missing as well as for a wrong number of words. This is
  // clear to the caller because no key is asked for with a count of zero.
  const auto wordsFor = [&](std::string_view key, size_t count) -> std::vector<std::string_view> {
    const auto found = entries->find(key);
    if (found == entries->end() || found->second.size() != count) return {};
    return found->second;
  };
  const std::vector<std::string_view> size = wordsFor(SIZE_KEY, 2);
  const std::vector<std::string_view> display = wordsFor(DISPLAY_KEY, 1);
  const std::vector<std::string_view> fullScreen = wordsFor(FULL_SCREEN_KEY, 1);
  if (size.empty() || display.empty() || fullScreen.empty()) return std::nullopt;
  const auto width = numberOf(size[0]);
  const auto height = numberOf(size[1]);
  const auto index = numberOf(display[0]);
  const auto isFull = yesOrNo(fullScreen[0]);
  if (!width || !height || !index || !isFull) return std::nullopt;
  return WindowPlacement{{*width, *height}, *index, *isFull};
}

// Empty when the placement makes sense on these displays.
std::string problemWith(const WindowPlacement& placement, std::span<const Display> displays) {
  const Extent size = placement.size;
  // Comes first, as the index is used on displays below. Without displays, every index is refused
  // here.
  if (placement.display < 0 || placement.display >= static_cast<int>(displays.size())) {
    return fmt::format("display {} is not connected", placement.display);
  }
  if (size.width <= 0 || size.height <= 0) {
    return fmt::format("a window of {} x {} cannot be", size.width, size.height);
  }
  // Asks whether the smallest window fits into this one, so both sides must reach it: 320 x 180
  // passes, 400 x 170 does not.
  if (!fits(SMALLEST_WINDOW, size)) {
    return fmt::format("a window of {} x {} is too small to play in", size.width, size.height);
  }
  // Measured against the whole display, not its usable part, so a window that reaches under the
  // panels is still accepted.
  const Extent whole = displays[placement.display].whole;
  if (!fits(size, whole)) {
    return fmt::format("a window of {} x {} is larger than display {} ({} x {})", size.width,
                       size.height, placement.display, whole.width, whole.height);
  }
  return {};
}

std::optional<std::string> readFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  // An empty file sets the fail bit of text, not of stream, so it comes back as an empty string,
  // which parse refuses for want of entries.
  text << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return std::move(text).str();
}

// A file that is not there is no link.
bool isLink(const fs::path& file) {
  std::error_code ignored;
  return fs::is_symlink(fs::symlink_status(file, ignored));
}

// The file that a chain of symbolic links ends at, which need not exist yet: the link stays, and
// what it points to gets the settings.
fs::path finalTarget(const fs::path& file, std::error_code& error) {
  fs::path target = file;
  for (int hop = 0; isLink(target); ++hop) {
    // Ends a circle of links, which would otherwise be followed forever. A chain of 40 links still
    // passes; a 41st is an error.
    if (hop == MOST_LINKS_FOLLOWED) {
      error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
      return {};
    }
    const fs::path next = fs::read_symlink(target, error);
    if (error) return {};
    // A relative link counts from the folder of the link itself: a/window that points to
    // ../b/window gives a/../b/window. An absolute one replaces the folder altogether, by the
    // rules of path's slash operator.
    target = target.parent_path() / next;
  }
  return target;
}

// To be called right after the failure, before another call changes errno. An errno of 0 becomes
// an I/O error, since an error_code of value 0 would read as success.
std::error_code lastSystemError() {
  if (errno == 0) return std::make_error_code(std::errc::io_error);
  return {errno, std::system_category()};
}

// A write may take only part of the bytes, so the rest is offered again, as it is after a signal.
// A write that takes nothing counts as a failure, or the loop might never end.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// A file that is there keeps its permissions.
mode_t modeFor(const fs::path& target) {
  struct stat status {};
  return ::stat(target.c_str(), &status) == 0 ? status.st_mode & ALL_PERMISSIONS : SETTINGS_MODE;
}

// So that the rename, too, is on disk. The new file is in place either way: a folder that cannot be
// flushed leaves the rename to the system's own time.
void flushFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Through a draft of this writer's own beside the target, on disk before it takes the target's
// place: a reader, or a game that starts meanwhile, finds the old settings or the new, whole.
std::error_code replaceWhole(const fs::path& target, std::string_view text) {
  // The suffix is appended to the file's name, not added as a folder, so the draft lies beside the
  // target and the rename stays within one folder. mkostemp overwrites the X's in this string,
  // which then holds the draft's real name.
  std::string draft = (fs::path(target) += DRAFT_SUFFIX).string();
  errno = 0;
  const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return lastSystemError();
  // mkostemp creates the draft for its owner alone, hence the change of mode. The chain stops at
  // the first step that fails, which leaves errno telling of that step.
  const bool isWritten = ::fchmod(descriptor, modeFor(target)) == 0 && writeAll(descriptor, text) &&
                         ::fsync(descriptor) == 0;
  // Taken before close, which may set errno anew. The draft is closed in either case, and a
  // failure to close counts only if nothing failed earlier.
  std::error_code error = isWritten ? std::error_code{} : lastSystemError();
  if (::close(descriptor) != 0 && !error) error = lastSystemError();
  if (!error && ::rename(draft.c_str(), target.c_str()) != 0) error = lastSystemError();
  if (error) {
    ::unlink(draft.c_str());
  } else {
    flushFolder(target.parent_path());
  }
  return error;
}

// A window as large as its display whole is a full screen's size, which an earlier fault kept as
// the window's: it would never leave the full screen.
WindowPlacement windowedAsItShouldBe(WindowPlacement placement, Extent design,
                                     std::span<const Display> displays, const fs::path& file) {
  // The index is in range, as problemWith has let the placement through.
  const Display& display = displays[placement.display];
  if (placement.size != display.whole) return placement;
  hostLog.debug("{} keeps the full screen's size as the window's: the window opens as at first",
                file.string());
  // Only the size is replaced; the display and the full screen stay as they were kept.
  placement.size = firstWindowSize(design, display.usable);
  return placement;
}

}  // namespace

Extent firstWindowSize(Extent design, Extent usable) {
  // With a design of 1280 x 720 and a usable area of 3100 x 1750, the room is about 2635 x 1487,
  // the multiple 2 and the window 2560 x 1440.
  const Extent room = scaled(usable, FIRST_WINDOW_SHARE);
  const int multiple = std::min(room.width / design.width, room.height / design.height);
  if (multiple >= 1) return {design.width * multiple, design.height * multiple};
  // Here the design exceeds the share but not the area: 1400 x 800 leaves room for 1190 x 680
  // only, and still opens at 1280 x 720.
  if (fits(design, usable)) return design;
  // Compares the two aspect ratios by cross-multiplying, in 64 bits. For 1024 x 700, 1024 * 720 is
  // less than 700 * 1280, so the width decides and the window is 1024 x 576.
  const bool isWidthShort = static_cast<int64_t>(usable.width) * design.height <
                            static_cast<int64_t>(usable.height) * design.width;
  if (isWidthShort) return {usable.width, usable.width * design.height / design.width};
  return {usable.height * design.width / design.height, usable.height};
}

WindowPlacement defaultPlacement(Extent design, std::span<const Display> displays) {
  const Extent size = displays.empty() ? design : firstWindowSize(design, displays[0].usable);
  return {size, 0, false};
}

// Either the placement is set or the problem is, never both.
PlacementReading readPlacement(std::string_view text, std::span<const Display> displays) {
  const std::optional<WindowPlacement> placement = parse(text);
  if (!placement) return {std::nullopt, "it is not a window's settings"};
  std::string problem = problemWith(*placement, displays);
  if (!problem.empty()) return {std::nullopt, std::move(problem)};
  return {placement, {}};
}

// Yields lines such as "size 1280 720", "display 0" and "fullscreen no", which parse reads back;
// the heading starts with # so that entriesOf skips it.
std::string writePlacement(const WindowPlacement& placement) {
  return fmt::format("# The window as it was closed.\n{} {} {}\n{} {}\n{} {}\n", SIZE_KEY,
                     placement.size.width, placement.size.height, DISPLAY_KEY, placement.display,
                     FULL_SCREEN_KEY, placement.isFullScreen ? YES : NO);
}

WindowPlacement loadPlacement(const fs::path& file, Extent design,
                              std::span<const Display> displays) {
  const WindowPlacement fallback = defaultPlacement(design, displays);
  std::error_code ignored;
  if (!fs::exists(file, ignored)) {
    hostLog.debug("{} does not exist yet: the window opens as at first", file.string());
    return fallback;
  }
  const bool isFile = fs::is_regular_file(file, ignored);
  // A size that cannot be told comes back as the largest value, so such a file is turned away here
  // too.
  if (isFile && fs::file_size(file, ignored) > LARGEST_SETTINGS_BYTES) {
    hostLog.debug(
        "{} is ignored, as it is too large for a window's settings: the window opens as "
        "at first",
        file.string());
    return fallback;
  }
  const std::optional<std::string> text = isFile ? readFile(file) : std::nullopt;
  if (!text) {
    hostLog.debug("{} cannot be read: the window opens as at first", file.string());
    return fallback;
  }
  const PlacementReading reading = readPlacement(*text, displays);
  if (!reading.placement) {
    hostLog.debug("{} is ignored, as {}: the window opens as at first", file.string(),
                  reading.problem);
    return fallback;
  }
  return windowedAsItShouldBe(*reading.placement, design, displays, file);
}

void keepPlacement(const fs::path& file, const WindowPlacement& placement) {
  std::error_code error;
  const fs::path target = finalTarget(file, error);
  // The folder is that of the links' end, not of the link. One that exists already is no error.
  if (!error) fs::create_directories(target.parent_path(), error);
  if (!error) error = replaceWhole(target, writePlacement(placement));
  if (error) {
    hostLog.warning("the window's settings cannot be kept in {}: {}", file.string(),
                    error.message());
  }
}

}  // namespace host
