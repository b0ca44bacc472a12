// Opens web pages in the player's browser.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "runtime/host.h"

namespace rebote {

class Browser : public Web {
 public:
  // The program is given the address as its one argument; no shell sees it.
  explicit Browser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  // Only http and https addresses.
  bool open(std::string_view address) override;

 private:
  std::string opener_;
  std::vector<pid_t> running_;
};

}  // namespace rebote
