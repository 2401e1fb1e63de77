#pragma once

#include <string>
#include <string_view>

#include "tools/bake/Job.h"

namespace bake {

// Plans the job that turns a source into the file `result`. It runs on any thread, and rejects a
// bad source by throwing; so may the job.
using Planner = Job(const Source& source, const std::string& result, const Context& context);

// Art is planned first, so that the other sources can check the frames that they name.
enum class Stage { Art, Rest };

// Hashes of the code that makes each family of products. The build writes them (CMakeLists.txt).
extern const char ART_VERSION[];
extern const char COURSE_VERSION[];
extern const char SOUND_VERSION[];

// One kind of source. To add one, write its planner in a file of this folder and list it in
// Kinds.cpp.
struct Kind {
  std::string_view suffix;
  std::string_view resultExtension;
  Stage stage;
  Planner* plan;
  const char* version = "";  // none for a `Job::finished`, whose inputs are its products

  std::string resultOf(std::string_view sourcePath) const;
};

// Throws when the suffix is of no kind.
const Kind& kindOf(std::string_view sourcePath);

Planner planArmature;
Planner planChunk;
Planner planCopy;
Planner planLayout;
Planner planParticles;
Planner planPicture;
Planner planRecipe;
Planner planScore;
Planner planSheet;
Planner planTiles;

}  // namespace bake
