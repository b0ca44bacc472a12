/*
 * Runs the game frame by frame until it ends or the window closes. Each round takes input, makes
 * the steps that are due, lets the sound follow and paints at the fraction of a step left over.
 * The song's lead goes back into the next round's pace.
 */
#include "platform/loop.h"

#include <chrono>
#include <utility>

#include "frontend/links.h"
#include "platform/pace.h"

namespace rebote {

void run_loop(const Content& content, Game& game, const Host& host, Window& window, Mixer* mixer,
              Browser& browser) {
  using Clock = std::chrono::steady_clock;
  const World& world = game.world;
  Pace pace;
  double song_lead = 0;
  Clock::time_point last = Clock::now();

  while (!world.ended && !window.closed()) {
    window.listen(view_pose(world.view_angle, world.clock + pace.between()));

    const Clock::time_point now = Clock::now();
    // Counted from the same point of the round before, so drawing and resting are included.
    const std::chrono::duration<double> passed = now - std::exchange(last, now);
    for (int due = pace.advance(passed.count(), song_lead); due > 0; --due) {
      game.step(window.controls.next_step(), host);
    }
    if (mixer) song_lead = mixer->follow(world.sounds, pace.between());
    // Only after the opener has given up, never in the step that handed it the page.
    if (browser.any_failed()) host.dialogs.tell(kNoBrowser);

    if (!window.minimised()) {
      window.painter.paint(game, pace.between());
      window.present();
    }
    window.painter.read_ahead();
    const bool in_menu = content.courses[number(world.room)].columns.empty();
    window.rest(in_menu);
  }
}

}  // namespace rebote
