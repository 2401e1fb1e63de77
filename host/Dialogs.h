#pragma once

#include <functional>
#include <string_view>

// The host's own dialogs. Each lies above the game, which stands still until it is answered.
namespace host {

// False when the assets have not been baked.
bool hasDialogAssets();

// Asks whether to leave the game.
void showExitDialog(std::function<void()> onConfirmed);

// Tells that the save was unreadable, and where it lies now.
void showSaveMovedDialog(std::string_view path);

// Tells that progress cannot be saved in that folder for now, and is kept until it can.
void showSaveFailedDialog(std::string_view folder);

}  // namespace host
