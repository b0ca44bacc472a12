#include "storage/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "catalog/classes.h"
#include "catalog/names.h"
#include "content/fields.h"
#include "storage/files.h"

namespace rebote {
namespace {

constexpr std::size_t kLargestFile = 32 << 10;
constexpr int kMostBadLines = 100;
// As many as a dialog can show.
constexpr std::size_t kMostProblems = 3;

// Empties that line, counted from 1, or else the last one before it that holds anything.
void strike_line(std::string& text, std::size_t line) {
  std::size_t end = text.find('\n');
  while (line-- > 1 && end != std::string::npos) end = text.find('\n', end + 1);
  const std::size_t last = text.find_last_not_of('\n', end);
  if (last == std::string::npos) return;
  const std::size_t first = text.rfind('\n', last) + 1;
  text.erase(first, last + 1 - first);
}

// Each line that does not parse is left out, so that one slip does not cost all the settings.
toml::table parse_good_lines(std::string text, const std::string& name, std::vector<std::string>& problems) {
  for (int bad_lines = 0; bad_lines < kMostBadLines; ++bad_lines) {
    try {
      return parse_toml(text, name);
    } catch (const SyntaxError& error) {
      problems.emplace_back(error.what());
      strike_line(text, error.line);
    }
  }
  return {};
}

// A refused entry is noted, and the next one is read.
template <typename Read>
void read_entries(const Field& table, std::vector<std::string>& problems, Read read) {
  for (const auto& [key, value] : table.entries()) {
    try {
      if (!read(key, value)) value.refuse(fmt::format("unknown key '{}'", key));
    } catch (const ContentError& error) {
      problems.emplace_back(error.what());
    }
  }
}

void read_links(const Field& table, SettingsFile& result) {
  read_entries(table, result.problems, [&](const std::string& key, const Field& address) {
    const std::optional<ClassId> button = find_class(key);
    if (!button || !kLinkButtons.contains(*button)) return false;
    result.settings.links.emplace(*button, address.text());
    return true;
  });
}

// The line that a problem names, or 0 for one about the whole file.
std::size_t line_of(std::string_view problem, std::string_view file) {
  std::size_t line = 0;
  if (problem.starts_with(file) && problem.substr(file.size()).starts_with(':')) {
    const std::string_view rest = problem.substr(file.size() + 1);
    std::from_chars(rest.data(), rest.data() + rest.size(), line);
  }
  return line;
}

}  // namespace

SettingsFile read_settings(const std::filesystem::path& file) {
  SettingsFile result;
  std::string text;
  try {
    text = read_file(file, kLargestFile).value_or("");
  } catch (const std::system_error& error) {
    result.problems.push_back(fmt::format("{}: {}", file.string(), error.code().message()));
  }

  const toml::table document = parse_good_lines(text, file.string(), result.problems);
  read_entries(Field(document), result.problems, [&](const std::string& key, const Field& value) {
    if (key == "ad_unit") {
      result.settings.ad_unit = value.text();
    } else if (key == "links") {
      read_links(value, result);
    } else {
      return false;
    }
    return true;
  });
  // Bad lines are found before unknown keys, but the player reads the file from the top.
  std::ranges::stable_sort(result.problems, {},
                           [&](const std::string& problem) { return line_of(problem, file.string()); });
  result.problems.resize(std::min(result.problems.size(), kMostProblems));
  return result;
}

}  // namespace rebote
