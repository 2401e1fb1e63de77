/*
 * Keeps the player's progress both in static fields and in the key-value store. `SAVE_KEYS` is
 * expanded once for each job, so the key names, fields, setters, defaults and loading all follow
 * one list. A setter changes the field and the store together, and a family reaches the same
 * fields by index, through pointers. `init` has to run before the fields reflect the stored save:
 * it either installs a fresh one, or migrates the store, loads it into the fields and then
 * corrects those.
 */
#include "data/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <variant>

#include "data/Equipment.h"
#include "data/GameLog.h"
#include "data/Numbers.h"
#include "data/PrizeCode.h"
#include "data/SaveMigration.h"
#include "engine/base/Store.h"

namespace store = engine::store;

namespace {

void write(std::string_view key, int value) {
  store::setInt(key, value);
}
void write(std::string_view key, bool value) {
  store::setBool(key, value);
}
void write(std::string_view key, const std::string& value) {
  store::setString(key, value);
}

// These answer whether the store held a value of the field's type.
bool read(std::string_view key, int& field) {
  // A missing key gives each call its own fallback, so the results differ. A stored value comes
  // back the same both times, even if it equals a fallback. The field is overwritten in either
  // case.
  field = store::getInt(key);
  return field == store::getInt(key, 1);
}
bool read(std::string_view key, bool& field) {
  field = store::getBool(key);
  return field == store::getBool(key, true);
}
bool read(std::string_view key, std::string& field) {
  field = store::getString(key);
  return store::contains(key);
}

// An install writes all keys at once, so a store with most of them is a save that lost its version.
bool holdsMostKeys() {
#define NAME_KEY(type, key, Key, fresh) #key,
  constexpr std::string_view KEYS[] = {SAVE_KEYS(NAME_KEY)};
#undef NAME_KEY
  return std::ranges::count_if(KEYS, store::contains) > std::ssize(KEYS) / 2;
}

template <class T>
T* fieldOf(std::string_view key) {
#define NAME_FIELD(type, name, Name, fresh) {#name, &SaveData::_##name},
  // Built on the first call, which the family constructors make during static initialisation. `at`
  // throws on an unknown key and `std::get` on a key of another type, so a family that does not
  // match `SAVE_KEYS` ends the program at startup.
  static const std::map<std::string_view, std::variant<int*, bool*, std::string*>> fields = {
      SAVE_KEYS(NAME_FIELD)};
#undef NAME_FIELD
  return std::get<T*>(fields.at(key));
}

}  // namespace

// --- Fields and setters ---

#define DEFINE_KEY(type, key, Key, fresh)   \
  type SaveData::_##key = fresh;            \
  void SaveData::set##Key(type value) {     \
    write(#key, _##key = std::move(value)); \
  }
SAVE_KEYS(DEFINE_KEY)
#undef DEFINE_KEY

#define DEFINE_COUNTER(key, Key)               \
  void SaveData::set##Key##Offset(int delta) { \
    set##Key(saturatedSum(_##key, delta));     \
  }
SAVE_COUNTERS(DEFINE_COUNTER)
#undef DEFINE_COUNTER

// --- Families ---

template <class T>
SaveFamily<T>::SaveFamily(std::string_view prefix, int first, int last) : _first(first) {
  for (int index = first; index <= last; ++index) {
    const std::string key = fmt::format("{}_{:02}", prefix, index);
    _members.push_back({key, fieldOf<T>(key)});
  }
}

template <class T>
T SaveFamily<T>::get(int index, T outside) const {
  // `hero_piece` starts at 1, so index 2 reads `_members[1]`, the key "hero_piece_02", while index
  // 0 yields `outside`.
  return contains(index) ? *_members[index - _first].field : outside;
}

template <class T>
void SaveFamily<T>::set(int index, T value) const {
  if (!contains(index)) return;
  const Member& member = _members[index - _first];
  write(member.key, *member.field = value);
}

template <class T>
void SaveFamily<T>::add(int index, int delta) const requires std::same_as<T, int> {
  set(index, saturatedSum(get(index), delta));
}

template <class T>
void SaveFamily<T>::fill(int from, int to, T value) const {
  for (int index = from; index <= to; ++index) set(index, value);
}

// The member templates are defined only in this file, so other files link against these two
// instantiations. The bool one has no `add`, because of its `requires` clause.
template class SaveFamily<int>;
template class SaveFamily<bool>;

const SaveFamily<int> SaveData::heroLV{"heroLV", 0, HERO_COUNT - 1};
const SaveFamily<int> SaveData::hero_piece{"hero_piece", 1, HERO_COUNT - 1};
const SaveFamily<bool> SaveData::isPiecePrompted_hero{"isPiecePrompted_hero", 1, HERO_COUNT - 1};
const SaveFamily<int> SaveData::petLV{"petLV", 0, PET_COUNT - 1};
const SaveFamily<int> SaveData::pet_piece{"pet_piece", 1, PET_COUNT - 1};
const SaveFamily<bool> SaveData::isPiecePrompted_pet{"isPiecePrompted_pet", 1, PET_COUNT - 1};
const SaveFamily<int> SaveData::equipLV{"equipLV", 0, 49};
const SaveFamily<bool> SaveData::isEquipBarOpen{"isEquipBarOpen", 1, EQUIP_SLOT_COUNT - 1};
const SaveFamily<int> SaveData::taskType{"taskType", 0, 7};
const SaveFamily<int> SaveData::taskProgress{"taskProgress", 0, 7};
const SaveFamily<int> SaveData::achievement{"achievement", 0, 59};
const SaveFamily<int> SaveData::growTaskProgress{"growTaskProgress", 0, 2};
const SaveFamily<int> SaveData::drawBar{"drawBar", 0, DRAW_SLOT_COUNT - 1};
const SaveFamily<bool> SaveData::isHelp{"isHelp", 1, 21};
const std::array<SaveFamily<int>, HERO_COUNT> SaveData::hero_equip = {{
    {"hero_00_equip", 0, EQUIP_SLOT_COUNT - 1},
    {"hero_01_equip", 0, EQUIP_SLOT_COUNT - 1},
    {"hero_02_equip", 0, EQUIP_SLOT_COUNT - 1},
    {"hero_03_equip", 0, EQUIP_SLOT_COUNT - 1},
    {"hero_04_equip", 0, EQUIP_SLOT_COUNT - 1},
}};

// --- Installing and loading ---

void SaveData::init() {
  constexpr std::string_view VERSION_KEY = "dataVersion";
  if (!store::contains(VERSION_KEY) && !holdsMostKeys()) return initializationData();

  // A missing version becomes -1 and fails the range test, so a save that lost its version is
  // loaded without migration: nothing tells which steps it has already had.
  const int version = store::getInt(VERSION_KEY, -1);
  if (version >= 0 && version <= CURRENT_VERSION) {
    migrateSave(version);
  } else {
    gameLog.warning("the save has the unknown version {}, and is loaded as it stands", version);
  }
  // Migration works on the store, so loading comes after it. The corrections come last, because
  // loading overwrites every field.
  load();
  confineValues();
}

void SaveData::initializationData() {
  // `dataVersion` is the first key written. Without the transaction, an interrupted install could
  // leave a version with few other keys, and the next start would take that for a complete save.
  const store::Transaction wholeOrNothing;
#define WRITE_DEFAULT(type, key, Key, fresh) set##Key(fresh);
  SAVE_KEYS(WRITE_DEFAULT)
#undef WRITE_DEFAULT
}

void SaveData::load() {
  std::vector<std::string_view> unreadable;
  const auto note = [&](std::string_view key, bool isRead) {
    if (!isRead) unreadable.push_back(key);
  };
#define READ_KEY(type, key, Key, fresh) note(#key, read(#key, _##key));
  SAVE_KEYS(READ_KEY)
#undef READ_KEY
  if (unreadable.empty()) return;
  gameLog.warning("the save has no readable value for {}", fmt::join(unreadable, ", "));
}
