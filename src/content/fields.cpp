/*
 * Wraps nodes of a parsed TOML tree in checks of type and range, and turns each failure into a
 * `ContentError` that starts with file and line. The readers all end in `refuse`, which throws, so
 * whatever they return has passed its check. Fields only point into the tree, so the parsed tables
 * have to be kept for as long as any `Field`, or map of them, is in use.
 */
#include "content/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace rebote {

std::string Field::place(int lines_down) const {
  const toml::source_region& source = node_->source();
  // A text on one line begins on the line of its key, not below it.
  const std::size_t line = source.begin.line + (source.end.line > source.begin.line ? lines_down : 0);
  return fmt::format("{}:{}", source.path ? *source.path : "", line);
}

void Field::refuse(std::string_view reason, int lines_down) const {
  throw ContentError(fmt::format("{}: {}", place(lines_down), reason));
}

bool Field::flag() const {
  if (!node_->is_boolean()) refuse("expected true or false");
  return node_->as_boolean()->get();
}

int Field::integer(int least, int most) const {
  // Null for anything but a TOML integer, so 3.0 is refused. The bounds are ints, which makes the
  // narrowing below lossless.
  const auto* value = node_->as_integer();
  if (!value || value->get() < least || value->get() > most) {
    refuse(fmt::format("expected a whole number from {} to {}", least, most));
  }
  return static_cast<int>(value->get());
}

double Field::number(double least, double most) const {
  // Takes integers as well, so an author may write 4 for 4.0.
  const std::optional<double> value = node_->is_number() ? node_->value<double>() : std::nullopt;
  // Written so that "nan" fails it too.
  if (!(value && *value >= least && *value <= most)) {
    refuse(fmt::format("expected a number from {} to {}", least, most));
  }
  return *value;
}

std::vector<double> Field::numbers(std::size_t count, double least, double most) const {
  std::vector<double> values;
  // Items are checked before they are counted, so a bad one is reported at its own line rather
  // than as a wrong count.
  for (const Field& item : list()) values.push_back(item.number(least, most));
  if (values.size() != count) refuse(fmt::format("expected {} numbers", count));
  return values;
}

// The reference is to the string inside the tree, not to a copy.
const std::string& Field::text() const {
  if (!node_->is_string()) refuse("expected a text in quotes");
  return node_->as_string()->get();
}

std::vector<Field> Field::list() const {
  // Lets an author leave out the brackets around a single item; a lone table passes this way too.
  if (!node_->is_array()) return {*this};
  std::vector<Field> items;
  for (const toml::node& item : *node_->as_array()) items.emplace_back(item);
  return items;
}

const toml::table& Field::table() const {
  if (!node_->is_table()) refuse("expected a table");
  return *node_->as_table();
}

// A missing key gives nothing, but a value that is not a table is refused.
std::optional<Field> Field::find(std::string_view key) const {
  const toml::node* value = table().get(key);
  return value ? std::optional(Field(*value)) : std::nullopt;
}

Field Field::at(std::string_view key) const {
  const std::optional<Field> value = find(key);
  // `refuse` does not return, so the value is there to be dereferenced below.
  if (!value) refuse(fmt::format("'{}' is missing", key));
  return *value;
}

std::vector<Field> Field::list_at(std::string_view key) const {
  const std::optional<Field> value = find(key);
  return value ? value->list() : std::vector<Field>();
}

std::vector<std::pair<std::string, Field>> Field::entries() const {
  std::vector<std::pair<std::string, Field>> all;
  // The library keeps a table sorted by key, so entries come in that order and not as written in
  // the file.
  for (const auto& [key, value] : table()) all.emplace_back(key.str(), Field(value));
  return all;
}

std::vector<std::pair<std::string, Field>> Field::entries_at(std::string_view key) const {
  const std::optional<Field> value = find(key);
  return value ? value->entries() : decltype(entries())();
}

void Field::allow_keys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : table()) {
    if (std::ranges::find(keys, key.str()) == keys.end()) {
      // Refused through the value, so that the message gives the line of the unknown entry and not
      // that of the table around it.
      Field(value).refuse(fmt::format("unknown key '{}'", key.str()));
    }
  }
}

FieldsByName gather(const std::vector<Field>& files, std::string_view section) {
  FieldsByName all;
  for (const Field& file : files) {
    for (const auto& [name, entry] : file.entries_at(section)) {
      // `emplace` leaves the first entry in place and reports failure, so the refusal points at
      // the later file.
      if (!all.emplace(name, entry).second) {
        entry.refuse(fmt::format("another file has a {} '{}'", section, name));
      }
    }
  }
  return all;
}

// The line is also kept as a number, so that a caller need not take it out of the message.
SyntaxError::SyntaxError(const std::string& file, std::size_t bad_line, std::string_view reason)
    : ContentError(fmt::format("{}:{}: {}", file, bad_line, reason)), line(bad_line) {}

toml::table parse_toml(std::string_view text, const std::string& file) {
  try {
    return toml::parse(text, file);
  } catch (const toml::parse_error& error) {
    // Translates the library's exception, so that callers need to catch only this program's own
    // errors.
    throw SyntaxError(file, error.source().begin.line, error.description());
  }
}

toml::table parse_toml_file(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::string text(error ? 0 : size, '\0');
  // Reading fewer bytes than the size promised counts as a failure. An empty file passes, as a
  // read of zero bytes succeeds.
  if (error || !std::ifstream(file).read(text.data(), std::ssize(text))) {
    throw ContentError(fmt::format("{}: the file cannot be read", file.string()));
  }
  return parse_toml(text, file.string());
}

std::vector<std::filesystem::path> toml_files_in(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // If the folder cannot be opened, the iterator starts at its end and the loop does nothing; the
  // error is thrown below.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  }
  if (error) throw ContentError(fmt::format("{}: {}", folder.string(), error.message()));
  // A directory is listed in no particular order. Sorting gives the sprites from the sheets the
  // same numbers on every machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace rebote
