/*
 * Turns a folder of sources into results, in two stages that each spread their work over all
 * processors. Baker::run() loads the shared art and data, makes a task of every other source,
 * bakes the art, records which sheet holds which frame, and only then bakes the rest, which can
 * look frames up. Faults are gathered in one report instead of ending the bake, but a later step
 * starts only while there are none. The ledger remembers a fingerprint for each source, so
 * unchanged ones are not made again.
 */
#include "tools/bake/Baker.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/base/Files.h"
#include "tools/bake/Ledger.h"
#include "tools/bake/json/JsonLibrary.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/svg/SvgLibrary.h"

namespace bake {
namespace {

// One source on its way through a bake.
struct Task {
  std::string source;
  const Kind* kind;
  std::string result;
  // Filled in by bakeIfChanged() and read by catalogueFrames() once the art stage is over.
  std::vector<FrameName> frames{};
};

// Workers take the next free index until none is left, and the jthreads join when the vector is
// destroyed, so all work is done on return. `work` must not throw, since an exception that leaves
// a thread ends the program. At least one worker is started because hardware_concurrency() may be
// 0.
void forEachInParallel(std::vector<Task>& tasks, const std::function<void(Task&)>& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t i = next++; i < tasks.size(); i = next++) work(tasks[i]);
    });
  }
}

// One bake of one folder.
class Baker {
 public:
  Baker(const std::string& sourceFolder, const std::string& outputFolder)
      : _context{sourceFolder, outputFolder, _sharedArt, _sharedJson}, _ledger(outputFolder) {}

  Report run() {
    attempt("shared", [this] { loadShared(); });
    listTasks();
    if (isSound()) runStage(Stage::Art);
    if (isSound()) catalogueFrames();
    if (isSound()) runStage(Stage::Rest);
    // Only after a bake without errors: a source that could not be listed has no task, and its
    // results would be taken for stale.
    if (isSound()) attempt(_context.outputFolder, [this] { removeStaleResults(); });
    // Runs after errors too, so that what was baked before them is still recorded.
    attempt(_context.outputFolder, [this] { _ledger.save(); });
    return _report;
  }

 private:
  bool isSound() const { return _report.errors.empty(); }

  void attempt(const std::string& subject, const std::function<void()>& step) {
    try {
      step();
    } catch (const engine::FormatError& error) {
      // The fault may lie in a shared file, and show only with this source.
      const std::string message = error.what();
      // A fault in shared/x.json met while baking a.chunk reads "shared/x.json:2: ... (for
      // a.chunk)"; one in a.chunk itself is left as it is.
      note(_report.errors,
           message.starts_with(subject) ? message : fmt::format("{} (for {})", message, subject));
    } catch (const std::exception& error) {
      note(_report.errors, fmt::format("{}: {}", subject, error.what()));
    }
  }

  // Called from several workers at once, hence the lock. The set sorts the lines and drops
  // repeats, so their order does not depend on which thread was first.
  void note(std::set<std::string>& list, std::string line) {
    const std::lock_guard lock(_reportMutex);
    list.insert(std::move(line));
  }

  void loadShared() {
    for (const std::string& path : listFiles(_context.sourceFolder, "shared")) {
      if (path.ends_with(".svg")) _sharedArt.add(Source::read(_context.sourceFolder, path));
      if (path.ends_with(".json")) _sharedJson.add(Source::read(_context.sourceFolder, path));
    }
  }

  void listTasks() {
    for (const std::string& path : listFiles(_context.sourceFolder)) {
      if (!path.starts_with("shared/")) attempt(path, [&] { addTask(path); });
    }
  }

  void addTask(const std::string& path) {
    const Kind& kind = kindOf(path);
    const std::string result = kind.resultOf(path);
    // The first source to claim a result keeps it; the second is reported and gets no task, so two
    // threads never write the same file.
    if (!_context.results.insert(result).second) fail(path, "another source gives " + result);
    _tasks.push_back({path, &kind, result});
  }

  void runStage(Stage stage) {
    forEachInParallel(_tasks, [&](Task& task) {
      if (task.kind->stage == stage) attempt(task.source, [&] { bakeIfChanged(task); });
    });
  }

  void bakeIfChanged(Task& task) {
    const Source source = Source::read(_context.sourceFolder, task.source);
    // Planned even when nothing changed, because the catalogue needs the frames of every sheet.
    // Only the costly make() is skipped.
    const Job job = task.kind->plan(source, task.result, _context);
    task.frames = job.frames;
    // Includes the kind's version, so raising it bakes all sources of that kind again.
    const uint64_t fingerprint = std::hash<std::string>()(job.inputs + task.kind->version);
    if (_ledger.isCurrent(task.source, fingerprint)) return;
    // make() runs before store() is entered, so if it throws, the ledger keeps its old entry and
    // the source is tried again next time.
    _ledger.store(task.source, fingerprint, job.make());
    note(_report.baked, task.source);
  }

  void catalogueFrames() {
    for (const Task& task : _tasks) {
      for (const auto& [name, place] : task.frames) {
        // emplace() leaves the first sheet in place, and the later one is reported. This runs on
        // one thread between the stages.
        const auto [known, isNew] = _context.sheetOfFrame.emplace(name, task.result);
        if (isNew) continue;
        note(_report.errors, fmt::format("{}: {} has a frame {} too", place, known->second, name));
      }
    }
  }

  void removeStaleResults() {
    std::set<std::string> sources;
    for (const Task& task : _tasks) sources.insert(task.source);
    _ledger.keepOnly(sources);
  }

  // The shared libraries must stay declared above _context, which is initialised from them.
  SvgLibrary _sharedArt;
  JsonLibrary _sharedJson;
  Context _context;
  Ledger _ledger;
  std::vector<Task> _tasks;
  Report _report;
  std::mutex _reportMutex;
};

}  // namespace

Report bakeFolder(const std::string& sourceFolder, const std::string& outputFolder) {
  return Baker(sourceFolder, outputFolder).run();
}

}  // namespace bake
