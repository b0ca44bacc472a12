/*
 * Gives the state classes their handlers: one resets the progress and sets up ads, one requests a
 * save at room start, one requests a load on contact.
 */
#include "state/state.h"

#include "catalog/classes.h"
#include "runtime/actor.h"
#include "state/progress.h"

namespace rebote {
namespace {

// A literal lives as long as the program, so the requests can hold a view of it.
constexpr std::string_view kSavedGame = "SAVED";

Handler initialise_ads(const std::string& unit) {
  return [unit](Actor self) {
    self.stage().host.ads.initialise(unit);
    Progress& progress = self.progress();
    progress.bannerId = unit;
    progress.useTestAds = progress.bottomRight = progress.interLoading = false;
  };
}

}  // namespace

void define_state(Classes& classes, const Settings& settings) {
  classes.define({O_CARGANDO_VALORES, GUARDAR, CARGAR, O_LOAD_TRIGGER}).hidden();

  // The reset is defined ahead of the ad set-up, since a reset after it would wipe the stored
  // `bannerId`.
  classes.define(O_CARGANDO_VALORES)
      .on(Moment::game_start, [](Actor self) { self.progress() = {}; })
      .on(Moment::game_start, initialise_ads(settings.ad_unit))
      .on(Moment::room_start, initialise_ads(settings.ad_unit));

  classes.define(GUARDAR).on(Moment::room_start, [](Actor self) { self.stage().save(kSavedGame); });
  classes.define(CARGAR).on_contact(O_LOAD_TRIGGER, [](Actor self) { self.stage().load(kSavedGame); });
}

}  // namespace rebote
