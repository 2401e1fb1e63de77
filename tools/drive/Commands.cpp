/*
 * Turns the words of one command into calls on the driver, the stage and the store. `execute`
 * finds the name in a table, checks the number of operands against the usage text, then calls
 * either an act, which answers nothing, or a question, which returns text. The comparing commands
 * keep a question's words and hand them back to `execute`, so a question needs no code of its own
 * to be compared. Handlers refuse a bad operand or a wrong state by throwing `Failure`.
 */
#include "tools/drive/Commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <variant>

#include "core/gamemenu.h"
#include "data/SaveData.h"
#include "engine/base/Clock.h"
#include "engine/base/Store.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "menu/PreloadSheets.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/WayOut.h"
#include "tools/drive/pilot/Autopilot.h"
#include "tools/drive/pilot/Trial.h"

namespace drive {
namespace {

using engine::Director;
using engine::Vec2;
namespace store = engine::store;

constexpr double DEFAULT_PATIENCE_SECONDS = 30;
// Bounds one offset before it is turned into microseconds: 1000 years are about 3.2e16 of them,
// well within 64 bits.
constexpr std::chrono::years LONGEST_CLOCK_JUMP{1000};
constexpr int HOLD_FRAMES = 3;
constexpr int SETTLE_FRAMES = 2;  // a screen acts on a button a frame later; the stage follows
constexpr int DRAG_FRAMES = 12;

// What the game reads for each of its keys when the store lacks it.
#define BLANK(type, key, Key, fresh) {#key, fmt::format("{}", type())},
// Maps a key's name to the default value of its type, written as text: an int key gives "0", a
// bool key "false". The `fresh` argument plays no part.
const std::map<std::string, std::string> BLANK_SAVE = {SAVE_KEYS(BLANK)};
#undef BLANK

// --- Save and time ---

void set(Driver& driver, Words operands) {
  // Whatever follows the type is joined by single spaces. With nothing left the value is empty,
  // which is a valid text but fails as an int or a bool.
  const std::string &key = operands[0], &type = operands[1], value = joined(operands.subspan(2));
  if (driver.isLaunched()) throw Failure("the game has already loaded its save");
  if (type == "int") return store::setInt(key, integerOf(value));
  if (type == "text") return store::setString(key, value);
  if (type != "bool") throw Failure("the type is int, bool or text");
  if (value != "true" && value != "false") throw Failure("a bool is true or false");
  store::setBool(key, value == "true");
}

void install(Driver& driver, Words) {
  if (driver.isLaunched()) throw Failure("the game has already loaded its save");
  SaveData::initializationData();
}

void launch(Driver& driver, Words) {
  const auto isStored = [](const auto& entry) { return store::contains(entry.first); };
  // Only keys that the game itself knows raise the warning, and the launch goes ahead either way.
  if (!store::contains("dataVersion") && std::ranges::any_of(BLANK_SAVE, isStored)) {
    driveLog.warning("a save without dataVersion is overwritten: put `install` before `set`");
  }
  driver.launch();
}

void until(Driver& driver, Words operands) {
  const double seconds = operands.size() > 1 ? numberOf(operands[1]) : DEFAULT_PATIENCE_SECONDS;
  // The scene is checked before the first step, so one that is already there costs no frame.
  if (!driver.stepUntil([&] { return sceneClass() == operands[0]; }, seconds)) {
    throw Failure("the scene is still " + sceneClass());
  }
}

void wait(Driver& driver, Words operands) {
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and waits for one, 0.008 s is 0.48 and
  // waits for none.
  driver.step(Driver::framesIn(numberOf(operands[0])));
}

void moveClock(Driver&, Words operands) {
  const std::chrono::duration<double> offset(numberOf(operands[0]));
  if (std::chrono::abs(offset) > LONGEST_CLOCK_JUMP) throw Failure("the time is out of range");
  // The offset is added to the clock as it stands, so several jumps add up. No frame is stepped
  // here.
  engine::setWallClock(engine::wallClock() + std::chrono::round<std::chrono::microseconds>(offset));
}

// --- Input ---

bool isShown(const std::string& path) {
  // A path that finds no widget counts as not shown, so `visible` and `tapif` do not fail on it.
  const engine::Node* widget = findWidget(path);
  return widget && widget->isVisibleInTree();
}

void down(Driver& driver, Words operands) {
  // The widget's path doubles as the finger's name. That is how `up` finds the finger to lift, and
  // why two widgets can be held at once.
  driver.press(operands[0], touchPoint(operands[0], Landing::OnIt));
  driver.step(HOLD_FRAMES);
}

void up(Driver& driver, Words operands) {
  driver.lift(operands[0]);
  driver.step(SETTLE_FRAMES);
}

void tap(Driver& driver, Words operands) {
  down(driver, operands);
  up(driver, operands);
}

void tapIfShown(Driver& driver, Words operands) {
  // A widget that is not shown is passed over without a failure and without stepping a frame.
  if (isShown(operands[0])) tap(driver, operands);
}

void drag(Driver& driver, Words operands) {
  const Vec2 offset{static_cast<float>(numberOf(operands[1])),
                    static_cast<float>(numberOf(operands[2]))};
  driver.press(operands[0], touchPoint(operands[0], Landing::InsideIt));
  // The way is cut into equal slides, one a frame: a drag by 0 120 moves 10 points in each of 12
  // frames. With 12 frames at rest and 2 to settle, the command takes 26 frames.
  for (int frame = 0; frame < DRAG_FRAMES; ++frame) {
    driver.slide(operands[0], offset / DRAG_FRAMES);
    driver.step();
  }
  driver.step(DRAG_FRAMES);  // the finger comes to rest, so that nothing is flung
  up(driver, operands);
}

// Turned toward the player, the wheel shows later rows, as a drag upwards does.
void wheel(Driver& driver, Words operands) {
  const Vec2 point = touchPoint(operands[0], Landing::InsideIt);
  Director::get().input().scroll(point, {0, static_cast<float>(numberOf(operands[1]))});
  driver.step(SETTLE_FRAMES);
}

std::string keyName(std::string word) {
  using namespace engine::keys;
  constexpr std::string_view NAMES[] = {BACK, ENTER, BACKSPACE, UP,     DOWN,
                                        LEFT, RIGHT, "Space",   "Shift"};
  // Only the first letter is raised, so `space` becomes "Space" and `a` becomes "A". A single
  // character passes unchecked, while a longer word must be in the list.
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  if (word.size() != 1 && std::ranges::count(NAMES, word) == 0)
    throw Failure("there is no such key");
  return word;
}

void keyDown(Driver& driver, Words operands) {
  // The key stays down until `keyup`, so other commands can run while it is held.
  Director::get().input().keyDown(keyName(operands[0]));
  driver.step(HOLD_FRAMES);
}

void keyUp(Driver& driver, Words operands) {
  Director::get().input().keyUp(keyName(operands[0]));
  driver.step(SETTLE_FRAMES);
}

void key(Driver& driver, Words operands) {
  keyDown(driver, operands);
  keyUp(driver, operands);
}

void type(Driver& driver, Words operands) {
  if (!Director::get().input().textFocus()) throw Failure("no text field has the focus");
  Director::get().input().typeText(joined(operands));
  driver.step();
}

void foreground(Driver& driver, Words) {
  driver.game().enterForeground();
  driver.step(SETTLE_FRAMES);
}

void openScreen(Driver& driver, Words operands) {
  if (!driver.isLaunched()) throw Failure("the game is not launched");
  // The screens count on the start-up load, which a script may have skipped.
  for (const std::string_view sheet : PRELOAD_PLIST) engine::frames::addSheet(sheet);
  gamemenu::replaceScene(static_cast<gamemenu::MenuType>(integerOf(operands[0])));
  driver.step(SETTLE_FRAMES);
}

// --- Questions ---

std::string get(Driver&, Words operands) {
  // A stored value comes first, then the blank one. A key unknown to both throws, so that a
  // misspelt name is not taken for an empty value.
  if (store::contains(operands[0])) return store::getString(operands[0]);
  if (!BLANK_SAVE.contains(operands[0])) throw Failure("the store has no such key");
  return BLANK_SAVE.at(operands[0]);
}

std::string visible(Driver&, Words operands) {
  return isShown(operands[0]) ? "true" : "false";
}

// Rounded to whole points, as a dump gives it.
std::string centre(Driver&, Words operands) {
  const Vec2 point = centreOf(requireWidget(operands[0]));
  return fmt::format("{:.0f},{:.0f}", point.x, point.y);
}

std::string text(Driver&, Words operands) {
  std::optional<std::string> shown = textOf(requireWidget(operands[0]));
  if (!shown) throw Failure("it shows no text");
  // Keeps the answer on one line, and lets it match a comparison's value, whose words are joined
  // by spaces.
  std::ranges::replace(*shown, '\n', ' ');
  return *shown;
}

std::string cross(Driver& driver, Words operands) {
  const bool takesDoors = operands.size() > 2;
  // `accepts` only counts operands, so the word itself has to be checked here.
  if (takesDoors && operands[2] != "doors") throw Failure("only \"doors\" may follow the speed");
  return crossChunk(driver, {"data/map/" + operands[0], integerOf(operands[1]), takesDoors});
}

// "QUESTION... OPERATOR VALUE..."
class Comparison {
 public:
  // Splits at the first operator: `text a/b == Level 2` gives the question `text a/b` and the
  // value "Level 2". The question may not be empty but the value may, so `expect get KEY ==` asks
  // for an empty answer.
  explicit Comparison(Words words) {
    const auto found = std::ranges::find_first_of(words, OPERATORS);
    if (found == words.begin() || found == words.end())
      throw Failure("there is nothing to compare");
    _question = {words.begin(), found};
    _operator = *found;
    _value = joined({found + 1, words.end()});
  }

  std::string ask(Driver& driver) const {
    // Carries the question out afresh on each call. Whether it answers is known only afterwards,
    // so an act put here has already taken effect when this throws.
    if (Answer answer = execute(driver, _question)) return *answer;
    throw Failure(_question[0] + " gives no answer");
  }

  bool holds(const std::string& answer) const {
    if (_operator == "==") return answer == _value;
    if (_operator == "!=") return answer != _value;
    // Equality above is of text, so "1" differs from "1.0". The other operators need numbers on
    // both sides: an answer of 3 against `<= 5` gives -2, and the operator starts with '<', so it
    // holds. A difference of 0 holds just for `<=` and `>=`.
    const double difference = numberOf(answer) - numberOf(_value);
    if (difference == 0) return _operator.ends_with('=');
    return _operator.starts_with(difference < 0 ? '<' : '>');
  }

 private:
  static constexpr std::array<std::string_view, 6> OPERATORS{"==", "!=", "<", ">", "<=", ">="};

  // A view of the caller's words, not a copy, so a `Comparison` must not outlive them.
  Words _question;
  std::string _operator;
  std::string _value;
};

void expect(Driver& driver, Words operands) {
  const Comparison comparison(operands);
  const std::string answer = comparison.ask(driver);
  if (!comparison.holds(answer)) throw Failure(fmt::format("it is \"{}\"", answer));
}

void await(Driver& driver, Words operands) {
  const Comparison comparison(operands);
  const auto holds = [&] { return comparison.holds(comparison.ask(driver)); };
  // When time runs out, `expect` asks once more, so that the failure tells the answer. A question
  // that throws ends the wait at once instead of counting as not yet true.
  if (!driver.stepUntil(holds, DEFAULT_PATIENCE_SECONDS)) expect(driver, operands);
}

void shot(Driver& driver, Words operands) {
  const double fraction = operands.size() > 1 ? numberOf(operands[1]) : 1;
  if (!(fraction >= 0 && fraction <= 1)) throw Failure("the fraction of a step lies from 0 to 1");
  driver.saveShot(operands[0], static_cast<float>(fraction));
}

void playUntil(Driver& driver, Words operands) {
  constexpr double PATIENCE_SECONDS = 300;
  const Comparison comparison(operands);
  autoplay(driver, PATIENCE_SECONDS, [&] { return comparison.holds(comparison.ask(driver)); });
  // The autopilot may stop with the condition unmet, so it is checked again here, which throws
  // with the answer if it does not hold.
  expect(driver, operands);
}

// --- The table ---

using Act = void (*)(Driver&, Words operands);
using Ask = std::string (*)(Driver&, Words operands);

struct Command {
  std::string_view name;
  std::string_view operands;  // one in brackets may be left out; one with dots takes the rest
  // The handler's return type picks the alternative: void makes an `Act`, a string an `Ask`.
  // `execute` relies on this to know whether there is an answer to pass on.
  std::variant<Act, Ask> carryOut;

  // Reads the limits from the usage text, which must therefore keep single spaces between
  // operands. "CLASS [SECONDS]" has one space and one bracket, so it takes 1 or 2. "QUESTION...
  // OPERATOR VALUE..." takes 3 or more, as dots lift the upper limit.
  bool accepts(size_t count) const {
    const size_t most = operands.empty() ? 0 : 1 + std::ranges::count(operands, ' ');
    const size_t least = most - std::ranges::count(operands, '[');
    return count >= least && (count <= most || operands.find("...") != operands.npos);
  }
};

const Command COMMANDS[] = {
    {"install", "", install},
    {"set", "KEY int|bool|text [VALUE...]", set},
    {"launch", "", launch},
    {"until", "CLASS [SECONDS]", until},
    {"wait", "SECONDS", wait},
    {"clock", "SECONDS", moveClock},
    {"tap", "WIDGET", tap},
    {"tapif", "WIDGET", tapIfShown},
    {"down", "WIDGET", down},
    {"up", "WIDGET", up},
    {"drag", "WIDGET DX DY", drag},
    {"wheel", "WIDGET NOTCHES", wheel},
    {"key", "NAME", key},
    {"keydown", "NAME", keyDown},
    {"keyup", "NAME", keyUp},
    {"type", "TEXT...", type},
    {"background", "", [](Driver& driver, Words) { driver.game().enterBackground(); }},
    {"foreground", "", foreground},
    {"open", "MENUTYPE", openScreen},
    {"monkey", "SECONDS", [](Driver& driver, Words words) { monkey(driver, numberOf(words[0])); }},
    {"wayout", "", [](Driver& driver, Words) { findWayOut(driver); }},
    {"autoplay", "SECONDS",
     [](Driver& driver, Words words) { autoplay(driver, numberOf(words[0])); }},
    {"shot", "FILE [FRACTION]", shot},
    {"scene", "", [](Driver&, Words) { return sceneClass(); }},
    {"dump", "", [](Driver&, Words) { return describeStage(); }},
    {"get", "KEY", get},
    {"text", "WIDGET", text},
    {"visible", "WIDGET", visible},
    {"centre", "WIDGET", centre},
    {"cross", "CHUNK SPEED [doors]", cross},
    {"expect", "QUESTION... OPERATOR VALUE...", expect},
    {"await", "QUESTION... OPERATOR VALUE...", await},
    {"playuntil", "QUESTION... OPERATOR VALUE...", playUntil},
};

}  // namespace

Answer execute(Driver& driver, Words words) {
  // `words` must hold at least the name, as `front` of nothing is undefined. The parser drops
  // lines without words, and `Comparison` refuses an empty question.
  const auto* command = std::ranges::find(COMMANDS, words.front(), &Command::name);
  if (command == std::end(COMMANDS)) throw Failure("there is no such command");
  const Words operands = words.subspan(1);
  if (!command->accepts(operands.size())) {
    throw Failure(fmt::format("usage: {} {}", command->name, command->operands));
  }
  if (const Ask* ask = std::get_if<Ask>(&command->carryOut)) return (*ask)(driver, operands);
  std::get<Act>(command->carryOut)(driver, operands);
  return std::nullopt;
}

}  // namespace drive
