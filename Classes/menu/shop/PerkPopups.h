#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "menu/shop/Lineup.h"

// The popups that tell of what levels bring: a character's exclusive equipment, and a hero's
// awakening skill. Each is a child of the screen by this name, and removes itself.
inline constexpr std::string_view PERK_POPUP = "info";

// `isNew` celebrates a perk that has just been earned. Once the equipment is earned, the main
// button calls `goEquip` rather than close the popup.
void showEquipInfo(engine::Node* screen, const Lineup& lineup, int character, bool isNew,
                   std::function<void()> goEquip);
void showSkillInfo(engine::Node* screen, int hero, bool isNew);

// A new picture of the hero's skill, about as large as one of equipment.
engine::Sprite* getSkillIcon(int hero);
