#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/run/RunRules.h"

namespace run {

// The parallax layers behind and in front of the course, with their weather.
class Backdrop {
 public:
  Backdrop(engine::Node& scene, const RunRules& rules)
      : _scene(scene), _rules(rules), _courseBackground(rules.background) {}

  bgList shownBackground() const { return _shownBackground; }

  // Nothing is rebuilt when that set is shown already.
  void setBackground(bgList set);
  void removeBackground();
  void runBackground(float dt, float runSpeed);

  void showCourseBackground() { setBackground(_courseBackground); }

  // Chooses another set for the course, to be seen after the fever.
  void drawCourseBackground();

 private:
  struct Picture {
    engine::Node* sprite;
    const BackdropRow* row;
  };

  void addPictures(const BackdropSet& content);
  void addWeather(const BackdropSet& content);
  engine::Node* addLayer(std::string_view name, int zOrder);
  void addRow(engine::Node& layer, const BackdropRow& row, int firstTag);

  engine::Node& _scene;
  const RunRules& _rules;
  bgList _courseBackground;
  bgList _shownBackground = BG_NONE;
  std::vector<engine::Handle<engine::Node>> _layers;
  std::vector<Picture> _pictures;
};

}  // namespace run
