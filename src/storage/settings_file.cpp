#include "storage/settings_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>
#include <utility>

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

// A problem with the line it is on, so that the player can be told them from the top; 0 for the whole file.
struct Problem {
  std::size_t line = 0;
  std::string text;
};
using Problems = std::vector<Problem>;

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
toml::table parse_good_lines(std::string text, const std::string& name, Problems& problems) {
  for (int bad_lines = 0; bad_lines < kMostBadLines; ++bad_lines) {
    try {
      return parse_toml(text, name);
    } catch (const SyntaxError& error) {
      problems.push_back({error.line, error.what()});
      strike_line(text, error.line);
    }
  }
  return {};
}

// A refused entry is noted, and the next one is read.
template <typename Read>
void read_entries(const Field& table, Problems& problems, Read read) {
  for (const auto& [key, value] : table.entries()) {
    try {
      if (!read(key, value)) value.refuse(fmt::format("unknown key '{}'", key));
    } catch (const ContentError& error) {
      problems.push_back({value.line(), error.what()});
    }
  }
}

void read_links(const Field& table, SettingsFile& result, Problems& problems) {
  read_entries(table, problems, [&](const std::string& key, const Field& address) {
    const std::optional<ClassId> button = find_class(key);
    if (!button || !kLinkButtons.contains(*button)) return false;
    result.settings.links.emplace(*button, address.text());
    return true;
  });
}

}  // namespace

SettingsFile read_settings(const std::filesystem::path& file) {
  SettingsFile result;
  Problems problems;
  std::string text;
  try {
    text = read_file(file, kLargestFile).value_or("");
  } catch (const std::system_error& error) {
    problems.push_back({0, fmt::format("{}: {}", file.string(), error.code().message())});
  }

  const toml::table document = parse_good_lines(text, file.string(), problems);
  read_entries(Field(document), problems, [&](const std::string& key, const Field& value) {
    if (key == "ad_unit") {
      result.settings.ad_unit = value.text();
    } else if (key == "links") {
      read_links(value, result, problems);
    } else {
      return false;
    }
    return true;
  });
  // Bad lines are found before unknown keys, but the player reads the file from the top.
  std::ranges::stable_sort(problems, {}, &Problem::line);
  for (Problem& problem : problems | std::views::take(kMostProblems)) {
    result.problems.push_back(std::move(problem.text));
  }
  return result;
}

}  // namespace rebote
