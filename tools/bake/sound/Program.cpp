/*
 * Runs a program whose input, messages and product are files in memory, handed over as descriptors
 * 0 to 3. The child is spawned, then given its limits, then waited for; only after that are its
 * files read back.
 */
#include "tools/bake/sound/Program.h"

#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "engine/base/Files.h"

namespace bake {
namespace {

constexpr int PRODUCT_DESCRIPTOR = 3;
// A second of 44,100 frames, 2 channels and 4 bytes a sample takes 352,800 bytes, so this is about
// 283 seconds.
constexpr rlim_t LARGEST_FILE = 100'000'000;  // bytes: nearly five minutes of sound
constexpr rlim_t MOST_CPU_SECONDS = 60;

// A file without a name, so that nothing is left behind.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes = {}) {
    // pwrite leaves the file position at 0, where the child starts to read. A failed memfd_create
    // ends up here too, even without bytes to write, since a bad descriptor gives -1.
    if (pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) {
      throw std::system_error(errno, std::generic_category(), "cannot make a scratch file");
    }
  }
  ~MemoryFile() { close(descriptor); }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  // Opening the path anew reads from the start, wherever the child's writing has left the
  // position.
  std::string read() const { return engine::readAsset("/dev/fd/" + std::to_string(descriptor)); }

  const int descriptor = memfd_create("bake", MFD_CLOEXEC);
};

pid_t spawn(std::vector<std::string>& words, int input, int messages, int product) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&files, messages, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&files, messages, STDERR_FILENO);
  // The product goes last: descriptor 3 may be the input or messages file itself, which has to be
  // copied before it is overwritten.
  posix_spawn_file_actions_adddup2(&files, product, PRODUCT_DESCRIPTOR);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error instead of setting errno.
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + words[0]);
  return child;
}

// A source can ask for hours of sound in a few characters.
void confine(pid_t child) {
  const auto limit = [child](auto resource, rlim_t most) {
    // The hard limit equals the soft one. Going over the file size or the CPU time ends the child
    // with a signal, which runProgram reports.
    const rlimit both{most, most};
    prlimit(child, resource, &both, nullptr);
  };
  limit(RLIMIT_CORE, 0);
  limit(RLIMIT_FSIZE, LARGEST_FILE);
  limit(RLIMIT_CPU, MOST_CPU_SECONDS);
}

}  // namespace

std::string Outcome::firstMessage() const {
  return messages.substr(0, messages.find('\n'));
}

const std::string& Outcome::requireProduct() const {
  if (!hasSucceeded) throw std::runtime_error(firstMessage());
  return product;
}

Outcome runProgram(std::vector<std::string> words, std::string_view input) {
  const MemoryFile inputFile(input), messages, product;
  const pid_t child = spawn(words, inputFile.descriptor, messages.descriptor, product.descriptor);
  confine(child);
  // Starts as a failure, so that a wait that fails does not pass for success.
  int status = -1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return {false, "", words[0] + " was stopped: is the sound too long?"};
  return {status == 0, product.read(), messages.read()};
}

}  // namespace bake
