#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace engine {

// One picture, anchored at its middle. A missing picture logs an error and draws nothing, so the
// factories never answer null.
class Sprite : public Node {
 public:
  static Sprite* create(std::string_view file);
  static Sprite* createWithSpriteFrameName(std::string_view name);
  explicit Sprite(const SpriteFrame* frame);
  Sprite() { setAnchorPoint(ANCHOR_MIDDLE); }  // shows nothing until it is given a frame

  // The sprite takes the frame's size.
  void setSpriteFrame(const SpriteFrame* frame);
  void setSpriteFrame(std::string_view name) { setSpriteFrame(frames::named(name)); }
  const SpriteFrame* getSpriteFrame() const { return _frame; }

  // An action for this sprite that shows each frame in turn, once.
  Action* showFrames(std::vector<const SpriteFrame*> frames, float secondsEach);

  void setBlend(Blend blend) { _blend = blend; }

  // Null for the renderer's own.
  void setProgram(ShaderProgram* program) { _program = program; }
  ShaderProgram* getProgram() const { return _program; }

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  const SpriteFrame* _frame = nullptr;
  Handle<ShaderProgram> _program;
  Blend _blend = Blend::Normal;
};

}  // namespace engine
