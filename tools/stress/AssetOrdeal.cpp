// Each kind of baked file, cut short or garbled, in the real game with pictures and sound.

#include <filesystem>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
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
  std::vector<std::string> kinds;
  Damage damage;
  int oneIn = 1;  // of the files of those kinds
};

// Makes the site's own assets: links to the sound files, and damaged copies of the others. Answers
// the names of those.
std::vector<std::string> damageAssets(Site& site, const Plan& plan) {
  const fs::path sound = fs::absolute(engine::assetRoot());
  const fs::path root = site.folder + "/assets";
  std::mt19937 random(site.seed);
  std::vector<std::string> damaged;
  for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(sound), {})) {
    if (!fs::is_regular_file(file)) continue;
    const fs::path copy = root / file.lexically_relative(sound);
    fs::create_directories(copy.parent_path());
    if (std::ranges::count(plan.kinds, file.extension().string()) == 0 ||
        random() % plan.oneIn != 0) {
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

// Levels only ever rise, whatever the monkey does.
void requireLevelsKept(const Snapshot& before) {
  const Snapshot after = takeSnapshot();
  for (const auto& [key, level] : before) {
    if (key.find("LV_") == key.npos || std::stoi(level) < 0) continue;
    require(std::stoi(after.at(key)) >= std::stoi(level), key + " is lost");
  }
}

void play(Site& site, const Plan& plan) {
  const std::vector<std::string> damaged = damageAssets(site, plan);
  setenv("SDL_AUDIODRIVER", "dummy", true);
  require(engine::audio::open(), "there is no sound");

  const Snapshot save = richSave(site.seed);
  Session session(site, save, {.framesPerPicture = FRAMES_PER_PICTURE, .allowsErrors = true});
  session.startUp();
  session.tour(MONKEY_SECONDS);
  engine::audio::close();

  const auto isNamed = [&](const std::string& file) { return session.complaints().mention(file); };
  require(!plan.damage.mustBeReported || damaged.empty() || plan.oneIn > 1 ||
              std::ranges::any_of(damaged, isNamed),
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
    if (form == Form::Short) continue;
    for (const std::string& kind : KINDS) add(kind.substr(1), {{kind}, damage});
  }
  return cases;
}

}  // namespace stress
