/*
 * Answers a script's questions about the engine's node tree. The tree is flattened from back to
 * front, and a path is matched by sieving that list step by step, so the last match is the
 * frontmost. Whether a widget can be touched is settled by asking the input which node a touch at
 * its centre would hit. No state is kept between calls.
 */
#include "tools/drive/Stage.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/ui/Caption.h"
#include "engine/ui/Layout.h"
#include "tools/drive/Script.h"

namespace drive {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;
using Nodes = std::vector<Node*>;

// Children with a negative z-order go before their parent and the rest after it: a parent with
// children at -1 and 0 yields the child at -1, the parent, then the child at 0.
void collectBackToFront(Node& node, Nodes& nodes) {
  for (Node* child : node.getChildren()) {
    if (child->getLocalZOrder() < 0) collectBackToFront(*child, nodes);
  }
  nodes.push_back(&node);
  for (Node* child : node.getChildren()) {
    if (child->getLocalZOrder() >= 0) collectBackToFront(*child, nodes);
  }
}

// Climbs the parents, so any depth counts, but a node does not lie inside itself.
bool liesInside(const Node& node, const Nodes& ancestors) {
  const Node* parent = node.getParent();
  return parent && (std::ranges::count(ancestors, parent) > 0 || liesInside(*parent, ancestors));
}

bool isOnScreen(Vec2 point) {
  return engine::Rect{{}, Director::get().getDesignResolution()}.contains(point);
}

// A numeric word is compared with the tag alone, so a node named "35" is not found by its name.
bool goesBy(const Node& node, std::string_view word) {
  if (isNumber(word)) return node.getTag() == integerOf(word);
  return node.getName() == word || classOf(node) == word;
}

Nodes matchStep(Nodes nodes, std::string_view step) {
  // A step such as "b[1]" splits at the bracket into the word "b" and, from 4 - 1 - 2 = 1
  // character, the index 1. Without an index, hidden nodes stay in, which lets findWidget fall
  // back on them.
  const size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
  std::erase_if(nodes, [&](Node* node) { return !goesBy(*node, step.substr(0, bracket)); });
  if (bracket == step.npos) return nodes;

  const size_t index = integerOf(step.substr(bracket + 1, step.size() - bracket - 2));
  std::erase_if(nodes, [](Node* node) { return !node->isVisibleInTree(); });
  // An index past the end matches nothing, and so does a negative one, which turns into a huge
  // size_t.
  return index < nodes.size() ? Nodes{nodes[index]} : Nodes{};
}

// Works from the last step: its candidates are the nodes inside a match of the part before it. For
// "a/b[1]" the index thus counts among the b nodes under all the a nodes together.
Nodes matchPath(std::string_view path) {
  Nodes nodes = stageNodes();
  const size_t slash = path.rfind('/');
  if (slash != path.npos) {
    const Nodes ancestors = matchPath(path.substr(0, slash));
    std::erase_if(nodes, [&](Node* node) { return !liesInside(*node, ancestors); });
  }
  return matchStep(std::move(nodes), path.substr(slash + 1));
}

std::string describe(const Node& node) {
  std::string line = classOf(node);
  if (node.getTag() != Node::NO_TAG) line += fmt::format(" {}", node.getTag());
  if (!node.getName().empty()) line += fmt::format(" {}", node.getName());
  if (const auto text = textOf(node)) line += fmt::format(" \"{}\"", *text);
  std::ranges::replace(line, '\n', ' ');
  const Vec2 centre = centreOf(node);
  return fmt::format("{} at {:.0f},{:.0f}", line, centre.x, centre.y);
}

void describeTree(const Node& node, int depth, std::vector<std::string>& lines) {
  if (!node.isVisible()) return;
  lines.push_back(fmt::format("{:{}}{}{}", "", 2 * depth, describe(node),
                              node.isTouchEnabled() ? " (touch)" : ""));
  for (const Node* child : node.getChildren()) describeTree(*child, depth + 1, lines);
}

}  // namespace

std::string classOf(const Node& node) {
  // The demangler allocates its result with malloc, so std::free must release it.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled.get();
  // The last colon before the template arguments ends the namespaces: "a::List<b::Item>" becomes
  // "List<b::Item>". With no colon, npos + 1 wraps to 0 and the name stays whole.
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string sceneClass() {
  const Node* scene = Director::get().getRunningScene();
  if (!scene || Director::get().hasEnded()) return "none";
  const bool isWrapper = typeid(*scene) == typeid(engine::Scene) && !scene->getChildren().empty();
  return classOf(isWrapper ? *scene->getChildren().front() : *scene);
}

Nodes stageNodes() {
  Nodes nodes;
  if (Node* root = Director::get().frontmost()) collectBackToFront(*root, nodes);
  return nodes;
}

bool isWithinReach(const Node& node) {
  const Vec2 centre = centreOf(node);
  return isOnScreen(centre) && Director::get().input().targetAt(centre) == &node;
}

Nodes nodesWithinReach() {
  Nodes nodes = stageNodes();
  std::erase_if(nodes, [](Node* node) { return !node->isTouchEnabled() || !isWithinReach(*node); });
  return nodes;
}

Node* findWidget(std::string_view path) {
  const Nodes matches = matchPath(path);
  const auto shown = std::find_if(matches.rbegin(), matches.rend(),
                                  [](Node* node) { return node->isVisibleInTree(); });
  if (shown != matches.rend()) return *shown;
  return matches.empty() ? nullptr : matches.back();
}

Node& requireWidget(std::string_view path) {
  if (Node* widget = findWidget(path)) return *widget;
  throw Failure(fmt::format("there is no {} in {}", path, sceneClass()));
}

Vec2 centreOf(const Node& node) {
  return node.convertToWorldSpace(node.getContentSize().centre());
}

Vec2 touchPoint(std::string_view target, Landing landing) {
  // A comma makes the target a pair of coordinates, which is returned without asking what lies
  // there.
  if (const size_t comma = target.find(','); comma != target.npos) {
    return {static_cast<float>(numberOf(target.substr(0, comma))),
            static_cast<float>(numberOf(target.substr(comma + 1)))};
  }
  Node& widget = requireWidget(target);
  if (!widget.isVisibleInTree()) throw Failure("it is hidden");
  const Vec2 centre = centreOf(widget);
  if (!isOnScreen(centre)) throw Failure("it is off the screen: " + describe(widget));

  const Node* hit = Director::get().input().targetAt(centre);
  if (!hit) throw Failure("it takes no touches");
  // With InsideIt a hit on a descendant counts too, such as a button within the named panel.
  if (hit == &widget || (landing == Landing::InsideIt && liesInside(*hit, {&widget})))
    return centre;
  throw Failure("the touch would land on " + describe(*hit));
}

std::optional<std::string> textOf(const Node& node) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
  if (const auto* caption = engine::ui::captionOf(const_cast<Node*>(&node))) {
    return caption->getString();
  }
  return std::nullopt;
}

std::string describeStage() {
  std::vector<std::string> lines;
  if (const Node* root = Director::get().frontmost()) describeTree(*root, 0, lines);
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace drive
