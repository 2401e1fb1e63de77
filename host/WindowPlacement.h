#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the window opens, and how it is kept from one start to the next. Nothing here asks the
// window system: it is handed the displays that there are.
namespace host {

// A size in the window system's units.
struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

struct Display {
  Extent whole;
  Extent usable;  // without the panels and task bars
};

// Its size is the one that it has out of full screen.
struct WindowPlacement {
  Extent size;
  int display = 0;
  bool isFullScreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

// No window is kept or made smaller: below it, the game's texts cannot be read.
constexpr Extent SMALLEST_WINDOW{320, 180};

// The largest whole multiple of the design that fits within a share of the usable area; on a
// display too small for the design itself, the design scaled down to fit it.
Extent firstWindowSize(Extent design, Extent usable);

// The first window on the first display.
WindowPlacement defaultPlacement(Extent design, std::span<const Display> displays);

struct PlacementReading {
  std::optional<WindowPlacement> placement;
  std::string problem;  // why there is none
};

// Reads the text of a settings file, and checks it against the displays that there are now.
PlacementReading readPlacement(std::string_view text, std::span<const Display> displays);
std::string writePlacement(const WindowPlacement& placement);

// The placement that the file keeps, or else the default one and a debug line that tells why.
WindowPlacement loadPlacement(const std::filesystem::path& file, Extent design,
                              std::span<const Display> displays);

// Replaces the file whole, or leaves it as it was and logs a warning. Where the file is a symbolic
// link, the file that it points to is replaced, and the link stays.
void keepPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

}  // namespace host
