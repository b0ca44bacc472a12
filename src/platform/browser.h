// Opens web pages in the player's browser.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "runtime/host.h"

namespace rebote {

// The game never waits for the opener: it is started and left to run, and how it ended is asked for later.
class Browser : public Web {
 public:
  // The program is given the address as its one argument; no shell sees it.
  explicit Browser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  // Only http and https addresses. Returns at once: false where the opener could not even be started.
  bool open(std::string_view address) override;

  // Collects the openers that have ended since, without waiting for the others. True if one of them
  // failed, which is how an opener says that it found no browser.
  bool any_failed();

 private:
  std::string opener_;
  std::vector<pid_t> running_;
};

}  // namespace rebote
