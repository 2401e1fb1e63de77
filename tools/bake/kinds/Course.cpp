// A chunk of course: one map, or three when it has planes in front of the hero and behind him.

#include "engine/base/Files.h"
#include "tools/bake/course/Builder.h"
#include "tools/bake/course/Route.h"
#include "tools/bake/course/Tmx.h"
#include "tools/bake/kinds/Kinds.h"

namespace bake {
namespace {

constexpr const char* TILE_SET = "rooftops.tsx";  // beside the chunk

// Whatever lay in a seam would vanish or appear in full view when the chunks are swapped.
void checkSeams(const Chunk& chunk, const Plane& plane) {
  for (const Object& object : plane.objects) {
    const std::string& name = object.group;
    if (name == group::FLOOR || name == group::WALL || name == group::CLOUD) continue;
    if (object.box.minX() < chunk.bodyStart() || object.box.maxX() > chunk.bodyEnd()) {
      fail(object.place, "it reaches into a seam");
    }
  }
}

Products makeChunk(const Script& script, const TileSet& tiles, const std::string& result) {
  Chunk chunk = Builder::build(script, tiles);
  if (chunk.columns == 0) throw std::runtime_error("a chunk needs ground or a gap");
  followRoute(chunk);
  const auto tmxOf = [&](const Plane& plane) {
    checkSeams(chunk, plane);
    return toTmx(plane, chunk.columns, TILE_SET);
  };
  if (chunk.front.isEmpty() && chunk.back.isEmpty()) return {{result, tmxOf(chunk.main)}};

  const std::string stem = result.substr(0, result.rfind('.'));
  Products pieces = {{stem + "_1.tmx", tmxOf(chunk.main)}};
  if (!chunk.front.isEmpty()) pieces[stem + "_2.tmx"] = tmxOf(chunk.front);
  if (!chunk.back.isEmpty()) pieces[stem + "_3.tmx"] = tmxOf(chunk.back);
  return pieces;
}

}  // namespace

Job planChunk(const Source& source, const std::string& result, const Context& context) {
  const std::string tileSet = engine::siblingPath(result, TILE_SET);
  if (!context.results.contains(tileSet)) fail(source.path(), "no source gives " + tileSet);
  const std::string tsx = Source::read(context.outputFolder, tileSet).text();
  const Script script = Script::read(source, context.sourceFolder);
  return {script.text + tsx, [=] { return makeChunk(script, TileSet::fromTsx(tsx), result); }};
}

}  // namespace bake
