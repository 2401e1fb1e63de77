#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The paths of the build's assets that have one of these extensions, sorted; without any, of all.
std::vector<std::string> bakedAssets(std::initializer_list<std::string_view> extensions = {});

// Sheets and particle emitters share an extension.
bool isSheet(std::string_view plist);
