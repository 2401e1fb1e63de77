// Keys of the save that are missing, of the wrong type or at extreme values.

#include <climits>

#include "data/SaveData.h"
#include "tools/stress/Ordeals.h"
#include "tools/stress/Session.h"

namespace stress {
namespace {

constexpr const char* VERSION_KEY = "dataVersion";

// A batch takes every so-manieth key, so that keys which work together are damaged apart.
constexpr size_t LONG_BATCHES = 13;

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

void play(Site& site, const Damage& damage, const std::vector<std::string>& keys, double seconds) {
  Snapshot save = richSave(site.seed);
  for (const std::string& key : keys) {
    damage.value ? void(save[key] = *damage.value) : void(save.erase(key));
  }
  site.figures["keys damaged"] += std::ssize(keys);

  Session session(site, save);
  SaveData::init();
  requireStored(save);
  require(!damage.mustBeReported || session.complaints().mention("save"), "nothing was reported");

  session.startUp();
  session.tour(seconds);
  session.findWayOut();
}

std::vector<std::string> batchOf(size_t batch, size_t batches) {
  std::vector<std::string> keys;
  for (size_t index = batch; index < saveKeys().size(); index += batches) {
    if (saveKeys()[index] != VERSION_KEY) keys.push_back(saveKeys()[index]);
  }
  return keys;
}

}  // namespace

Cases keyCases(Form form) {
  const double monkeySeconds = form == Form::Long ? 4 : 1;
  std::map<std::string, std::vector<std::string>> batches{{"all", batchOf(0, 1)}};
  if (form == Form::Long) {
    batches["version"] = {VERSION_KEY};
    for (size_t batch = 0; batch < LONG_BATCHES; ++batch) {
      batches[fmt::format("{:02}", batch)] = batchOf(batch, LONG_BATCHES);
    }
  }
  Cases cases;
  for (const Damage& damage : DAMAGES) {
    for (const auto& [name, keys] : batches) {
      cases.push_back({fmt::format("{}-{}", damage.name, name),
                       [=](Site& site) { play(site, damage, keys, monkeySeconds); }});
    }
  }
  return cases;
}

}  // namespace stress
