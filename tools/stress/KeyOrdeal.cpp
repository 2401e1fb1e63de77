// Keys of the save that are missing, of the wrong type or at extreme values.

#include <climits>

#include "data/SaveData.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

constexpr const char* VERSION_KEY = "dataVersion";

struct Damage {
  const char* name;
  std::optional<std::string> value;
  bool mustBeReported = false;
};

const Damage DAMAGES[] = {
    {"missing", std::nullopt, true},
    {"wrong-type", "\xff{}%s\n" + std::string(300, 'x'), true},
    {"highest", std::to_string(INT_MAX)},
    {"lowest", std::to_string(INT_MIN)},
    {"beyond-highest", std::to_string(LLONG_MAX), true},
    {"beyond-lowest", std::to_string(LLONG_MIN), true},
};

// A damage that must be reported names each checked key that it struck.
void play(Site& site, const Damage& damage, const std::vector<std::string>& keys, double seconds) {
  Snapshot save = richSave(site.seed);
  for (const std::string& key : keys) {
    damage.value ? void(save[key] = *damage.value) : void(save.erase(key));
  }
  site.figures["keys damaged"] += std::ssize(keys);

  Session session(site, save);
  SaveData::init();
  requireStored(save);
  for (const std::string& key : keys) {
    require(
        !damage.mustBeReported || !checkedKeys().contains(key) || session.complaints().mention(key),
        key + " is not reported");
  }

  session.startUp();
  session.tour(seconds);
  session.findWayOut();
}

// All at once but the version, which would make the rest a fresh install.
std::vector<std::string> allButVersion() {
  std::vector<std::string> keys = saveKeys();
  std::erase(keys, VERSION_KEY);
  return keys;
}

}  // namespace

// The long form damages each key alone as well, so that no other covers up for it.
Cases keyCases(Form form) {
  const double monkeySeconds = form == Form::Long ? 4 : 1;
  std::map<std::string, std::vector<std::string>> damaged{{"all", allButVersion()}};
  if (form == Form::Long) {
    for (const std::string& key : saveKeys()) damaged[key] = {key};
  }
  Cases cases;
  for (const Damage& damage : DAMAGES) {
    for (const auto& [name, keys] : damaged) {
      cases.push_back({fmt::format("{}-{}", damage.name, name),
                       [=](Site& site) { play(site, damage, keys, monkeySeconds); }});
    }
  }
  return cases;
}

}  // namespace stress
