#pragma once

#include <array>
#include <string_view>

#include "engine/ui/Layout.h"
#include "menu/shop/Lineup.h"

// The panel on which a hero or a pet is raised: where a shop's layout has its parts, and how it
// writes the values.
struct LevelUpPanel {
  struct PayButton {
    int button;
    int price;
  };

  int root;
  int close;
  int name;
  int level;
  std::array<int, 4> gradeMarks;  // by rank

  // Magnet time, sprint time, giant time and the chance of flying coins.
  std::array<int, 4> bars;
  std::array<int, 4> values;

  // Score and gold.
  std::array<int, 2> bonuses;
  std::array<int, 2> nextBonuses;

  std::array<int, 2> nextLevelParts;  // these give way to the top mark
  int topMark;
  int nextAbility;
  int milestone;
  PayButton payGold;
  PayButton payDiamonds;

  std::string_view valuePrefix;
  bool roundsBonuses;  // or else cuts their fraction off

  void show(const engine::ui::Layout& shop, const Lineup& lineup, int character) const;
};

// Of the widgets named `prefix` + index, one for each of the lineup, shows the character's alone.
void showOnlyPortrait(const engine::ui::Layout& panel, std::string_view prefix,
                      const Lineup& lineup, int character);
