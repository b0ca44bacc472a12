#include "platform/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "frontend/links.h"

namespace rebote {
namespace {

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
  if (!is_web_address(std::string(address))) return false;
  const std::optional<pid_t> child = start(opener_, std::string(address));
  if (child) running_.push_back(*child);
  return child.has_value();
}

// An opener that finds no browser fails at once; one that finds it may last as long as the browser does.
bool Browser::any_failed() {
  bool failed = false;
  std::erase_if(running_, [&](pid_t child) {
    const std::optional<bool> opened = outcome(child);
    failed |= opened == false;
    return opened.has_value();
  });
  return failed;
}

}  // namespace rebote
