#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace legacy {

// The base of every screen's layer. It swallows touches, may dim what lies under it and hold a
// layout, wires that layout's widgets to three listeners, and lets the arrow keys and Enter choose
// among its buttons.
class FatherLayer : public engine::Layer {
 public:
  using Widget = engine::ui::Widget;

  static FatherLayer* createLayer(bool dim, bool hasLayout, std::string_view file);
  using Layer::init;
  virtual bool init(bool dim, bool hasLayout, std::string_view file);

  void onEnter() override;
  void onExit() override;

  virtual void addButtonListener(Widget* sender, engine::TouchPhase phase);
  virtual void addImageListener(Widget* sender, engine::TouchPhase phase);
  virtual void addOtherListener(Widget* sender, engine::TouchPhase phase);
  virtual void onKeyPressed(std::string_view key);
  virtual void onKeyReleased(std::string_view key);
  virtual void PauseGame() {}

  void setKeysEnabled(bool enabled) { _areKeysEnabled = enabled; }
  Widget* getSelectedButton() const { return _selectedButton; }

  // Texts that animate and remove themselves. The first two are left for the caller to add.
  static Node* showTip(int value, engine::Vec2 position);
  static Node* combTip(int combo);
  void showTipInfo(std::string_view text);

  // Wraps a node that has no parent in one through which a light sweeps, for the caller to add.
  static Node* showLight(Node* node);

  // The timeline of a layout file, playing these frames, to be run on that layout.
  static engine::Action* getEditorAction(std::string_view file, int start, int end, int tag,
                                         bool loop);

  const std::string& getPlistName() const { return _plistName; }
  void setPlistName(std::string_view file) { _plistName = file; }
  bool getIsPlist() const { return _isPlist; }
  void setIsPlist(bool hasLayout) { _isPlist = hasLayout; }
  Node* getLayOut() const { return _layOut; }
  void setLayOut(Node* root) { _layOut = root; }

 protected:
  // Adds a button that is no part of the layout, and makes it reachable by the keys.
  void addButton(std::string_view image, engine::Vec2 position, int tag = NO_TAG);

  // Answers whether the touch has ended on the widget, and then logs "<what>ENDED <its name>".
  static bool logIfEnded(std::string_view what, const Widget* sender, engine::TouchPhase phase);

  // Sets the key lock. False when it was set already: another layer has acted on this press.
  static bool takeKeyLock();

  int _selectedIndex = 0;

 private:
  using Listener = void (FatherLayer::*)(Widget*, engine::TouchPhase);

  void addNodeListener(Node* node);
  void wire(Widget* widget, Listener listener);
  void select(int index);
  void butAction(Widget* button);

  std::string _plistName;
  bool _isPlist = false;
  bool _areKeysEnabled = true;
  engine::Handle<Node> _layOut;
  std::vector<engine::Handle<Widget>> _buttons;
  engine::Handle<Widget> _selectedButton;
  FatherLayer* _coveredLayer = nullptr;  // the parent, if that is a layer
};

}  // namespace legacy
