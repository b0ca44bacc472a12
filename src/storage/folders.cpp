#include "storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace rebote {
namespace {

namespace fs = std::filesystem;

// A relative path counts as unset: the progress must not depend on where the game was started.
std::optional<fs::path> folder_named_by(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || fs::path(value).is_relative()) return std::nullopt;
  return value;
}

fs::path home() {
  if (const std::optional<fs::path> folder = folder_named_by("HOME")) return *folder;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

fs::path own_folder(const char* variable, const char* under_home) {
  return folder_named_by(variable).value_or(home() / under_home) / "rebote";
}

}  // namespace

fs::path save_folder() { return own_folder("XDG_DATA_HOME", ".local/share"); }

fs::path settings_path() { return own_folder("XDG_CONFIG_HOME", ".config") / kSettingsFileName; }

std::string shown_path(const fs::path& path) {
  // As long as the usual settings path and a little more, so that it fits its line on the controls screen.
  constexpr std::size_t kLongest = 36;
  constexpr std::string_view kCut = "...";
  std::string shown = path.string();
  const std::string own = home().string();
  if (own != "/" && shown.starts_with(own + "/")) shown = std::string(1, '~').append(shown, own.size());
  if (shown.size() > kLongest) {
    shown.erase(0, shown.size() - (kLongest - kCut.size()));
    shown.insert(0, kCut);
  }
  return shown;
}

}  // namespace rebote
