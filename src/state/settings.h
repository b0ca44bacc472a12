// What the settings file can say. Everything is empty by default.
#pragma once

#include <map>
#include <string>

#include "runtime/ids.h"

namespace rebote {

struct Settings {
  std::string ad_unit;
  std::map<ClassId, std::string> links;  // by link button
};

}  // namespace rebote
