// The world outside the game. Each base class is a working null service: silent, and storing nothing.
#pragma once

#include <string_view>

#include "runtime/ids.h"

namespace rebote {

struct World;
// What the game keeps from room to room. The game defines it; the runtime only hands it on.
struct Progress;

// Told only of real changes: a silent sound is never stopped, nor a sounding one resumed.
class Audio {
 public:
  virtual ~Audio() = default;
  // From its beginning, also if it sounds or is paused.
  virtual void play(SoundId, bool /*looping*/) {}
  virtual void pause(SoundId) {}
  virtual void resume(SoundId) {}
  virtual void stop(SoundId) {}
};

// Both calls return once the player has answered.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void tell(std::string_view /*message*/) {}
  virtual bool ask(std::string_view /*question*/) { return false; }
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual void save(std::string_view /*name*/, const World&, const Progress&) {}
  // Changes nothing where there is no good snapshot of that name. Sounds play on through a load.
  virtual void load(std::string_view /*name*/, World&, Progress&) {}
};

class Web {
 public:
  virtual ~Web() = default;
  // False where there is nothing to open a page with.
  virtual bool open(std::string_view /*address*/) { return false; }
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void initialise(std::string_view /*unit*/) {}
  virtual void load() {}
  virtual void show() {}
};

struct Host {
  Audio& audio;
  Dialogs& dialogs;
  Storage& storage;
  Web& web;
  Ads& ads;
};

// For running a game that nobody sees.
struct NullHost {
  Audio audio;
  Dialogs dialogs;
  Storage storage;
  Web web;
  Ads ads;

  operator Host() { return {audio, dialogs, storage, web, ads}; }
};

}  // namespace rebote
