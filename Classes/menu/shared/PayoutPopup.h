#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"
#include "menu/shared/Payout.h"

// Showing payouts in the reward popup, over `screen`. Nothing is granted here.

// A single coin, gem or ticket, and a line such as "金币x2000" with `suffix` after it.
void showPayout(engine::Node* screen, Payout payout, std::string_view sign = "x",
                std::string_view suffix = "");

// A heap for each payout, and lines such as "金币*2000".
void showHeaps(engine::Node* screen, std::span<const Payout> payouts);

// The frame of that single coin, gem or ticket.
std::string_view iconOf(Payout payout);
