// Play that keeps every thread busy, for the thread sanitizer to watch.

#include "core/MyKTPlay.h"
#include "data/Roster.h"
#include "engine/anim/Armature.h"
#include "engine/gfx/Texture.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

constexpr double MONKEY_SECONDS = 1;

// The ranking thread wakes by the real clock, so play goes on until it has been seen to.
void playThroughRequest(Site& site, Session& session) {
  MyKTPlay& ranking = *MyKTPlay::_instance;
  ranking.submitNickname("忍者");
  ranking.submitScore(1);
  for (const bool isSending : {true, false}) {
    while (ranking.sending != isSending) {
      session.monkey(MONKEY_SECONDS);
      ranking.resetAll();
    }
  }
  ++site.figures["ranking requests"];
}

// The main thread, meanwhile, loads the same files.
void startUpWhileLoading(Site& site, Session& session) {
  int jobs = 0;
  for (int hero = 0; hero < HERO_COUNT; ++hero) {
    const auto done = [&] { --jobs; };
    engine::Armature::addFileInBackground(fmt::format("hero/ninjia_{:02}.ExportJson", hero), done);
    engine::Texture::loadInBackground("tipinfo.jpg", done);
    jobs += 2;
  }
  site.figures["files loaded in the background"] += jobs;
  session.startUp();
  while (jobs > 0) session.driver().step();
}

void play(Site& site) {
  Session session(site, richSave(site.seed));
  startUpWhileLoading(site, session);
  playThroughRequest(site, session);
  session.tour(MONKEY_SECONDS);
}

}  // namespace

Cases threadCases(Form form) {
  Cases cases;
  for (int round = 0; round < (form == Form::Long ? 6 : 1); ++round) {
    cases.push_back({fmt::format("tour-{}", round), play});
  }
  return cases;
}

}  // namespace stress
