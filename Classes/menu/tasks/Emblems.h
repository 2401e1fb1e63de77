#pragma once

#include <string>

#include "data/task.h"

// The frame of ui/task_art.plist that pictures what a task or an achievement is about.
std::string emblemOf(TaskEvent event);
std::string emblemOf(AchievementId id);
std::string emblemOf(GrowKind task);
