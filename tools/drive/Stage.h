#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// How the driver sees the stage: the host's dialog if there is one, else the running scene.
namespace drive {

// Without its namespaces.
std::string classOf(const engine::Node& node);

// The running scene's class, or "none". A plain scene counts as the first node that it holds.
std::string sceneClass();

// Every node, from back to front.
std::vector<engine::Node*> stageNodes();

// Whether a touch at its centre would land on it.
bool isWithinReach(const engine::Node& node);
std::vector<engine::Node*> nodesWithinReach();

// The frontmost visible match of a path, else the frontmost hidden one, else null. Each step of
// "a/b[1]" is a tag, a name or a class; an index counts that step's visible matches from the back.
engine::Node* findWidget(std::string_view path);
engine::Node& requireWidget(std::string_view path);

engine::Vec2 centreOf(const engine::Node& node);

// Where to touch "X,Y" or a widget. Fails unless the touch would land as asked.
enum class Landing { OnIt, InsideIt };
engine::Vec2 touchPoint(std::string_view target, Landing landing);

std::optional<std::string> textOf(const engine::Node& node);

// The visible tree, a line for each node.
std::string describeStage();

}  // namespace drive
