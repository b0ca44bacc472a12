// Ownership of SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace rebote {

template <auto release>
struct Release {
  void operator()(auto* resource) const { release(resource); }
};
template <typename Resource, auto release>
using Owned = std::unique_ptr<Resource, Release<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The message reads "what failed: SDL's reason".
struct PlatformError : std::runtime_error {
  explicit PlatformError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

inline void check(int status, const std::string& failure) {
  if (status < 0) throw PlatformError(failure);
}

template <typename Resource>
Resource* check(Resource* resource, const std::string& failure) {
  if (!resource) throw PlatformError(failure);
  return resource;
}

// Keeps a part of SDL, or one of its libraries, running. It is made from the status of the call that
// started it.
class Running {
 public:
  Running(int status, const std::string& failure, void (*stop)()) : stop_(stop) { check(status, failure); }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  ~Running() { stop_(); }

 private:
  void (*stop_)();
};

}  // namespace rebote
