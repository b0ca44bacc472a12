#include "platform/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "frontend/links.h"

namespace rebote {
namespace {

using namespace std::chrono_literals;

// An opener that finds no browser fails at once. One that finds it may last as long as the browser does.
constexpr auto kTimeToFail = 1s;

// Detached, so that the browser outlives the game and its terminal.
std::optional<pid_t> start(std::string program, std::string argument) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? std::optional(child) : std::nullopt;
}

// Whether it succeeded; nothing while it runs.
std::optional<bool> outcome(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, WNOHANG) == 0) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool Browser::open(std::string_view address) {
  std::erase_if(running_, [](pid_t child) { return outcome(child).has_value(); });
  if (!is_web_address(std::string(address))) return false;
  const std::optional<pid_t> child = start(opener_, std::string(address));
  if (!child) return false;

  const auto deadline = std::chrono::steady_clock::now() + kTimeToFail;
  while (std::chrono::steady_clock::now() < deadline) {
    if (const std::optional<bool> opened = outcome(*child)) return *opened;
    std::this_thread::sleep_for(10ms);
  }
  running_.push_back(*child);
  return true;
}

}  // namespace rebote
