// The error with which a bad content file is refused.
#pragma once

#include <stdexcept>

namespace rebote {

// The message reads "FILE:LINE: reason".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace rebote
