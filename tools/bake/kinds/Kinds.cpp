#include "tools/bake/kinds/Kinds.h"

#include <filesystem>

namespace bake {
namespace {

// The first suffix that fits decides.
constexpr Kind KINDS[] = {
    {".sheet.svg", ".plist", Stage::Art, 1, planSheet},
    {".tiles.svg", ".tsx", Stage::Art, 1, planTiles},
    {".svg", ".png", Stage::Art, 1, planPicture},
    {".layout.json", ".json", Stage::Rest, 1, planLayout},
    {".armature.json", ".ExportJson", Stage::Rest, 1, planArmature},
    {".particles.json", ".plist", Stage::Rest, 1, planParticles},
    {".abc", ".ogg", Stage::Rest, 1, planScore},
    {".sfx", ".ogg", Stage::Rest, 1, planRecipe},
    {".chunk", ".tmx", Stage::Rest, 4, planChunk},
    {".vsh", ".vsh", Stage::Rest, 1, planCopy},
    {".fsh", ".fsh", Stage::Rest, 1, planCopy},
    {".tsx", ".tsx", Stage::Rest, 1, planCopy},
};

}  // namespace

std::string Kind::resultOf(std::string_view sourcePath) const {
  std::string result(sourcePath.substr(0, sourcePath.size() - suffix.size()));
  if (!std::filesystem::path(result).has_extension()) result += resultExtension;
  return result;
}

const Kind& kindOf(std::string_view sourcePath) {
  for (const Kind& kind : KINDS) {
    if (sourcePath.ends_with(kind.suffix)) return kind;
  }
  fail(sourcePath, "its suffix is of no known kind of source");
}

Job planCopy(const Source& source, const std::string& result, const Context&) {
  return Job::finished({{result, source.text()}});
}

}  // namespace bake
