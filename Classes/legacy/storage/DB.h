#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace legacy {

enum gameintdata : int {
  LAST_SCORE = 0,
  BEST_SCORE = 1,
  STARTING_STOCK = 3,
  DAILY_COUNTER = 6,
  TODAY = 7,
  COUNTED_DAY = 8  // the day that `DAILY_COUNTER` belongs to
};
enum gameintarraydata : int { FIRST_ROW, SECOND_ROW };
enum gamechardata : int { FIRST_TEXT, SECOND_TEXT };

// The game's record. It is read from the storage on first use and written back only by `saveDB`.
//
// An index out of range reads as 0 or as nothing, and a setter refuses it by answering false.
class DB {
 public:
  static constexpr size_t ROW_LENGTH = 10;
  static constexpr size_t GUN_LENGTH = 5;
  static constexpr size_t LONGEST_TEXT = 49;  // bytes

  static DB* getInstance();
  DB();

  int getIntData(gameintdata slot) const;
  bool setIntData(gameintdata slot, int value);

  std::span<const int> getIntArrayData(gameintarraydata row) const;
  bool setIntArrData(gameintarraydata row, int column, int value);
  bool setIntArrData(gameintarraydata row, const std::array<int, ROW_LENGTH>& values);

  std::span<const int> getGunInfo(int row) const;
  bool setGunInfo(int row, int column, int value);
  bool setGunInfo(int row, const std::array<int, GUN_LENGTH>& values);

  // A long text is cut. One that holds a separator of the stored form is refused.
  std::string getCharData(gamechardata slot) const;
  bool setCharData(gamechardata slot, std::string_view text);

  void deleteItem(const char* key);
  void saveDB() const;

  // Saves, then discards the storage and the instance.
  void destory();

 private:
  void initDB();
  void read(const std::string& stored);
  void applyDayRule();

  // A fresh record.
  std::array<int, 9> _intData{0, 0, 0, 100};
  std::array<std::array<int, ROW_LENGTH>, 2> _intArrData{};
  std::array<std::array<int, GUN_LENGTH>, 12> _gunInfo{{{1, 1, 1}, {1, 1, 1}}};
  std::array<int64_t, 2> _longData{};
  std::array<std::string, 2> _charData{"0", "0"};
};

}  // namespace legacy
