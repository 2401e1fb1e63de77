/*
 * Checks how MapInfo turns map text into layers, objects and tile properties. mapWith() builds a 2
 * by 2 map around a given data block and tileset, so a test varies one part of it and goes through
 * MapInfo::parse(), or through MapInfo::load() when the map itself is a file. The path passed to
 * parse() serves to find files named in the text and to name the culprit in a FormatError.
 */
#include "engine/tilemap/MapInfo.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// With a margin of 1 and 2 between tiles, an image 24 wide holds (24 - 2 + 2) / (10 + 2) = 2 tiles
// a row, and as many rows: 4 tiles, numbered 1 to 4 in the map. The id 2 counts from zero, so its
// properties belong to tile 1 + 2 = 3.
constexpr std::string_view TILESET = R"(
  <tileset firstgid="1" tilewidth="10" tileheight="10" margin="1" spacing="2">
    <image source="../art/tiles.png" width="24" height="24"/>
    <tile id="2"><properties><property name="solid" value="yes"/></properties></tile>
  </tileset>)";

// 2147483652 is 2^31 + 4: tile 4 with the top bit set, which marks a horizontal flip.
constexpr std::string_view CSV = R"(<data encoding="csv">1,0,
  2147483652,3</data>)";

std::string mapWith(std::string_view data, std::string_view tileset = TILESET) {
  return fmt::format(R"(
    <map orientation="orthogonal" width="2" height="2" tilewidth="10" tileheight="10">{}
      <layer name="ground" width="2" height="2" visible="0">{}</layer>
      <objectgroup name="road">
        <object x="3.5" y="4" width="8" height="6">
          <properties><property name="eventtype" value="7"/></properties>
        </object>
        <object gid="1" type="door" x="1" y="15" width="10" height="10"/>
      </objectgroup>
    </map>)",
                     tileset, data);
}

TEST(MapInfo, ReadsEveryEncodingAlike) {
  for (const std::string_view data :
       {CSV, std::string_view(R"(<data encoding="base64">AQAAAAAAAAAEAACAAwAAAA==</data>)"),
        std::string_view(
            R"(<data encoding="base64" compression="zlib">eJxjZIAAFgaGBmYgDQACzACJ</data>)"),
        std::string_view(R"(<data encoding="base64" compression="gzip">
                              H4sIAAAAAAACA2NkgAAWBoYGZiANAELLymUQAAAA</data>)")}) {
    EXPECT_THAT(MapInfo::parse(mapWith(data), "a.tmx").layers.at(0).cells,
                ElementsAre(1, 0, 4 | TileLayerInfo::FLIPPED_HORIZONTALLY, 3))
        << data;
  }
}

TEST(MapInfo, PlacesObjectsFromTheBottomLeft) {
  const MapInfo map = MapInfo::parse(mapWith(CSV), "a.tmx");
  EXPECT_FALSE(map.layers.at(0).isVisible);
  // The map is 2 * 10 = 20 high and y is turned to point up. A plain object gives its top edge, so
  // 20 - 4 - 6 = 10; one with a gid gives its bottom edge, so 20 - 15 = 5. The 3.5 loses its
  // fraction.
  EXPECT_THAT(map.objectGroups.at(0).objects,
              ElementsAre(MapObject{3, 10, 8, 6, {{"eventtype", "7"}}},
                          MapObject{1, 5, 10, 10, {{"type", "door"}}}));
  EXPECT_EQ(map.objectGroups[0].objects[0].getInt("eventtype"), 7);
  EXPECT_EQ(map.objectGroups[0].objects[1].getInt("type", -1), -1);
}

TEST(MapInfo, FindsAnExternalTilesetAndItsImageBesideThem) {
  const TempFolder folder;
  folder.write("sets/tiles.tsx", TILESET);
  const MapInfo map = MapInfo::load(folder.write(
      "maps/a.tmx", mapWith(CSV, R"(<tileset firstgid="1" source="../sets/tiles.tsx"/>)")));
  EXPECT_EQ(map.tilesets.at(0).image, folder.path() / "art/tiles.png");
  EXPECT_EQ(map.tilesets[0].tileCount, 4u);
  EXPECT_EQ(map.tileProperties.at(3).at("solid"), "yes");

  folder.write("sets/bad.tsx", "?" + std::string(TILESET));
  EXPECT_THAT(
      [&] {
        // No sets/a.tmx is written: parse() gets the text itself and needs the path for its
        // folder.
        MapInfo::parse(mapWith(CSV, R"(<tileset firstgid="1" source="bad.tsx"/>)"),
                       (folder.path() / "sets/a.tmx").string());
      },
      ThrowsMessage<FormatError>(HasSubstr("bad.tsx: there is text outside <tileset>")));
}

TEST(MapInfo, NamesTheFileThatIsBad) {
  // The data 1,0,3,5 is well formed, but 5 is one past the last tile, 4. A missing tileset is
  // reported under the map that asks for it.
  for (const std::string& xml : {
           mapWith(CSV).substr(0, 400),
           mapWith(R"(<data encoding="csv">1,0,3</data>)"),
           mapWith(R"(<data encoding="csv">1,0,3,5</data>)"),
           mapWith(R"(<data encoding="csv">1,0,x,3</data>)"),
           mapWith(R"(<data encoding="base64" compression="zlib">eJxjZIAAFg</data>)"),
           mapWith(R"(<data encoding="base64" compression="zstd">AAAA</data>)"),
           mapWith(CSV, R"(<tileset firstgid="1" tilewidth="0" tileheight="nan"/>)"),
           mapWith(CSV, R"(<tileset firstgid="1" source="missing.tsx"/>)"),
           "?" + mapWith(CSV),
           mapWith(CSV) + "?",
       }) {
    EXPECT_THAT([&] { MapInfo::parse(xml, "bad.tmx"); },
                ThrowsMessage<FormatError>(HasSubstr("bad.tmx")))
        << xml;
  }
}

}  // namespace
