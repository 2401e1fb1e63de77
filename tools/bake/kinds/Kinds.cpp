/*
 * Finds the planner and the name of the product from the end of a source's path, using one
 * constant table.
 */
#include "tools/bake/kinds/Kinds.h"

#include <filesystem>

namespace bake {
namespace {

// The first suffix that fits decides.
constexpr Kind KINDS[] = {
    {".sheet.svg", ".plist", Stage::Art, planSheet, ART_VERSION},
    {".tiles.svg", ".tsx", Stage::Art, planTiles, ART_VERSION},
    {".svg", ".png", Stage::Art, planPicture, ART_VERSION},
    {".layout.json", ".json", Stage::Rest, planLayout},
    {".armature.json", ".ExportJson", Stage::Rest, planArmature},
    {".particles.json", ".plist", Stage::Rest, planParticles},
    {".abc", ".ogg", Stage::Rest, planScore, SOUND_VERSION},
    {".sfx", ".ogg", Stage::Rest, planRecipe, SOUND_VERSION},
    {".chunk", ".tmx", Stage::Rest, planChunk, COURSE_VERSION},
    {".vsh", ".vsh", Stage::Rest, planCopy},
    {".fsh", ".fsh", Stage::Rest, planCopy},
};

}  // namespace

// The path must end with `suffix`. An extension that is left after the cut wins over the usual
// one: "logo.svg" gives "logo.png", but "sky.jpg.svg" gives "sky.jpg".
std::string Kind::resultOf(std::string_view sourcePath) const {
  std::string result(sourcePath.substr(0, sourcePath.size() - suffix.size()));
  if (!std::filesystem::path(result).has_extension()) result += resultExtension;
  return result;
}

const Kind& kindOf(std::string_view sourcePath) {
  // Order matters: "menu.sheet.svg" also ends with ".svg", so the longer suffixes have to stand
  // ahead of the shorter.
  for (const Kind& kind : KINDS) {
    if (sourcePath.ends_with(kind.suffix)) return kind;
  }
  fail(sourcePath, "its suffix is of no known kind of source");
}

Job planCopy(const Source& source, const std::string& result, const Context&) {
  return Job::finished({{result, source.text()}});
}

}  // namespace bake
