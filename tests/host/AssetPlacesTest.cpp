/*
 * Checks the list of folders in which the game looks for its assets, and above all its order. The
 * function gets the path the program was started as, the resolved path and a lookup for
 * environment variables, so the cases can describe whole systems without touching the real one.
 * Only the search along PATH needs real files, which a temporary folder holds.
 */
#include "host/AssetPlaces.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Places = std::vector<fs::path>;

// The program as a link and the file it leads to. Both have places beside them, and those of the
// link come first.
const fs::path LINKED = "/home/me/.local/bin/ninja-runner";
const fs::path RESOLVED = "/home/me/dotfiles/bin/ninja-runner";
// Beside a program in /home/me/.local/bin, as built and as installed.
const Places BESIDE_LINK{"/home/me/.local/bin/assets", "/home/me/.local/share/ninja-runner/assets"};
const Places BESIDE_TARGET{"/home/me/dotfiles/bin/assets",
                           "/home/me/dotfiles/share/ninja-runner/assets"};
const Places SYSTEM{"/usr/local/share/ninja-runner/assets", "/usr/share/ninja-runner/assets"};

// The returned function owns the map. A name that is not in it gives no value, which differs from
// a variable set to an empty text.
host::Variables variablesOf(std::map<std::string, std::string> values) {
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(std::string(name));
    return found == values.end() ? std::nullopt : std::optional(found->second);
  };
}

Places joined(std::initializer_list<Places> parts) {
  Places places;
  for (const Places& part : parts) places.insert(places.end(), part.begin(), part.end());
  return places;
}

TEST(AssetPlacesTest, FirstBesideTheProgramAsStartedThenInTheDataFolders) {
  const TempFolder folder;
  const fs::path onPath = folder.write("bin/ninja-runner", "");
  fs::permissions(onPath, fs::perms::owner_exec, fs::perm_options::add);
  folder.write("other/ninja-runner", "");  // not a program
  // The search has to pass a folder that does not exist and a file that cannot be executed before
  // it finds the program.
  const std::string path =
      "/nowhere:" + (folder.path() / "other").string() + ":" + onPath.parent_path().string();
  const Places besidePath{onPath.parent_path() / "assets",
                          folder.path() / "share/ninja-runner/assets"};
  // With HOME set, the user's data folder is the same as the installed place beside the link, and
  // it is listed once.
  const struct {
    std::string startedAs;
    std::map<std::string, std::string> variables;
    Places places;
  } cases[] = {
      {LINKED, {{"HOME", "/home/me"}}, joined({BESIDE_LINK, BESIDE_TARGET, SYSTEM})},
      {"/home/me/.local/bin/../bin/./ninja-runner",
       {{"XDG_DATA_HOME", "/data"}, {"XDG_DATA_DIRS", "/a:relative:/b/:"}},
       joined({BESIDE_LINK,
               BESIDE_TARGET,
               {"/data/ninja-runner/assets"},
               {"/a/ninja-runner/assets", "/b/ninja-runner/assets"}})},
      // A relative or empty variable is as none.
      {LINKED,
       {{"HOME", "/home/me"}, {"XDG_DATA_HOME", "data"}, {"XDG_DATA_DIRS", ""}},
       joined({BESIDE_LINK, BESIDE_TARGET, SYSTEM})},
      {"ninja-runner", {{"PATH", path}}, joined({besidePath, BESIDE_TARGET, SYSTEM})},
      {"", {}, joined({BESIDE_TARGET, SYSTEM})},
  };
  for (const auto& [startedAs, variables, places] : cases) {
    EXPECT_EQ(host::assetPlaces(startedAs, RESOLVED, variablesOf(variables)), places) << startedAs;
  }
  // Started by its resolved path, the program has one set of places beside it, and they are not
  // listed twice.
  EXPECT_EQ(host::assetPlaces(RESOLVED.string(), RESOLVED, variablesOf({})),
            joined({BESIDE_TARGET, SYSTEM}));
}

}  // namespace
