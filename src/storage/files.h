// Whole files, read and written with every step checked. All of it throws std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rebote {

// Nothing where there is no such file. Refuses what is not a plain file, or has more bytes than `largest`.
std::optional<std::string> read_file(const std::filesystem::path& file, std::size_t largest);

// The bytes are on the disk when it returns. If it fails, no file is left.
void write_file(const std::filesystem::path& file, std::string_view bytes);

// An open file or folder.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags);
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  int get() const { return number_; }
  // Waits until no other process holds the lock, and keeps it until closed.
  void lock() const;
  // Brings a file's bytes, or a folder's names, to the disk.
  void sync() const;
  // Some file systems report a failed write only now.
  void close();

 private:
  int number_;
};

}  // namespace rebote
