// What the code names must be in the build, and what it says must be in a font: also on paths that
// no journey takes. And what is preloaded must be named by something.

#include <fmt/core.h>
#include <fnmatch.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "core/Portraits.h"
#include "core/eff.h"
#include "data/Equipment.h"
#include "data/Roster.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "engine/gfx/Glyphs.h"
#include "game/run/ChunkSources.h"
#include "game/world/MyCoin.h"
#include "legacy/layers/MenuUI.h"
#include "menu/PreloadSheets.h"
#include "menu/draw/Prizes.h"
#include "menu/tasks/Emblems.h"
#include "tests/assets/BakedAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// Where a text was found and the text itself. For source code the file is relative to SOURCE_DIR,
// for a layout it is the path in the build.
struct Text {
  std::string file;
  std::string text;
};

// The index after the quote that closes the one at `start`.
size_t endOfQuote(std::string_view code, size_t start) {
  // A backslash takes the character after it along, so an escaped quote does not end the text: for
  // "a\"b" the index goes 1, 2, 4, 5 and the answer is 6. Text without a closing quote makes at()
  // throw instead of reading past the end.
  size_t i = start + 1;
  while (code.at(i) != code[start]) i += code[i] == '\\' ? 2 : 1;
  return i + 1;
}

// As they are written, with their escapes. Comments and character literals are passed over.
std::vector<std::string> stringLiteralsOf(std::string_view code) {
  std::vector<std::string> literals;
  for (size_t i = 0; i < code.size();) {
    const std::string_view rest = code.substr(i);
    // A quote after a digit is a separator within a number. Hexadecimal digits count as well, for
    // numbers such as 0xFF'FF.
    const bool opensCharacter = rest[0] == '\'' && !std::isxdigit(code[i - 1]);  // not 1'000
    if (rest.starts_with("//")) {
      // Stops at the line break, or at npos when the comment ends the file, which also ends the
      // loop.
      i = code.find('\n', i);
    } else if (rest.starts_with("/*")) {
      i = code.find("*/", i);
    } else if (rest[0] == '"' || opensCharacter) {
      const size_t length = endOfQuote(rest, 0);
      // The length includes both quotes: "ab" has length 4, and the two characters from index 1
      // are kept. Character literals are skipped but must be recognised, or the quote in '"' would
      // open a string.
      if (!opensCharacter) literals.emplace_back(rest.substr(1, length - 2));
      i += length;
    } else {
      ++i;
    }
  }
  return literals;
}

// Reads the sources from disk at each call. Folders other than these two are not walked, so a name
// that is spelled only in a test does not count as used.
std::vector<Text> literalsOfTheGame() {
  std::vector<Text> literals;
  for (const char* folder : {"Classes", "host"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp") continue;
      for (const std::string& literal : stringLiteralsOf(engine::readAsset(entry.path().c_str()))) {
        literals.push_back({entry.path().lexically_relative(SOURCE_DIR), literal});
      }
    }
  }
  return literals;
}

// "tx_{:03}.png" gives "tx_*.png".
std::string asWildcard(std::string format) {
  // With "tx_{:03}.png" the braces are at 3 and 7, so five characters give way to the star. The
  // star holds no brace, so the search moves on to the next field.
  for (size_t open; (open = format.find('{')) != format.npos;) {
    format.replace(open, format.find('}', open) - open + 1, "*");
  }
  return format;
}

// Collects in its constructor what the build offers, files and sheet frames in one set, since the
// code names both in the same way. The tests then ask isBaked for names that are spelled out,
// composed from tables or dealt at random.
class NamedAssetsTest : public testing::Test {
 protected:
  NamedAssetsTest() {
    for (const std::string& path : bakedAssets()) {
      _names.insert(path);
      // The extensions come from the build itself, so a new kind of asset is looked for in the
      // code as soon as one such file is baked.
      _extensions.insert(fs::path(path).extension());
      // Other .plist files count by their path alone, as they have no frames to list.
      if (!path.ends_with(".plist") || !isSheet(path)) continue;
      for (const auto& frame : Json::load(path)["frames"].members()) _names.insert(frame.first);
    }
  }

  bool looksLikeAsset(const std::string& text) const {
    return _extensions.contains(fs::path(text).extension());
  }

  // Whether the build has a file or a frame of that name, in which * stands for anything.
  bool isBaked(const std::string& name) const {
    // The plain lookup comes first: it is quick, and it takes the name literally where fnmatch
    // would read a bracket as a pattern. Without flags a star also matches slashes, so "*_1.png"
    // finds files in subfolders.
    return _names.contains(name) || std::ranges::any_of(_names, [&](const std::string& baked) {
             return fnmatch(name.c_str(), baked.c_str(), 0) == 0;
           });
  }

  void expectBaked(const std::string& name) const { EXPECT_TRUE(isBaked(name)) << name; }

 private:
  std::set<std::string> _names;
  std::set<std::string> _extensions;
};

TEST_F(NamedAssetsTest, EveryNameThatTheCodeSpellsOutIsBaked) {
  int found = 0;
  for (const auto& [file, text] : literalsOfTheGame()) {
    if (!looksLikeAsset(text) || text == legacy::MenuUI::LAYOUT) continue;
    // A literal such as "_{}.png" is the tail of a name that is put together at run time. It
    // becomes "*_*.png", which asks that at least one baked name ends in that way.
    const bool isSuffix = text.starts_with('_');
    EXPECT_TRUE(isBaked((isSuffix ? "*" : "") + asWildcard(text))) << file << " names " << text;
    ++found;
  }
  // Were the folders empty or the scan broken, the loop above would check nothing and pass.
  EXPECT_GT(found, 300) << "the scan has lost its way";
}

// These names arise at run time from an index, so the scan of literals cannot check them one by
// one. Walking the whole range of each index reaches rows that play seldom shows.
TEST_F(NamedAssetsTest, EveryNameThatATableComposesIsBaked) {
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) expectBaked(equipIconFrame(equip));
  for (int i = 0; i <= EVENT_ONLINE_GIFTS; ++i) expectBaked(emblemOf(TaskEvent{i}));
  for (int i = 1; i < ACHIEVEMENT_ID_COUNT; ++i) expectBaked(emblemOf(AchievementId{i}));
  for (int i = 0; i <= GROW_DRAWS; ++i) expectBaked(emblemOf(GrowKind{i}));
  for (int kind = 0; kind < MyCoin::KIND_COUNT; ++kind) expectBaked(MyCoin::frameOf(kind, 1));
  for (int type = 0; type < DRAW_PRIZE_TYPE_COUNT; ++type)
    expectBaked(Prize::of(type).icon().frame);

  // These load what they name, and log what is missing.
  for (int effect = 0; effect < eff::EFF_NONE; ++effect) eff::getEffect(eff::list{effect});
  for (int id = 0; id < 200; ++id) {
    for (const HeadType type : {HEAD_HERO, HEAD_PET, HEAD_AVATAR}) getHead(type, id);
  }
}

TEST_F(NamedAssetsTest, EveryHeroAndPetHasItsPictures) {
  for (int hero = 0; hero < HERO_COUNT; ++hero) {
    expectBaked(Prize{PRIZE_HERO_PIECE_TOP, 1, hero}.icon().frame);
    // Number 0 has no coin of its own to check, here and for the pets below.
    if (hero > 0) expectBaked(MyCoin::frameOf(MyCoin::COIN_CHARACTER, hero));
    // The zero is a fixed part of the name, not padding: hero 3 gives "man_skill_03.png", hero 10
    // would give "man_skill_010.png".
    expectBaked(fmt::format("man_skill_0{}.png", hero));
  }
  for (int pet = 0; pet < PET_COUNT; ++pet) {
    expectBaked(Prize{PRIZE_PET_PIECE_TOP, 1, pet}.icon().frame);
    if (pet > 0) expectBaked(MyCoin::frameOf(MyCoin::COIN_PET, pet));
  }
}

// Samples the dealing instead of reading its tables: 100 runs of 40 chunks from three sources,
// with the time advancing to 390 seconds so that late chunks get their turn too. The set keeps
// each name once, so a missing chunk is reported once.
TEST_F(NamedAssetsTest, EveryChunkThatIsDealtIsBaked) {
  constexpr int RUNS = 100;
  constexpr int CHUNKS_IN_A_RUN = 40;
  constexpr float SECONDS_A_CHUNK = 10;
  std::set<std::string> dealt;
  for (int i = 0; i < RUNS; ++i) {
    dealt.insert(run::drawFeverChunk());
    // The sources are made anew for each run, so every run begins at its own start.
    for (run::ChunkSource source : std::vector<run::ChunkSource>{
             run::ClassicChunks(), run::ExtremeChunks(), run::TreasureChunks()}) {
      for (int passed = 0; passed < CHUNKS_IN_A_RUN; ++passed) {
        // A source may answer with no name, and then there is nothing to look up.
        if (const run::ChunkName name = source(passed, passed * SECONDS_A_CHUNK))
          dealt.insert(*name);
      }
    }
  }
  for (const std::string& name : dealt) {
    // A chunk is either one map or several numbered ones, of which the first stands for the rest.
    EXPECT_TRUE(isBaked(name + ".tmx") || isBaked(name + "_1.tmx")) << name;
  }
}

// Every text in the code and in the layouts, armatures and emitters.
class Mentions {
 public:
  Mentions() {
    for (const Text& literal : literalsOfTheGame()) add(literal.text);
    for (const std::string& path : bakedAssets({".json", ".ExportJson", ".plist"})) {
      // A sheet lists its own frames, so reading it here would make every frame count as mentioned
      // and the test below could not fail.
      if (path.ends_with(".plist") && isSheet(path)) continue;
      for (const std::string& text : stringLiteralsOf(engine::readAsset(path))) add(text);
    }
  }

  // By its name, by a format such as "tx_{:03}.png", or by a stem to which a numeral is added.
  bool include(const std::string& frame) const {
    // Shorter beginnings would match too much: a format such as "{}.png" begins with nothing and
    // would cover every frame. A stem of fewer than three characters needs its full name in a
    // text.
    constexpr size_t SHORTEST_STEM = 3;
    const std::string stem = fs::path(frame).stem();
    // From the longest beginning to the shortest. For "tx_007.png" it reaches "tx_", the start of
    // a format, and for "num12.png" it reaches "num", which must then be a text by itself because
    // "12" is a numeral.
    for (size_t length = stem.size(); length >= SHORTEST_STEM; --length) {
      const std::string start = stem.substr(0, length);
      if (_formatStarts.contains(start)) return true;
      // At full length the remainder is empty and passes as a numeral, so a stem spelled without
      // its extension is a mention as well.
      if (isNumeral(stem.substr(length)) && _texts.contains(start)) return true;
    }
    return _texts.contains(frame);
  }

 private:
  static bool isNumeral(const std::string& text) {
    // Frames of drawn digits also come with signs, which have words for names.
    static const std::set<std::string> SIGNS = {"dot",   "colon",   "slash", "plus",
                                                "minus", "percent", "comma", "x"};
    return text.find_first_not_of("0123456789") == text.npos || SIGNS.contains(text);
  }

  void add(const std::string& text) {
    // Only the part before the first field is kept, "tx_" for "tx_{:03}.png". Without a field,
    // substr gets npos and keeps the whole text.
    const size_t field = text.find('{');
    (field == text.npos ? _texts : _formatStarts).insert(text.substr(0, field));
  }

  std::set<std::string> _texts;
  std::set<std::string> _formatStarts;
};

// Guards the preload list in both directions: a sheet must have frames, and each frame must be
// mentioned somewhere and have art on it.
TEST(PreloadedSheetsTest, EachHoldsArtAndOnlyWhatTheGameShows) {
  const Mentions mentions;
  for (const std::string_view sheet : PRELOAD_PLIST) {
    const auto frames = Json::load(sheet)["frames"].members();
    EXPECT_FALSE(frames.empty()) << sheet;
    for (const auto& [name, frame] : frames) {
      EXPECT_TRUE(mentions.include(name)) << sheet << ": nothing uses " << name;
      EXPECT_GT(frame["area"].elements().at(2).as<int>(), 1) << sheet << ": blank " << name;
    }
  }
}

// One loading tip has a private-use character, which is meant to draw nothing. It is written as an
// escape, so it passes here as plain letters.
TEST(GameTextsTest, AFontHasEveryCharacter) {
  std::vector<Text> texts = literalsOfTheGame();
  for (const std::string& layout : bakedAssets({".json", ".csb"})) {
    // The whole content of the layout is checked, not just its strings.
    texts.push_back({layout, engine::readAsset(layout)});
  }
  for (const auto& [file, text] : texts) {
    for (const char32_t character : engine::decodeUtf8(text)) {
      // Control characters such as line breaks draw nothing and need no glyph. For the others, an
      // advance above 0 shows that a font has the character.
      if (character < U' ' || engine::glyphs::advance(engine::Font::Display, character) > 0)
        continue;
      ADD_FAILURE() << file << ": no font has " << engine::encodeUtf8({&character, 1});
    }
  }
}

}  // namespace
