// Random play from every kind of save, with a way out sought at intervals.

#include "data/SaveData.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

constexpr int SHORT_FRAMES = 6'000;
constexpr int LONG_FRAMES = 34'000;
constexpr int LONG_ROUNDS = 5;
constexpr int LONGEST_STRETCH_SECONDS = 60;
constexpr int FRAMES_PER_PICTURE = 60;
// One stretch in so many starts on a result, which random play seldom reaches.
constexpr int RESULT_ONE_IN = 2;

using MakeSave = std::function<Snapshot(int seed)>;

std::map<std::string, MakeSave> saves() {
  std::map<std::string, MakeSave> all = {{"fresh", [](int) { return Snapshot(); }},
                                         {"veteran", [](int) { return veteranSave(); }},
                                         {"rich", richSave}};
  // Each version before the current one gets a save. bind_front fixes the version and leaves the
  // seed open, so all the makers share one signature.
  for (int version = 0; version < SaveData::CURRENT_VERSION; ++version) {
    all[fmt::format("version{}", version)] = std::bind_front(oldSave, version);
  }
  return all;
}

void play(Site& site, const MakeSave& makeSave, int frames, bool isDrawn) {
  // The save is made as an argument, thus before the session's constructor opens the site's store.
  Session session(site, makeSave(site.seed),
                  {.framesPerPicture = isDrawn ? FRAMES_PER_PICTURE : 0});
  session.driver().launch();
  // Must be a reference: playAnyToResult draws from the same generator, and a copy would repeat
  // its numbers.
  std::mt19937& random = session.driver().random();
  // Session::monkey adds to this figure, so frames spent on ways out and results come on top, and
  // the last stretch may run past the limit.
  while (site.figures["frames of the monkey"] < frames) {
    session.monkey(1 + random() % LONGEST_STRETCH_SECONDS);
    session.findWayOut();
    if (random() % RESULT_ONE_IN == 0) session.playAnyToResult();
  }
}

}  // namespace

Cases monkeyCases(Form form) {
  const bool isLong = form == Form::Long;
  Cases cases;
  for (int round = 0; round < (isLong ? LONG_ROUNDS : 1); ++round) {
    for (const auto& [name, makeSave] : saves()) {
      const bool isDrawn = isLong && round == 0;
      // Captures by copy, because the map from saves() is gone by the time the case runs.
      cases.push_back({fmt::format("{}-{}", name, round), [=](Site& site) {
                         play(site, makeSave, isLong ? LONG_FRAMES : SHORT_FRAMES, isDrawn);
                       }});
    }
  }
  return cases;
}

}  // namespace stress
