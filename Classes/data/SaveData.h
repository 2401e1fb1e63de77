#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "data/Roster.h"
#include "data/SaveKeys.h"

// Keys that differ only in a two-digit index, reached by that index. Writing to an index outside
// the family does nothing.
template <class T>
class SaveFamily {
 public:
  SaveFamily(std::string_view prefix, int first, int last);

  int first() const { return _first; }
  int last() const { return _first + static_cast<int>(_members.size()) - 1; }
  bool contains(int index) const { return index >= first() && index <= last(); }

  const std::string& key(int index) const { return _members.at(index - _first).key; }

  T get(int index, T outside = {}) const;
  void set(int index, T value) const;
  void add(int index, int delta) const requires std::same_as<T, int>;

  void fill(T value) const { fill(first(), last(), value); }
  void fill(int from, int to, T value) const;

 private:
  friend class SaveData;

  struct Member {
    std::string key;
    T* field;
  };

  int _first;
  std::vector<Member> _members;
};

// The player's whole progress: one field for each key of `SAVE_KEYS`, for the life of the process.
//
// Read the fields (`SaveData::_gold`), but change them only through the setters (`setGold`,
// `setGoldOffset`), which write the store at once. Main thread only.
class SaveData {
 public:
  static constexpr int CURRENT_VERSION = 3;

  SaveData() = delete;

  // Installs a fresh save, or migrates and loads the stored one. A value that would index outside
  // a table, or be a debt, is loaded as the nearest harmless one, and stays as it is in the store.
  static void init();

  // Writes the defaults of a fresh install.
  static void initializationData();

#define DECLARE_KEY(type, key, Key, fresh) \
  static type _##key;                      \
  static void set##Key(type value);
  SAVE_KEYS(DECLARE_KEY)
#undef DECLARE_KEY

  // These saturate at the ends of an int, and may go below zero.
#define DECLARE_COUNTER(key, Key) static void set##Key##Offset(int delta);
  SAVE_COUNTERS(DECLARE_COUNTER)
#undef DECLARE_COUNTER

  static const SaveFamily<int> heroLV, hero_piece, petLV, pet_piece, equipLV;
  static const SaveFamily<int> taskType, taskProgress, achievement, growTaskProgress, drawBar;
  static const SaveFamily<bool> isPiecePrompted_hero, isPiecePrompted_pet;
  static const SaveFamily<bool> isEquipBarOpen;  // by slot; slot 0 is always open
  static const SaveFamily<bool> isHelp;          // by page, from 1
  static const std::array<SaveFamily<int>, HERO_COUNT> hero_equip;  // by hero, then slot

 private:
  static void load();
  static void confineValues();
};
