// Each kind of baked file, cut short or garbled, in the real game and in the gold-catching
// template, with pictures and sound.

#include <filesystem>
#include <fstream>

#include "EffSprite/ShaderColor.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "host/gold-catcher/GoldCatcher.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

namespace fs = std::filesystem;

constexpr double MONKEY_SECONDS = 1;
constexpr int FRAMES_PER_PICTURE = 600;
constexpr int BYTES_PER_FLAW = 200;

const std::vector<std::string> KINDS = {".png",        ".jpg", ".plist", ".json",
                                        ".ExportJson", ".tmx", ".tsx",   ".ogg"};
const std::vector<std::string> TEMPLATE_KINDS = {".csb", ".mp3", ".vsh", ".fsh"};

// Through the menu and a round to the result, and on: to the next round, or to the menu where
// the result has only its close button. A misprinted result may hold its place.
constexpr std::string_view TEMPLATE_ROUND = R"(
  launch
  until MenuScene
  wait 1
  tapif 51
  until GameScene
  wait 102
  key enter
  wait 1
)";
// A second round, paused, and played on by the key, as a misprinted layout may have moved the
// button off the screen.
constexpr std::string_view TEMPLATE_PAUSE = R"(
  tapif 51
  wait 3
  tapif pause
  wait 1
  key enter
)";
constexpr const char* HUED_PICTURE = "shader/ScratchB.png";

void truncate(std::string& bytes, std::mt19937& random) {
  bytes.resize(random() % (bytes.size() / 2));
}

void garble(std::string& bytes, std::mt19937& random) {
  bytes.front() = '?';
  for (size_t left = bytes.size() / BYTES_PER_FLAW; left > 0; --left) {
    bytes[random() % bytes.size()] = static_cast<char>(random());
  }
}

// A text stays well-formed, so its wrong numbers and names get past the parser, into the game.
void misprint(std::string& bytes, std::mt19937& random) {
  for (char& byte : bytes) {
    if (byte >= '0' && byte <= '9' && random() % 20 == 0)
      byte = static_cast<char>('1' + random() % 9);
  }
}

struct Damage {
  const char* name;
  void (*apply)(std::string& bytes, std::mt19937& random);
  bool mustBeReported;
};

constexpr Damage TRUNCATED{"truncated", truncate, true};
constexpr Damage GARBLED{"garbled", garble, true};
constexpr Damage MISPRINTED{"misprinted", misprint, false};

struct Plan {
  std::vector<std::string> endings;  // of the files' paths: kinds, or whole names
  Damage damage;
  int oneIn = 1;  // of the files with those endings
  bool isTemplate = false;
};

bool isAimedAt(const Plan& plan, const fs::path& file) {
  return std::ranges::any_of(
      plan.endings, [&](const std::string& ending) { return file.native().ends_with(ending); });
}

// In the order of their names, so that a seed damages the same ones.
std::set<fs::path> filesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

// Those of the template's kinds, by their asset paths.
std::vector<std::string> templateFiles() {
  const fs::path root = fs::absolute(engine::assetRoot());
  std::vector<std::string> files;
  for (const fs::path& file : filesBelow(root)) {
    if (isAimedAt({TEMPLATE_KINDS}, file)) files.push_back(file.lexically_relative(root));
  }
  return files;
}

// Makes the site's own assets: links to the intact files, and damaged copies of the others.
// Answers the names of those.
std::vector<std::string> damageAssets(Site& site, const Plan& plan) {
  const fs::path intact = fs::absolute(engine::assetRoot());
  const fs::path root = site.folder + "/assets";
  std::mt19937 random(site.seed);
  std::vector<std::string> damaged;
  for (const fs::path& file : filesBelow(intact)) {
    const fs::path copy = root / file.lexically_relative(intact);
    fs::create_directories(copy.parent_path());
    if (!isAimedAt(plan, file) || random() % plan.oneIn != 0) {
      fs::create_symlink(file, copy);
      continue;
    }
    std::string bytes = engine::readAsset(file.string());
    plan.damage.apply(bytes, random);
    std::ofstream(copy, std::ios::binary) << bytes;
    damaged.push_back(file.filename());
  }
  engine::setAssetRoot(root);
  site.figures["files damaged"] += std::ssize(damaged);
  return damaged;
}

// Where only some of a kind are damaged, play may not meet them. An mp3 that is cut short is a
// shorter sound.
bool mustBeNamed(const Plan& plan, const std::vector<std::string>& damaged) {
  const auto isShortSound = [&](const std::string& file) {
    return plan.damage.apply == truncate && file.ends_with(".mp3");
  };
  return plan.damage.mustBeReported && plan.oneIn == 1 &&
         !std::ranges::all_of(damaged, isShortSound);
}

// Levels only ever rise, whatever the monkey does.
void requireLevelsKept(const Snapshot& before) {
  const Snapshot after = takeSnapshot();
  for (const auto& [key, level] : before) {
    if (key.find("LV_") == key.npos || std::stoi(level) < 0) continue;
    require(std::stoi(after.at(key)) >= std::stoi(level), key + " is lost");
  }
}

// The runner, from a rich save, on its tour. Answers what it complained of.
const Complaints& playRunner(Session& session) {
  session.startUp();
  session.tour(MONKEY_SECONDS);
  return session.complaints();
}

// Each of the template's effects once: a round may catch no magnet, and so never play one.
void playTemplateEffects() {
  for (const auto& entry : fs::directory_iterator(fs::path(engine::assetRoot()) / "Sound")) {
    const fs::path& file = entry.path();
    if (file.extension() == ".mp3") engine::audio::playEffect("Sound/" + file.filename().string());
  }
}

// Unless a misprinted result still stands.
void pauseTheNextRound(drive::Driver& driver) {
  const std::string scene = driver.query("scene");
  const bool isPlayingOn = scene == "GameScene" && driver.query("visible EndUI") == "false";
  if (scene == "MenuScene" || isPlayingOn) driver.run(TEMPLATE_PAUSE);
}

// The template, on its tour, with its hue shader on stage and each of its effects played.
const Complaints& playTemplate(Session& session) {
  session.driver().run(TEMPLATE_ROUND);
  pauseTheNextRound(session.driver());
  if (auto* sprite = legacy::ShaderColor::create(HUED_PICTURE, true)) {
    engine::Director::get().getRunningScene()->addChild(sprite);
    session.driver().draw();
  }
  playTemplateEffects();
  session.monkey(MONKEY_SECONDS);
  return session.complaints();
}

void play(Site& site, const Plan& plan) {
  const std::vector<std::string> damaged = damageAssets(site, plan);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  require(engine::audio::open(), "there is no sound");

  const Snapshot save = plan.isTemplate ? Snapshot() : richSave(site.seed);
  Session session(site, save,
                  {.framesPerPicture = FRAMES_PER_PICTURE,
                   .allowsErrors = true,
                   .application = plan.isTemplate ? host::GoldCatcher::start : nullptr});
  const Complaints& complaints = plan.isTemplate ? playTemplate(session) : playRunner(session);
  engine::audio::close();

  const auto isNamed = [&](const std::string& file) { return complaints.mention(file); };
  require(!mustBeNamed(plan, damaged) || std::ranges::any_of(damaged, isNamed),
          "no message names a damaged file");
  requireLevelsKept(save);
}

}  // namespace

Cases assetCases(Form form) {
  Cases cases;
  const auto add = [&](const std::string& name, const Plan& plan) {
    cases.push_back(
        {fmt::format("{}-{}", plan.damage.name, name), [plan](Site& site) { play(site, plan); }});
  };
  for (const Damage& damage : {TRUNCATED, GARBLED, MISPRINTED}) {
    // Where some files are sound, the game comes far enough to meet the others in more places.
    for (int round = 0; round < (form == Form::Long ? 6 : 1); ++round) {
      add(fmt::format("some-{}", round), {KINDS, damage, 3 + 2 * round});
    }
    add("template", {TEMPLATE_KINDS, damage, 1, true});
    if (form == Form::Short) continue;
    for (const std::string& kind : KINDS) add(kind.substr(1), {{kind}, damage});
    // One that holds the way out hides the others, so each is also damaged alone.
    for (const std::string& file : templateFiles()) {
      add("template-" + file, {{file}, damage, 1, true});
    }
  }
  return cases;
}

}  // namespace stress
