#pragma once

// The percentages that the chosen hero, the pet and the hero's equipment add to a run.
namespace mainmenu {

float scoreBonusPercent();
float goldBonusPercent();

}  // namespace mainmenu
