/*
 * Bakes small sources in a scratch folder and reads the results back to check the baker's output,
 * its choice of what to bake again, and its errors. The tests start from the same three sources: a
 * shared file of shapes, a sheet that uses both shapes, and a picture that uses only the box. A
 * new dot colour must therefore touch the sheet and leave the picture alone. bakeSoundly also
 * expects a bake without errors, while bakeAll leaves the report to the test.
 */
#include <nlohmann/json.hpp>

#include "engine/gfx/Image.h"
#include "tests/tools/BakeFixture.h"

namespace {

using engine::Image;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using Pixel = std::vector<int>;

const Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, CLEAR{0, 0, 0, 0};

Pixel pixelOf(const Image& image, int x, int y) {
  return {image.pixel(x, y), image.pixel(x, y) + Image::CHANNELS};
}

std::string repeated(const std::string& text, int count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

// The first raw string ends right after the quote that opens the fill, so that the colour can go
// in. The dot must stay on the third line, which an expected error message names.
std::string sharedArt(const std::string& dotColour) {
  return R"(<svg><style>.blue { fill: #00f }</style><defs>
    <rect id="box" width="{side}" height="{side}" data-default-side="4"/>
    <rect id="dot" width="2" height="2" fill=")" +
         dotColour + R"("/></defs></svg>)";
}

class BakeTest : public BakeFixture {
 protected:
  BakeTest() {
    write("shared/art/shapes.svg", sharedArt("#f00"));
    write("ui/kit.sheet.svg", R"(<svg>
      <svg id="dot" viewBox="-10 -4 20 20" data-density="2"><use href="#dot"/></svg>
      <svg id="panel" viewBox="0 0 8 8" data-slice="1 2 3 4"><stamp of="box" class="blue"/></svg>
      <svg id="wall" viewBox="0 0 6 6"><stamp of="box" side="6" class="blue"/></svg></svg>)");
    write("sky.svg", R"(<svg viewBox="0 0 4 4" data-density="1.5"><stamp of="box"/></svg>)");
  }

  Image imageOf(const std::string& name) const { return Image::decode(read(name), name); }
};

TEST_F(BakeTest, ASheetIsTrimmedPackedAndExtruded) {
  bakeSoundly();
  const json frames = json::parse(read("ui/kit.plist"))["frames"];
  const Image texture = imageOf("ui/kit.sheet.png");
  // Counts from the corner of the frame's area in the texture, so -1 reaches into the border
  // around it.
  const auto pixelIn = [&](const char* frame, int x, int y) {
    const json& area = frames[frame]["area"];
    return pixelOf(texture, area[0].get<int>() + x, area[1].get<int>() + y);
  };

  EXPECT_EQ(frames["dot.png"]["size"], json({20, 20}));
  // The viewBox starts at -10 -4, so the origin lies 10 from the left and, counted from the
  // bottom, 20 - 4 = 16 up.
  EXPECT_EQ(frames["dot.png"]["pivot"], json({10, 16}));
  // The dot spans 10 to 12 across and 14 to 16 up. One clear pixel on each side is 0.5 at density
  // 2, which gives 9.5, 13.5 and a side of 2 + 2 * 0.5 = 3.
  EXPECT_EQ(frames["dot.png"]["placement"], json({9.5, 13.5, 3, 3}));
  EXPECT_EQ(pixelIn("dot.png", 0, 0), CLEAR);
  EXPECT_EQ(pixelIn("dot.png", 4, 4), RED);

  // The box fills only 4 by 4 of the 8 by 8 panel, yet nothing is trimmed: this frame with a slice
  // keeps its whole size, and the empty rest keeps it from being opaque.
  EXPECT_EQ(frames["panel.png"]["placement"], json({0, 0, 8, 8}));
  EXPECT_EQ(frames["panel.png"]["slice"], json({1, 2, 3, 4}));
  EXPECT_FALSE(frames["panel.png"].contains("opaque"));

  EXPECT_EQ(frames["wall.png"]["opaque"], true);
  // Both points lie just outside the 6 by 6 area, where the edge colour is repeated so that
  // filtering at the rim finds no clear pixel.
  EXPECT_EQ(pixelIn("wall.png", -1, -1), BLUE);
  EXPECT_EQ(pixelIn("wall.png", 6, 6), BLUE);
}

TEST_F(BakeTest, APictureKeepsItsDensityItsAlphaAndItsOwnExtension) {
  write("mist.svg", R"(<svg viewBox="0 0 2 2"><use href="#dot" opacity=".5"/></svg>)");
  write("photo.jpg.svg",
        R"(<svg viewBox="0 0 16 16"><stamp of="box" side="16" class="blue"/></svg>)");
  bakeSoundly();
  const auto header = engine::ImageHeader::read(read("sky.png"), "sky.png");
  EXPECT_EQ(header.width, 6);
  EXPECT_EQ(header.density, 1.5f);
  // Half of 255 rounds to 128, and red is stored already multiplied by alpha.
  EXPECT_EQ(pixelOf(imageOf("mist.png"), 0, 0), Pixel({128, 0, 0, 128}));
  EXPECT_THAT(read("photo.jpg"), testing::StartsWith("\xff\xd8"));
  EXPECT_NEAR(pixelOf(imageOf("photo.jpg"), 8, 8)[2], 255, 3);
}

TEST_F(BakeTest, OnlyWhatHasReallyChangedIsBakedAgain) {
  bakeSoundly();
  // The extra line shifts everything below it but changes no shape, so it must not count as a
  // change.
  write("shared/art/shapes.svg", "<!-- moved down -->\n" + sharedArt("#f00"));
  EXPECT_THAT(bakeSoundly(), IsEmpty());

  write("shared/art/shapes.svg", sharedArt("#0f0"));
  EXPECT_THAT(bakeSoundly(), ElementsAre("ui/kit.sheet.svg"));

  std::filesystem::remove(output("sky.png"));
  EXPECT_THAT(bakeSoundly(), ElementsAre("sky.svg"));

  // The baker clears away the files of a source that is gone, but must leave a file that it never
  // wrote.
  std::ofstream(output("notes.txt")) << "not the baker's";
  remove("ui/kit.sheet.svg");
  bakeSoundly();
  EXPECT_FALSE(exists("ui/kit.plist") || exists("ui/kit.sheet.png"));
  EXPECT_TRUE(exists("sky.png") && exists("notes.txt"));
}

TEST_F(BakeTest, AResultWrittenByABakeThatWasCutShortDoesNotPassForFresh) {
  bakeSoundly();
  const std::string before = read("ui/kit.plist");

  // The texture cannot be written, so the bake ends between the two files of the sheet.
  std::filesystem::create_directory(output("ui/kit.sheet.png.part"));
  // Without a fill the dot vanishes, so its trimmed frame and with it the plist come out
  // different. The ASSERT below makes sure that a half-finished bake has really been left behind.
  write("shared/art/shapes.svg", sharedArt("none"));
  EXPECT_THAT(bakeAll().errors, testing::SizeIs(1));
  ASSERT_NE(read("ui/kit.plist"), before);

  std::filesystem::remove(output("ui/kit.sheet.png.part"));
  // The source is again what the last complete bake saw, so a check of the sources alone would
  // leave the wrong plist in place.
  write("shared/art/shapes.svg", sharedArt("#f00"));
  bakeSoundly();
  EXPECT_EQ(read("ui/kit.plist"), before);
}

TEST_F(BakeTest, ASourceThatOverwritesAnothersFileIsFoundOutAndLeavesNoTrace) {
  bakeSoundly();
  const std::string before = read("sky.png");
  write("a.sheet.svg", "<svg data-texture='sky.png'><svg id='a' viewBox='0 0 4 4'/></svg>");
  // Which of the two is named depends on which was baked last.
  EXPECT_THAT(
      bakeAll().errors,
      testing::ElementsAre(testing::HasSubstr("svg: another source gives one of its files")));
  remove("a.sheet.svg");
  // sky.svg has not changed, yet its picture must come back as it was, whichever source wrote
  // last.
  bakeSoundly();
  EXPECT_EQ(read("sky.png"), before);
}

TEST_F(BakeTest, StylesIncludesAndRepeatsAreWrittenOut) {
  write("shared/styles/basic.json", R"({
    "label": { "type": "text", "fontSize": 20, "text": "{what}" },
    "title": { "style": "label", "fontSize": 40, "defaults": { "what": "?" } } })");
  write("shared/row.json", R"({ // a comment
    "type": "panel", "tag": "{tag}", "image": "{back}", "defaults": { "back": null },
    "children": [ { "style": "title", "with": { "what": "no. {tag}" } } ] })");
  write("menu.csb.layout.json", R"({ "type": "panel", "image": "sky.png", "children": [
    { "repeat": [ { "n": 7 }, { "n": 9 } ], "step": [0, -50], "each": {
        "include": "shared/row.json", "with": { "tag": "{n}" }, "name": "row{i}", "at": [5, 100],
        "children": [ { "type": "image", "image": "dot.png" } ] } } ] })");
  bakeSoundly();
  const json layout = json::parse(read("menu.csb"));
  EXPECT_EQ(layout["sheets"], json({"ui/kit.plist"}));
  ASSERT_EQ(layout["children"].size(), 2);
  // For the second row i is 1 and n is 9: its height is 100 - 50 = 50, a lone {tag} becomes the
  // number 9 while "no. {tag}" stays text, the null image drops out, and the included children
  // come before the added one.
  EXPECT_EQ(layout["children"][1], json::parse(R"(
    { "type": "panel", "tag": 9, "name": "row1", "at": [5, 50], "children": [
        { "type": "text", "fontSize": 40, "text": "no. 9" },
        { "type": "image", "image": "dot.png" } ] })"));
}

TEST_F(BakeTest, RejectsABadSourceByFileAndLine) {
  const std::string svg = "<svg viewBox='0 0 4 4'>\n";
  const std::string panel = "{ \"type\": \"panel\", \"children\": [\n";
  const std::string thousand = R"({ "repeat": 1000, "each": )";
  write("shared/loop.json", R"({ "include": "shared/loop.json" })");
  // Each round doubles what a holds: 1, 2, 4 and so on.
  write("shared/grow.json",
        R"({ "include": "shared/grow.json", "with": { "a": ["{a}", "{a}"] } })");
  expectRejected({
      {"a.txt", "", "a.txt: its suffix"},
      {"a.svg", svg + "<g>\n</svg>", "a.svg:3: "},
      {"a.svg", svg + "<g fill='url(#no)'/></svg>", "a.svg:2: nothing has the id \"no\""},
      {"a.svg", svg + "<defs><g id='t' x='{x}'/></defs>\n<stamp of='t'/></svg>",
       "a.svg:3: the stamp gives no \"x\""},
      {"a.svg", svg + "<defs><g id='t'><stamp of='t'/></g></defs><use href='#t'/></svg>",
       "a.svg:2: a template stamps itself"},
      {"a.svg", svg + "<g id='u'><use href='#u'/></g></svg>", "a.svg:2: an element uses itself"},
      {"a.svg", "<svg viewBox='0 0 4 99999'/>", "a.svg:1: a side must"},
      {"a.svg", "<svg viewBox='0 0 1e300 1e300'/>", "a.svg:1: \"viewBox\" takes"},
      {"a.svg", svg + repeated("<g>", 100'000) + repeated("</g>", 100'000) + "</svg>",
       "a.svg:2: nested too deeply"},
      {"a.svg",
       svg + "<defs><g id='t'><stamp of='t' x='{x}{x}'/></g></defs><stamp of='t' x='1'/></svg>",
       "a.svg:2: it asks for too many copies"},
      {"a.sheet.svg", "<svg data-texture='../a.png'><svg id='a' viewBox='0 0 4 4'/></svg>",
       "a.sheet.svg:1: \"data-texture\" takes"},
      {"z.sheet.svg", "<svg>\n<svg id='wall' viewBox='0 0 4 4'/></svg>",
       "z.sheet.svg:2: ui/kit.plist has a frame wall.png too"},
      {"shared/art/z.svg", "<svg><defs>\n<g id='dot'/></defs></svg>",
       "shared/art/z.svg:2: the id \"dot\" is taken by shared/art/shapes.svg:3"},
      {"a.layout.json", panel + "{ oops } ] }", "a.layout.json:2: "},
      {"a.layout.json", panel + R"({ "tag": 1, "tag": 2 } ] })",
       "a.layout.json:2: \"tag\" is given"},
      {"a.layout.json", panel + R"({ "type": "text", "txet": "" } ] })",
       "a.layout.json:2: \"txet\""},
      {"a.layout.json", panel + R"({ "type": "image", "image": "no.png" } ] })",
       "a.layout.json:2: no source gives \"no.png\""},
      {"a.layout.json", panel + R"({ "style": "no" } ] })", "a.layout.json:2: there is no style"},
      {"a.layout.json", panel + R"({ "name": "{no}" } ] })", "a.layout.json:2: nothing fills {no}"},
      {"a.layout.json", R"({ "include": "shared/loop.json" })",
       "shared/loop.json:1: a style or a file starts from itself (for a.layout.json)"},
      {"a.layout.json", R"({ "include": "shared/grow.json", "with": { "a": 1 } })",
       "shared/grow.json:1: it asks for too many copies"},
      {"a.layout.json", panel + repeated(thousand, 3) + "{} } } } ] }",
       "a.layout.json:2: it asks for too many copies"},
      {"a.layout.json", panel + repeated("[", 100'000), "a.layout.json:2: nested too deeply"},
      {"a.layout.json", panel + "1e999 ] }", "a.layout.json:2: a number is out of range"},
      {"a.armature.json", "{ \"bones\": [\n{ \"name\": \"a\", \"parent\": \"no\" } ] }",
       "a.armature.json:2: "},
      {"a.particles.json", R"({ "frames": ["no.png"], "rate": 1, "life": 1 })",
       "a.particles.json:1: no source gives"},
  });
}

}  // namespace
