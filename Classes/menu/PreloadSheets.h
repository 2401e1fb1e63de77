#pragma once

#include <array>
#include <string_view>

// The sheets that the start-up load puts into the sprite-frame cache, in this order.
// clang-format off
inline constexpr std::array<std::string_view, 91> PRELOAD_PLIST = {
    "cleek_00.plist", "equip.plist", "man_skill.plist", "portrait.plist",
    "background/background_00.plist", "data/map/Animation_feibiao0.plist",
    "data/map/effect_00.plist", "data/map/items.plist", "data/map/traps_010.plist",
    "effect/Animation_3210.plist", "effect/Animation_JiaSu0.plist",
    "effect/Animation_KuangRe0.plist", "effect/Animation_timewarning0.plist",
    "effect/change0.plist", "effect/effect_13.plist", "effect/effect_AI.plist",
    "effect/effect_levelup.plist", "effect/effect_start.plist", "effect/effect_timeout.plist",
    "effect/fast_down0.plist", "effect/fast_up0.plist", "effect/fevertime0.plist",
    "effect/fly0.plist", "effect/haste_down0.plist", "effect/haste_up0.plist",
    "effect/magnet_down0.plist", "effect/magnet_up0.plist", "effect/revive_down0.plist",
    "effect/revive_up0.plist", "effect/speed_down0.plist", "effect/speed_up0.plist",
    "effect/sprint_down0.plist", "effect/sprint_up0.plist", "effect/unmatched_down0.plist",
    "effect/unmatched_up0.plist", "effect/holy_light/holy_light0.plist", "hero/dragon_body0.plist",
    "hero/dragon_claw_behind0.plist", "hero/dragon_claw_front0.plist", "hero/dragon_head0.plist",
    "hero/ninja_01.plist", "hero/ninja_02.plist", "hero/ninja_03.plist", "hero/ninja_04.plist",
    "hero/ninjia_000.plist", "pet/effect_pet.plist", "pet/EndureBird.plist", "pet/Inukami.plist",
    "pet/Kubi.plist", "pet/MDragonling.plist", "pet/NinjaCat.plist", "pet/pet_dragonet0.plist",
    "pet/Raccoon.plist", "pet/TTK.plist", "publish/Animation_open0.plist",
    "publish/Animation_open1.plist", "publish/Animation_Start0.plist", "publish/CtT.plist",
    "publish/open/open_02.plist", "publish/open/open_06.plist", "publish/open/open_07.plist",
    "ui/Animation_Stamina0.plist", "ui/chip.plist", "ui/discount.plist", "ui/draw_success.plist",
    "ui/effect_diamond.plist", "ui/effect_heart.plist", "ui/effect_help.plist",
    "ui/effect_item.plist", "ui/effect_pet.plist", "ui/effect_shenmi.plist",
    "ui/effect_skill.plist", "ui/effect_start.plist", "ui/font.plist", "ui/fuhuo.plist",
    "ui/game.plist", "ui/levelup.plist", "ui/mode.plist", "ui/over.plist", "ui/pet.plist",
    "ui/pp_00.plist", "ui/pp_01.plist", "ui/quest_q.plist", "ui/shop.plist", "ui/skill.plist",
    "ui/Sudoku.plist", "ui/tx.plist", "ui/ui_iteams.plist", "ui/ui_menu.plist", "ui/xinshou.plist",
    "ui/xinshou_font.plist",
};
// clang-format on
