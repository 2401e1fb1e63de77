// A disk that is full from the start, or fills up in play.

#include <sys/resource.h>

#include <csignal>

#include "engine/base/Store.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

namespace store = engine::store;

constexpr double PLAY_SECONDS = 30;
constexpr int MOST_ROOM_BYTES = 30'000;

// While it lives, no file can be written beyond this size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_roomy);
    const rlimit full{room, _roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }

 private:
  rlimit _roomy{};
};

void requireSaved(const Site& site, const Snapshot& expected) {
  const store::Opening opening = store::open(site.saveFolder());
  require(opening.outcome == store::Opening::Opened, opening.message);
  requireStored(expected);
  store::close();
}

// Rewrites a value until the write fails, and shows the next frame.
void failToSave(Session& session) {
  const std::string& key = saveKeys().front();
  while (!store::isFailing()) store::setString(key, store::getString(key));
  session.driver().step();
}

bool isToldOfFailure(Session& session) {
  return session.driver().query("visible path") == "true";
}

// The game plays on and tells the player, once, that it cannot save. Once there is room again,
// nothing is lost.
void fillAndClear(Site& site) {
  Session session(site, richSave(site.seed));
  session.startUp();
  {
    const FullDisk disk(site.seed % MOST_ROOM_BYTES);
    failToSave(session);
    require(isToldOfFailure(session), "the player is not told that the game cannot save");
    session.monkey(PLAY_SECONDS);
    failToSave(session);
    require(!isToldOfFailure(session), "the player is told twice that the game cannot save");
    session.findWayOut();
  }
  session.driver().run("background");
  requireSaved(site, takeSnapshot());
}

// What was saved before the disk filled up stays.
void fillForGood(Site& site) {
  Snapshot saved;
  {
    std::optional<FullDisk> disk;
    Session session(site, richSave(site.seed));
    session.startUp();
    session.monkey(PLAY_SECONDS);
    saved = takeSnapshot();
    disk.emplace(0);
    session.monkey(PLAY_SECONDS);
  }
  requireSaved(site, saved);
}

// The save opens or is refused with a reason, but is never taken for a damaged one.
void startOnFullDisk(Site& site) {
  const Snapshot save = richSave(site.seed);
  for (const Snapshot& before : {Snapshot(), save}) {
    for (const int room : {0, 1, 1000, 1024, 3000, site.seed % MOST_ROOM_BYTES}) {
      const FullDisk disk(room);
      const store::Opening opening = store::open(site.saveFolder());
      require(opening.outcome == store::Opening::Opened ||
                  (opening.outcome == store::Opening::Failed && !opening.message.empty()),
              opening.message);
      store::close();
    }
    requireSaved(site, before);
    store::open(site.saveFolder());
    install(save);
    store::close();
  }
}

}  // namespace

Cases diskCases(Form form) {
  Cases cases;
  for (int round = 0; round < (form == Form::Long ? 8 : 1); ++round) {
    cases.push_back({fmt::format("cleared-{}", round), fillAndClear});
    cases.push_back({fmt::format("for-good-{}", round), fillForGood});
    cases.push_back({fmt::format("from-the-start-{}", round), startOnFullDisk});
  }
  return cases;
}

}  // namespace stress
