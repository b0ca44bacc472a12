// Any settings file is read without harm: each problem names its line, and only known buttons get links.

#include <regex>

#include "catalog/classes.h"
#include "drive/temporary_folder.h"
#include "fuzz.h"
#include "storage/settings_file.h"

namespace rebote {
namespace {

// One path for the whole run. The folder is a static too, because it has to outlive every use of
// the path.
const std::filesystem::path& file() {
  static const TemporaryFolder folder;
  static const std::filesystem::path path = folder.path() / "settings.toml";
  return path;
}

}  // namespace
}  // namespace rebote

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  rebote::fuzz::plant_seeds(
      *argc, *argv,
      {"ad_unit = 'unit'\n\n[links]\nM_01 = \"https://a\" # one\n\nYT_05 = 'http://b'\n",
       "[links]\nM_01 = ''\nM_02 = ''\nYT_05 = ''\n"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rebote;
  // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
  // before read_settings opens the file.
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << fuzz::text_of(data, size);
  const auto [settings, problems] = read_settings(file());
  // A line number counts from 1, so "settings.toml:0: " does not pass, and some words must follow
  // it. A file without problems skips the loop.
  static const std::regex placed("settings\\.toml:[1-9][0-9]*: .+");
  for (const std::string& problem : problems) {
    fuzz::require(std::regex_search(problem, placed), "a problem without its line: " + problem);
  }
  for (const auto& link : settings.links) {
    fuzz::require(kLinkButtons.contains(link.first), "a link for a button that has none");
  }
  return 0;
}
