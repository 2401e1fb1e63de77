/*
 * Turns a JSON layout into a `Blueprint`, a function that builds a fresh node tree at each call.
 * The layout is read once: a `Reader` per element converts the values and records steps, and
 * `finish` checks for unknown keys and joins the steps to the function that makes the node.
 * Building then makes the node and runs its steps in the order they were recorded. That order
 * matters: sizes come before the titles and children that are placed by them.
 */
#include "engine/ui/Blueprint.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/base/Json.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NumberLabel.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Timeline.h"

namespace engine::ui {
namespace {

// Bounds the recursion of `readElement` through `readChildren`. The root has depth 0, and an
// element at depth 64 may not have children.
constexpr int DEEPEST_NESTING = 64;
constexpr float LARGEST_FONT_SIZE = 400;
constexpr float WIDEST_OUTLINE = 40;

// Turns the keys of one element into the steps that build it. A key that nothing has asked for by
// the end is unknown to the element's type.
class Reader {
 public:
  Reader(Json element, int depth) : _element(std::move(element)), _depth(depth) {}

  int depth() const { return _depth; }

  std::optional<Json> find(std::string_view key) {
    // Noted even when the key is absent. The views are kept until `finish`, so keys should be
    // literals or otherwise outlive the reader.
    _asked.push_back(key);
    return _element.find(key);
  }

  Json require(std::string_view key) {
    _asked.push_back(key);
    return _element[key];
  }

  template <class T>
  T get(std::string_view key, T fallback) {
    const std::optional<Json> value = find(key);
    return value ? value->as<T>() : fallback;
  }

  // Both bounds are allowed. The fallback goes through the same check, so it has to lie within
  // them.
  float within(std::string_view key, float fallback, float least, float most) {
    const float value = get(key, fallback);
    if (value < least || value > most) _element[key].fail("out of range");
    return value;
  }

  template <class T>
  T choose(std::string_view key, T fallback,
           std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::optional<Json> value = find(key);
    return value ? value->choose(choices) : fallback;
  }

  // Adds a step for the new node, which is a `W`.
  template <class W>
  void then(std::invocable<W&> auto step) {
    // The cast is unchecked, so the node that `finish` gets from `create` must really be a `W`.
    // `std::invoke` lets a step be a plain member function, as in `readList`.
    _steps.push_back([step](Node& node) { std::invoke(step, static_cast<W&>(node)); });
  }

  // Adds a step that hands the key's value, if there is one, to a setter.
  template <class T, class W, class Parameter>
  void pass(std::string_view key, void (W::*setter)(Parameter)) {
    // Without the key no step is added, and the node keeps what it was made with. The value is
    // converted here and not in the step, so a wrong type shows up while reading.
    if (const std::optional<Json> value = find(key)) {
      then<W>([setter, value = value->as<T>()](W& node) { (node.*setter)(value); });
    }
  }

  // Call this last: keys asked for later would count as unknown, and the steps are moved out of
  // the reader. The result keeps its own copy of them and can be called repeatedly.
  Blueprint finish(Blueprint create) {
    _element.allowOnly(_asked);
    return [create = std::move(create), steps = std::move(_steps)] {
      Node* node = create();
      for (const auto& step : steps) step(*node);
      return node;
    };
  }

 private:
  Json _element;
  int _depth;
  std::vector<std::string_view> _asked;
  std::vector<std::function<void(Node&)>> _steps;
};

Blueprint readElement(Reader in);

// --- Keys that several types share ---

void readScale(Reader& in) {
  const std::optional<Json> value = in.find("scale");
  if (!value) return;
  // A single number scales both axes alike: 2 stands for 2 by 2.
  const Vec2 scale = value->isNumber() ? Vec2{1, 1} * value->as<float>() : value->as<Vec2>();
  in.then<Node>([scale](Node& node) { node.setScale(scale.x, scale.y); });
}

void readNodeKeys(Reader& in) {
  in.pass<int>("tag", &Node::setTag);
  in.pass<std::string>("name", &Node::setName);
  in.pass<Vec2, Node, Vec2>("at", &Node::setPosition);
  in.pass<Vec2>("anchor", &Node::setAnchorPoint);
  in.pass<float>("rotation", &Node::setRotation);
  in.pass<int>("z", &Node::setLocalZOrder);
  in.pass<bool>("visible", &Node::setVisible);
  in.pass<Color>("tint", &Node::setColor);
  in.pass<bool>("touch", &Node::setTouchEnabled);
  readScale(in);
  // The file gives 0 to 1 and the node takes 0 to 255, so 0.5 becomes 128. The step is added
  // without the key too and then sets 255.
  const float opacity = std::round(in.within("opacity", 1, 0, 1) * 255);
  in.then<Node>([opacity](Node& node) { node.setOpacity(opacity); });
}

void readPressingKeys(Reader& in) {
  const std::optional<Json> value = in.find("key");
  if (!value) return;
  std::vector<std::string> keys;
  // A single name is treated as a list of one.
  for (const Json& key : value->isArray() ? value->elements() : std::vector{*value}) {
    keys.push_back(key.as<std::string>());
  }
  in.then<Widget>([keys](Widget& widget) { widget.setKeys(keys); });
}

// Armatures and particles do not read these, so "key" and "wheel" are unknown keys there.
void readWidgetKeys(Reader& in) {
  readPressingKeys(in);
  in.pass<bool>("wheel", &Widget::setDraggedByWheel);
}

// `from` is the point of the parent's box that the child's position is measured from.
void attach(Node& child, Node& parent, Vec2 from) {
  // Children of a scroll view go into its content, so that they are measured from the inner box.
  auto* view = dynamic_cast<ScrollView*>(&parent);
  Node& holder = view ? *view->content() : parent;
  const Size box = holder.getContentSize();
  // The child has already run its own steps, so "at" is in its position and is added to here. In a
  // box of 200 by 100, `from` (1, 1) and "at" (-10, -10) give (190, 90). The box is measured once,
  // while building.
  child.setPosition(child.getPosition() + Vec2{box.width * from.x, box.height * from.y});
  holder.addChild(&child);
}

void readChildren(Reader& in) {
  const std::optional<Json> children = in.find("children");
  if (!children) return;
  if (in.depth() >= DEEPEST_NESTING) children->fail("nested too deeply");
  for (const Json& element : children->elements()) {
    Reader child(element, in.depth() + 1);
    // The parent uses "from", but it has to be asked of the child's reader before that is handed
    // over, or `finish` would not know the key. The root is never asked for it.
    const Vec2 from = child.get("from", Vec2{});
    // The child is read now, once, and built anew each time the parent is.
    in.then<Node>([from, build = readElement(std::move(child))](Node& parent) {
      attach(*build(), parent, from);
    });
  }
}

// Missing keys keep what `style` came with, except that the outline and the shadow's offset go
// back to 0.
TextStyle readTextStyle(Reader& in, TextStyle style) {
  style.fontSize = in.within("fontSize", style.fontSize, 1, LARGEST_FONT_SIZE);
  style.font = in.choose("font", style.font, {{"display", Font::Display}, {"plain", Font::Plain}});
  style.color = in.get("color", style.color);
  if (const auto bottom = in.find("bottomColor")) style.bottomColor = bottom->as<Color>();
  style.outlineWidth = in.within("outline", 0, 0, WIDEST_OUTLINE);
  style.outlineColor = in.get("outlineColor", style.outlineColor);
  style.shadowOffset = in.get("shadow", Vec2{});
  // An offset alone is enough for a black shadow. Without one the colour is clear, unless the file
  // names it.
  style.shadowColor = in.get("shadowColor", style.shadowOffset == Vec2{} ? CLEAR : BLACK);
  style.lineHeight = in.within("lineHeight", style.lineHeight, 0.5f, 4);
  style.wraps = in.get("wrap", style.wraps);
  style.hAlign =
      in.choose("align", style.hAlign,
                {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
  style.vAlign =
      in.choose("valign", style.vAlign,
                {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}});
  return style;
}

// The starting style for button titles and text fields; keys in the file can still change it.
TextStyle oneLine(HAlign align) {
  TextStyle style;
  style.wraps = false;
  style.hAlign = align;
  style.vAlign = VAlign::Center;
  return style;
}

void readTextKeys(Reader& in, TextStyle defaults) {
  // "size" is the box the text is laid out in, not a picture's size as in `readPictureKeys`.
  defaults.box = in.get("size", Size{});
  in.then<Text>([style = readTextStyle(in, defaults)](Text& text) { text.setStyle(style); });
  in.pass<std::string>("text", &Text::setString);
}

void readPictureKeys(Reader& in) {
  in.pass<Size>("size", &ImageView::setSize);
  in.pass<std::string>("image", &ImageView::setImage);
}

void readPanelKeys(Reader& in) {
  readPictureKeys(in);
  in.pass<Color>("fill", &Panel::setFill);
  in.pass<bool>("clip", &Panel::setClipping);
  in.pass<bool>("freeze", &Panel::setFreezing);
}

void readScrollingKeys(Reader& in) {
  using enum ScrollView::Direction;
  readPanelKeys(in);
  const auto direction =
      in.choose("direction", Vertical, {{"vertical", Vertical}, {"horizontal", Horizontal}});
  in.then<ScrollView>([direction](ScrollView& view) { view.setDirection(direction); });
  in.pass<std::string>("thumb", &ScrollView::setThumb);
}

// --- The types. Each reads its own keys and answers how its node is made. ---

template <class W>
Blueprint widget(Reader& in) {
  // The type readers call this after adding their own steps, so that the node has its size by the
  // time `attach` measures it for the children.
  readWidgetKeys(in);
  readChildren(in);
  return [] { return make<W>(); };
}

Blueprint readPanel(Reader& in) {
  readPanelKeys(in);
  return widget<Panel>(in);
}

Blueprint readImage(Reader& in) {
  readPictureKeys(in);
  in.pass<bool>("fit", &ImageView::setFitting);
  if (in.get("additive", false)) {
    in.then<ImageView>([](ImageView& image) { image.setBlend(Blend::Additive); });
  }
  return widget<ImageView>(in);
}

void readTitle(Reader& in) {
  constexpr float WIDTH_SHARE = 0.86f;
  in.then<Button>([style = readTextStyle(in, oneLine(HAlign::Center)),
                   text = in.get<std::string>("text", {}),
                   offset = in.get("textAt", Vec2{})](Button& button) {
    // The size is known only while building, so the steps of `readPictureKeys` have to come before
    // this one.
    const Size size = button.getContentSize();
    TextStyle fitted = style;
    // The title is centred on the shifted point, so a shift takes its width from both sides. A
    // button 200 wide with an offset of 10 leaves 172 - 20 = 152, and a large offset leaves 0.
    fitted.box.width = std::max(0.0f, size.width * WIDTH_SHARE - 2 * std::abs(offset.x));
    button.title()->setStyle(fitted);
    button.title()->setString(text);
    button.title()->setPosition(size.centre() + offset);
  });
}

Blueprint readButton(Reader& in) {
  readPictureKeys(in);
  in.pass<std::string>("pressed", &Button::setPressedImage);
  in.pass<std::string>("disabled", &Button::setDisabledImage);
  readTitle(in);
  return widget<Button>(in);
}

Blueprint readText(Reader& in) {
  readTextKeys(in, {});
  return widget<Text>(in);
}

Blueprint readField(Reader& in) {
  in.require("size");  // an empty field has no other box to be touched in
  readTextKeys(in, oneLine(HAlign::Left));
  in.pass<std::string>("placeholder", &TextField::setPlaceholder);
  in.pass<int>("maxLength", &TextField::setMaxLength);
  return widget<TextField>(in);
}

Blueprint readNumber(Reader& in) {
  const NumberLabel::Style style{in.require("digits").as<std::string>(), in.get("spacing", 0.0f),
                                 in.get("maxWidth", 0.0f)};
  // The digits' picture is cut into cells, starting at '0', in a step before `setStyle` names it.
  if (const std::optional<Json> cell = in.find("cell")) {
    in.then<Node>([path = style.digits, cell = cell->as<Size>()](Node&) {
      frames::addCharacterMap(path, cell, '0');
    });
  }
  in.then<NumberLabel>([style](NumberLabel& label) { label.setStyle(style); });
  in.pass<std::string>("text", &NumberLabel::setString);
  return widget<NumberLabel>(in);
}

Blueprint readBar(Reader& in) {
  using enum Bar::Direction;
  readPictureKeys(in);
  in.pass<float>("percent", &Bar::setPercent);
  const auto direction =
      in.choose("direction", Right, {{"right", Right}, {"left", Left}, {"up", Up}});
  in.then<Bar>([direction](Bar& bar) { bar.setDirection(direction); });
  return widget<Bar>(in);
}

Blueprint readScroll(Reader& in) {
  readScrollingKeys(in);
  const Size inner = in.get("innerSize", Size{});
  // Added before the children's steps, because they are placed by the size of the content. Without
  // the key an empty size is passed.
  in.then<ScrollView>([inner](ScrollView& view) { view.setInnerSize(inner); });
  return widget<ScrollView>(in);
}

Blueprint readList(Reader& in) {
  readScrollingKeys(in);
  in.pass<float>("gap", &ListView::setGap);
  Blueprint create = widget<ListView>(in);
  // Added after `widget` has recorded the children, so that the list is refreshed once they are
  // all in it.
  in.then<ListView>(&ListView::refresh);
  return create;
}

Blueprint readArmature(Reader& in) {
  readChildren(in);
  return
      [file = in.require("file").as<std::string>(),
       movement = in.get<std::string>("movement", {})] { return Armature::load(file, movement); };
}

Blueprint readParticles(Reader& in) {
  // "children" is not read here, so it is an unknown key for particles.
  return [file = in.require("file").as<std::string>()] { return ParticleSystem::create(file); };
}

Blueprint readElement(Reader in) {
  const auto readType = in.require("type").choose<Blueprint (*)(Reader&)>({
      {"panel", readPanel},
      {"image", readImage},
      {"button", readButton},
      {"text", readText},
      {"field", readField},
      {"number", readNumber},
      {"bar", readBar},
      {"scroll", readScroll},
      {"list", readList},
      {"armature", readArmature},
      {"particles", readParticles},
  });
  readNodeKeys(in);
  // `readType` runs before the body of `finish`, so the type's own keys have been asked for when
  // the check is made.
  return in.finish(readType(in));
}

}  // namespace

Blueprint readBlueprint(const Json& layout) {
  const Json type = layout["type"];
  if (const auto name = type.as<std::string>(); name == "armature" || name == "particles") {
    type.fail("the root must be a widget");
  }
  Reader in(layout, 0);
  // These steps come before the root's own, so the sheets are added before a node in the tree is
  // given an image.
  if (const std::optional<Json> sheets = in.find("sheets")) {
    for (const Json& sheet : sheets->elements()) {
      in.then<Node>([path = sheet.as<std::string>()](Node&) { frames::addSheet(path); });
    }
  }
  // The timeline is built from its JSON and dropped, and no step uses it. Asking for it also makes
  // the key a known one, on the root alone.
  if (const std::optional<Json> timeline = in.find("timeline")) Timeline{*timeline};
  return readElement(std::move(in));
}

}  // namespace engine::ui
