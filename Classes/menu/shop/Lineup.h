#pragma once

#include <span>
#include <string>

#include "data/DataCompute.h"

// The heroes or the pets, as their shop sees them: the same tables and operations over either, and
// the rules that follow from them. A character is an index into these tables.
struct Lineup {
  using Parameter = DataCompute::ParameterType;

  int offered;  // the shop has cards for this many, from the first
  std::span<const std::string> name;
  std::span<const std::string> grade;
  std::span<const int> pieceNeed;
  std::span<const int> maxLevel;
  std::span<const int> equipId;
  std::span<const int> equipLevel;
  std::span<const int> lifeLevel{};   // pets have no lives
  std::span<const int> skillLevel{};  // nor skills

  const int& chosen;
  void (&choose)(int character);
  int (&level)(int character);
  void (&raise)(int character, int levels);
  int (&pieces)(int character);
  Price (&costAt)(int character, int level);
  float (&parameter)(int character, int level, Parameter type);
  float (&maxParameter)(Parameter type);

  bool hasSkills() const { return !skillLevel.empty(); }

  bool isOwned(int character) const { return level(character) >= 0; }
  bool hasAllPieces(int character) const { return pieces(character) >= pieceNeed[character]; }
  bool isAtTop(int character) const { return level(character) >= maxLevel[character]; }
  bool hasEarnedEquip(int character) const { return level(character) >= equipLevel[character]; }
  bool hasEarnedSkill(int character) const { return level(character) >= skillLevel[character]; }

  // 0 for the lowest grade, up to 3 for the top one.
  int gradeRank(int character) const;

  // Of the unlock, or of the next level once the character is owned.
  Price cost(int character) const { return costAt(character, level(character)); }

  // Pays for one level and grants the exclusive equipment if it is due. Answers whether it did.
  bool buyLevel(int character) const;

  // Whether the card calls for attention: most of the pieces are held, or the chosen character's
  // next few levels can be paid in gold.
  bool deservesDot(int character) const;

  // What the levels ahead bring next; empty when they bring nothing more.
  std::string milestone(int character) const;
};

extern const Lineup HEROES;
extern const Lineup PETS;
