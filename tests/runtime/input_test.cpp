/*
 * Feeds button and pointer events into an InputQueue and checks what it deals out, one Input for
 * each game step. Changes that arrive between two steps are spread over later ones in their order.
 */
#include "support/playground.h"

namespace rebote {
namespace {

// One letter a step: P for a press, h for held, R for a release, . for nothing.
std::string deal(InputQueue& queue, Button button, int steps) {
  std::string seen;
  for (int i = 0; i < steps; ++i) {
    const Input input = queue.next_step();
    // A press must come with held in the same step.
    EXPECT_TRUE(!input.has(button, Edge::press) || input.held(button));
    seen += input.has(button, Edge::press)     ? 'P'
            : input.has(button, Edge::release) ? 'R'
            : input.held(button)               ? 'h'
                                               : '.';
  }
  return seen;
}

TEST(InputQueue, LosesNoTapBetweenTwoSteps) {
  InputQueue queue;
  // A repeated state adds nothing: six events make two taps, dealt over four steps.
  for (bool down : {true, true, false, true, false, false}) queue.set(Button::left, down);
  EXPECT_EQ(deal(queue, Button::left, 5), "PRPR.");
}

TEST(InputQueue, ReleasesWhatIsHeldWhenFocusIsLost) {
  InputQueue queue;
  queue.set(Button::up, true);
  EXPECT_EQ(deal(queue, Button::up, 3), "Phh");
  queue.release_all();
  EXPECT_EQ(deal(queue, Button::up, 2), "R.");
}

TEST(InputQueue, AClickCountsWhereItWasMade) {
  InputQueue queue;
  queue.point(Pointer::at({10, 10}));
  queue.set(Button::left, true);
  queue.point(Pointer::at({20, 20}));
  queue.set(Button::left, false);
  queue.point(Pointer::at({30, 30}));
  // Press, release and the last move take a step each. The start of the hold stays at 10 even
  // after the release.
  for (double expected : {10, 20, 30}) {
    const Input input = queue.next_step();
    EXPECT_EQ(input.pointer.in_room.x, expected);
    EXPECT_EQ(input.hold_start.in_room.x, 10);
  }
}

}  // namespace
}  // namespace rebote
