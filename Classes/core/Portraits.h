#pragma once

#include "engine/scene/Sprite.h"

enum HeadType : int { HEAD_HERO, HEAD_PET, HEAD_AVATAR };

// A new portrait of a hero, of a pet, or of the leaderboard's player with this id. An unknown hero
// or pet gives the first; an unknown type gives null.
engine::Sprite* getHead(HeadType type, int kind);
