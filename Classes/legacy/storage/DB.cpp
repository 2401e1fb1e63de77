/*
 * Holds the game's record in fixed arrays and turns it into one text, stored under one key, and
 * back. The constructor opens the storage, reads the text over the default values and then applies
 * the day rule. Setters change memory alone, so a change is lost unless `saveDB` follows. Every
 * indexed access goes through `elementOf`, which turns a bad index into null. `saveDB` and `read`
 * must name the parts in the same order, since the text carries no names.
 */
#include "legacy/storage/DB.h"

#include <charconv>
#include <memory>

#include "engine/base/Utf8.h"
#include "legacy/LegacyLog.h"
#include "legacy/math/MathTool.h"
#include "legacy/storage/LocalStorage.h"

namespace legacy {
namespace {

constexpr const char* RECORD_KEY = "GameData";

// What ends a value, a row and a part in the stored form.
constexpr const char* VALUE_END = "|";
constexpr const char* ROW_END = "?";
constexpr const char* PART_END = "!";
// Must hold each character that ends something in the stored form, because `setCharData` refuses
// texts by this list.
constexpr std::string_view SEPARATORS = "|?!";

std::unique_ptr<DB> instance;

// The element, or null for an index out of range.
template <class Array>
auto* elementOf(Array& array, int index) {
  return index >= 0 && index < std::ssize(array) ? &array[index] : nullptr;
}

template <class Array, class T>
bool assign(Array* array, int index, T value) {
  // The array is null when the caller's own row lookup failed, so a bad row and a bad column both
  // end in false.
  auto* element = array ? elementOf(*array, index) : nullptr;
  if (element) *element = std::move(value);
  return element != nullptr;
}

// The span views the record itself: later setters show through it, and it must not be used after
// `destory`.
template <class Rows>
std::span<const int> rowOf(const Rows& rows, int index) {
  const auto* row = elementOf(rows, index);
  return row ? std::span<const int>(*row) : std::span<const int>();
}

// Cuts between characters, never through one.
std::string shortened(std::string_view text) {
  if (text.size() <= DB::LONGEST_TEXT) return std::string(text);
  // Seventeen characters of three bytes take 51 bytes, so a cut at 49 falls inside the last one.
  // The way through `decodeUtf8` deals with that remainder.
  return engine::encodeUtf8(engine::decodeUtf8(text.substr(0, DB::LONGEST_TEXT)));
}

// --- The stored form. A field is a value, an array of values, or an array of rows. ---

template <class T>
constexpr bool IS_VALUE = std::is_integral_v<T> || std::is_same_v<T, std::string>;

template <class Element>
constexpr const char* END_OF = IS_VALUE<Element> ? VALUE_END : ROW_END;

template <class T>
std::string written(const T& field) {
  if constexpr (IS_VALUE<T>) {
    return fmt::format("{}", field);
  } else {
    std::string text;
    // Each element gets its end mark, the last one too. A gun row of 1, 1, 1, 0, 0 becomes
    // "1|1|1|0|0|", and the "?" after it is added one level up.
    for (const auto& element : field) text += written(element) + END_OF<typename T::value_type>;
    return text;
  }
}

// Without the empty piece after the last separator.
std::vector<std::string> piecesOf(const std::string& text, const char* separator) {
  std::vector<std::string> pieces;
  MathTool::split(text, separator, pieces);
  // Drops one piece at most, so empty texts in the record survive: "||" gives two empty values.
  // `split` has to give at least one piece, even for an empty text.
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

// What the text lacks keeps its value.
template <class T>
void readInto(T& field, const std::string& text) {
  if constexpr (std::is_integral_v<T>) {
    // `from_chars` leaves the field alone when it finds no number. Clearing it first makes an
    // unreadable value 0, while a missing one keeps its default.
    field = 0;
    std::from_chars(text.data(), text.data() + text.size(), field);
  } else if constexpr (IS_VALUE<T>) {
    field = shortened(text);
  } else {
    const std::vector<std::string> pieces = piecesOf(text, END_OF<typename T::value_type>);
    // A shorter record leaves the remaining elements at their defaults, and surplus pieces are
    // ignored, so an array can grow at its end and still read older text.
    for (size_t i = 0; i < std::min(pieces.size(), field.size()); ++i) {
      readInto(field[i], pieces[i]);
    }
  }
}

}  // namespace

DB* DB::getInstance() {
  // `instance` is set only after the constructor returns. Code run by the constructor must not
  // call `getInstance`, or it would recurse.
  if (!instance) instance = std::make_unique<DB>();
  return instance.get();
}

DB::DB() {
  // Has to come before `initDB`: until then the storage has no prepared statements and finds
  // nothing.
  LocalStorage::getInstance()->localStorageInit();
  initDB();
}

void DB::destory() {
  // Saving must come first. Once the storage is freed, `getInstance` would give a new, unopened
  // one that stores nothing. Resetting `instance` deletes this object, so it stays last.
  saveDB();
  LocalStorage::localStorageFree();
  instance.reset();
}

int DB::getIntData(gameintdata slot) const {
  const int* value = elementOf(_intData, slot);
  return value ? *value : 0;
}

bool DB::setIntData(gameintdata slot, int value) {
  return assign(&_intData, slot, value);
}

std::span<const int> DB::getIntArrayData(gameintarraydata row) const {
  return rowOf(_intArrData, row);
}

bool DB::setIntArrData(gameintarraydata row, int column, int value) {
  return assign(elementOf(_intArrData, row), column, value);
}

bool DB::setIntArrData(gameintarraydata row, const std::array<int, ROW_LENGTH>& values) {
  return assign(&_intArrData, row, values);
}

std::span<const int> DB::getGunInfo(int row) const {
  return rowOf(_gunInfo, row);
}

bool DB::setGunInfo(int row, int column, int value) {
  return assign(elementOf(_gunInfo, row), column, value);
}

bool DB::setGunInfo(int row, const std::array<int, GUN_LENGTH>& values) {
  return assign(&_gunInfo, row, values);
}

std::string DB::getCharData(gamechardata slot) const {
  const std::string* text = elementOf(_charData, slot);
  return text ? *text : std::string();
}

bool DB::setCharData(gamechardata slot, std::string_view text) {
  // A "|" inside a text would come back as two values and shift the ones behind it. The whole text
  // is tested before the cut, so a separator past the limit is refused too.
  if (text.find_first_of(SEPARATORS) != std::string_view::npos) return false;
  return assign(&_charData, slot, shortened(text));
}

void DB::deleteItem(const char* key) {
  LocalStorage::getInstance()->localStorageRemoveItem(key);
}

void DB::saveDB() const {
  std::string stored;
  for (const std::string& part : {written(_intData), written(_intArrData), written(_longData),
                                  written(_charData), written(_gunInfo)}) {
    stored += part + PART_END;
  }
  LocalStorage::getInstance()->localStorageSetItem(RECORD_KEY, stored);
}

void DB::initDB() {
  if (const auto stored = LocalStorage::getInstance()->localStorageGetItem(RECORD_KEY)) {
    read(*stored);
    legacyLog.debug("have gamedata {}", *stored);
  } else {
    legacyLog.debug("have not gamedata");
  }
  applyDayRule();
}

void DB::read(const std::string& stored) {
  constexpr size_t PART_COUNT = 5;
  std::vector<std::string> parts = piecesOf(stored, PART_END);
  // Missing parts become empty texts, which change nothing in their arrays; parts beyond the fifth
  // are dropped.
  parts.resize(PART_COUNT);
  readInto(_intData, parts[0]);
  readInto(_intArrData, parts[1]);
  readInto(_longData, parts[2]);
  readInto(_charData, parts[3]);
  readInto(_gunInfo, parts[4]);
}

void DB::applyDayRule() {
  const int64_t today = MathTool::getCurrentTime(MathTool::DAY_OF_MONTH);
  _intData[TODAY] = static_cast<int>(today);
  if (today - _intData[COUNTED_DAY] > 1) _intData[DAILY_COUNTER] = 0;
}

}  // namespace legacy
