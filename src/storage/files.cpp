#include "storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace rebote {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int error) { throw std::system_error(error, std::generic_category()); }

// Makes a system call, again if a signal cuts it short.
template <typename Call>
auto checked(Call call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) fail(errno);
  }
}

}  // namespace

Descriptor::Descriptor(const fs::path& path, int flags)
    : number_(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

Descriptor::~Descriptor() {
  if (number_ >= 0) ::close(number_);
}

void Descriptor::lock() const {
  // A file system that has no locks is no reason not to save.
  while (::flock(number_, LOCK_EX) != 0 && errno == EINTR) continue;
}

void Descriptor::sync() const {
  // EINVAL comes from a file system that has nothing to sync.
  checked([&] { return ::fsync(number_) == 0 || errno == EINVAL ? 0 : -1; });
}

void Descriptor::close() {
  if (::close(std::exchange(number_, -1)) != 0) fail(errno);
}

std::optional<std::string> read_file(const fs::path& file, std::size_t largest) {
  if (!fs::exists(file)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file);
  if (size > largest) fail(EFBIG);

  const Descriptor in(file, O_RDONLY);
  std::string bytes(size, '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t count = checked([&] { return ::read(in.get(), &bytes[done], bytes.size() - done); });
    if (count == 0) bytes.resize(done);
    done += count;
  }
  return bytes;
}

void write_file(const fs::path& file, std::string_view bytes) {
  Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  try {
    while (!bytes.empty()) {
      bytes.remove_prefix(checked([&] { return ::write(out.get(), bytes.data(), bytes.size()); }));
    }
    out.sync();
    out.close();
  } catch (const std::system_error&) {
    ::unlink(file.c_str());
    throw;
  }
}

}  // namespace rebote
