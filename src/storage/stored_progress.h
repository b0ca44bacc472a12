// The progress as a snapshot holds it.
#pragma once

#include "state/progress.h"
#include "storage/stored.h"

namespace rebote {

nlohmann::json store_progress(const Progress& progress);
Progress restore_progress(Stored stored);

}  // namespace rebote
