/*
 * Gathers the textures that a run may need, so that they can be prepared before it starts. A fixed
 * list of sheets is loaded first, then the images of four backdrops, whichever of them the coming
 * run uses. The list is not filtered, so a texture that several images share appears in it several
 * times.
 */
#include "game/run/RunTextures.h"

#include "engine/gfx/SpriteFrame.h"
#include "game/run/BackdropSets.h"

namespace run {
namespace {

using engine::Texture;

// The hero, the pet and the HUD come with the first frame, and the panels stop the run.
constexpr std::string_view SHEETS[]{
    // The course
    "data/map/rooftops.tiles.png", "data/map/items.sheet.png", "data/map/effect_00.sheet.png",
    "data/map/traps_010.sheet.png", "data/map/Animation_feibiao0.sheet.png",
    // Banners
    "publish/Animation_Start0.sheet.png", "effect/Animation_JiaSu0.sheet.png",
    "effect/Animation_KuangRe0.sheet.png", "effect/Animation_timewarning0.sheet.png",
    "effect/holy_light/holy_light0.sheet.png",
    // The dragon
    "hero/dragon_head0.sheet.png", "hero/dragon_body0.sheet.png",
    "hero/dragon_claw_front0.sheet.png", "hero/dragon_claw_behind0.sheet.png",
    // Effects
    "effect/effect_13.sheet.png", "effect/fevertime0.sheet.png", "effect/change0.sheet.png",
    "effect/fly0.sheet.png", "effect/fast_down0.sheet.png", "effect/fast_up0.sheet.png",
    "effect/haste_down0.sheet.png", "effect/haste_up0.sheet.png", "effect/magnet_down0.sheet.png",
    "effect/magnet_up0.sheet.png", "effect/revive_down0.sheet.png", "effect/revive_up0.sheet.png",
    "effect/speed_down0.sheet.png", "effect/speed_up0.sheet.png", "effect/sprint_down0.sheet.png",
    "effect/sprint_up0.sheet.png", "effect/unmatched_down0.sheet.png",
    "effect/unmatched_up0.sheet.png"};

void addBackdrop(const BackdropSet& set, std::vector<Texture*>& textures) {
  // The sheet has to be registered before the loop, which looks images up by name among the known
  // frames and otherwise as files. A set without a sheet goes straight to the lookup.
  if (!set.sheet.empty()) engine::frames::addSheet(set.sheet);
  for (const BackdropRow& row : set.rows) {
    for (const std::string_view image : {row.image, row.thirdImage}) {
      // A row may leave either image empty, and an empty name must not reach the lookup.
      if (!image.empty()) textures.push_back(engine::frames::namedOrFile(image)->texture);
    }
  }
}

}  // namespace

std::vector<Texture*> runTextures() {
  std::vector<Texture*> textures;
  for (const std::string_view sheet : SHEETS) textures.push_back(Texture::load(sheet));
  // A background that is added to the rules must be added here as well, or its images are missing
  // from the list.
  for (const bgList set : {BG_FEVER, BG_RAIN, BG_SAKURA, BG_MAPLE}) {
    addBackdrop(backdropSet(set), textures);
  }
  return textures;
}

}  // namespace run
