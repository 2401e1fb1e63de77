/*
 * Turns layout files into widget trees, keeping one blueprint per asset path so that later loads
 * only run it again.
 */
#include "engine/ui/LayoutLoader.h"

#include <unordered_map>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ui/Blueprint.h"
#include "engine/ui/Panel.h"

namespace engine::ui {
namespace {

Node* build(std::string_view path) {
  static std::unordered_map<std::string, Blueprint> blueprints;
  try {
    // If reading throws, the entry stays behind empty, so the next load of that path reads the
    // file and logs again.
    Blueprint& blueprint = blueprints[assetPath(path)];
    if (!blueprint) blueprint = readBlueprint(Json::load(path));
    return blueprint();
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return make<Panel>();
  }
}

}  // namespace

Widget* loadLayout(std::string_view path) {
  auto* root = static_cast<Widget*>(build(path));
  if (root->getName().empty()) root->setName(path);
  return root;
}

void checkLayout(const Json& layout) {
  readBlueprint(layout);
}

}  // namespace engine::ui
