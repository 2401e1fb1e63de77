// Layouts, armatures and particles: JSON that the engine's own parsers check.

#include <fmt/core.h>

#include "engine/anim/ArmatureData.h"
#include "engine/anim/ParticleData.h"
#include "engine/ui/LayoutLoader.h"
#include "tools/bake/json/Expand.h"
#include "tools/bake/kinds/Kinds.h"

namespace bake {
namespace {

// Under these keys a text names a picture, which may be a frame in a sheet or a file of its own.
const std::set<std::string> PICTURE_KEYS = {"image", "pressed", "disabled",
                                            "frame", "frames",  "thumb"};

// Checks that what a descriptor names exists, and notes the sheets that hold its frames.
struct References {
  const Context& context;
  std::set<std::string> sheets{};

  // Elements of a list keep the key and place of the list, so each name in "frames": ["a.png",
  // "b.png"] is checked as a picture. Members of an object bring their own key and the object's
  // origin.
  void walk(const JsonValue& value, const std::string& key, const std::string& place) {
    if (value.is_string()) check(value, key, place);
    if (value.is_array()) {
      for (const JsonValue& element : value) walk(element, key, place);
    }
    if (value.is_object()) {
      for (const auto& [name, member] : value.items()) walk(member, name, originOf(value));
    }
  }

  void check(const std::string& name, const std::string& key, const std::string& place) {
    // An empty name refers to nothing and passes.
    if (name.empty()) return;
    if (PICTURE_KEYS.contains(key)) checkPicture(name, place);
    // Without the extension the name is a prefix: "score_" is looked up as "score_0.png".
    if (key == "digits") checkPicture(name.ends_with(".png") ? name : name + "0.png", place);
    if (key == "file" || key == "sheets") checkFile(name, place);
    if (key == "sheets") sheets.insert(name);
  }

  void checkPicture(const std::string& name, const std::string& place) {
    // Frames come first, so a name that is both a frame and a file counts as the frame and brings
    // in its sheet.
    const auto frame = context.sheetOfFrame.find(name);
    if (frame == context.sheetOfFrame.end()) return checkFile(name, place);
    sheets.insert(frame->second);
  }

  void checkFile(const std::string& name, const std::string& place) const {
    if (!context.results.contains(name)) fail(place, fmt::format("no source gives \"{}\"", name));
  }
};

// All the work is done while planning, so the job is already finished when it is returned.
Job planDescriptor(const Source& source, const std::string& result, const Context& context,
                   const std::function<void(const engine::Json&)>& check) {
  const auto descriptor = std::make_shared<JsonValue>(expandJson(source, context.sharedJson));
  // The engine checks the expanded JSON while its origins are still there.
  check(engine::Json(descriptor, source.path()));
  References references{context};
  // The walk has to run before "sheets" is replaced, because it also collects the sheets that the
  // source lists itself. The set drops duplicates.
  references.walk(*descriptor, "", source.path());
  (*descriptor)["sheets"] = references.sheets;
  // Comes last, since the walk takes its places from the origins.
  removeOrigins(*descriptor);
  return Job::finished({{result, descriptor->dump()}});
}

}  // namespace

Job planLayout(const Source& source, const std::string& result, const Context& context) {
  return planDescriptor(source, result, context, engine::ui::checkLayout);
}

Job planArmature(const Source& source, const std::string& result, const Context& context) {
  return planDescriptor(source, result, context, engine::ArmatureData::parse);
}

Job planParticles(const Source& source, const std::string& result, const Context& context) {
  return planDescriptor(source, result, context, engine::ParticleData::parse);
}

}  // namespace bake
