// Checked access to TOML values: whatever is wrong is refused with file, line and reason.
#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/content_error.h"

namespace rebote {

// One value of a parsed file. It is a view: the table must outlive it.
class Field {
 public:
  explicit Field(const toml::node& node) : node_(&node) {}

  // "FILE:LINE". `lines_down` points into a text of several lines.
  std::string place(int lines_down = 0) const;
  std::size_t line() const { return node_->source().begin.line; }
  [[noreturn]] void refuse(std::string_view reason, int lines_down = 0) const;

  bool is_text() const { return node_->is_string(); }
  bool flag() const;
  int integer(int least, int most) const;
  double number(double least, double most) const;
  std::vector<double> numbers(std::size_t count, double least, double most) const;
  const std::string& text() const;
  // A single value counts as a list of one.
  std::vector<Field> list() const;

  // The rest take the value as a table.
  std::optional<Field> find(std::string_view key) const;
  Field at(std::string_view key) const;
  // Empty where the key is missing.
  std::vector<Field> list_at(std::string_view key) const;
  std::vector<std::pair<std::string, Field>> entries() const;
  std::vector<std::pair<std::string, Field>> entries_at(std::string_view key) const;
  // Refuses every other key, so that a misspelt one is not silently ignored.
  void allow_keys(std::initializer_list<std::string_view> keys) const;

 private:
  const toml::table& table() const;

  const toml::node* node_;
};

using FieldsByName = std::map<std::string, Field, std::less<>>;

// The entries of one section, from all the files together.
FieldsByName gather(const std::vector<Field>& files, std::string_view section);

struct SyntaxError : ContentError {
  SyntaxError(const std::string& file, std::size_t bad_line, std::string_view reason);

  std::size_t line;
};

// Throws SyntaxError. `file` is the name that refusals give.
toml::table parse_toml(std::string_view text, const std::string& file);
// Likewise, and ContentError where the file cannot be read.
toml::table parse_toml_file(const std::filesystem::path& file);

// The .toml files directly in a folder, by name.
std::vector<std::filesystem::path> toml_files_in(const std::filesystem::path& folder);

}  // namespace rebote
