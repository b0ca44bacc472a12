/*
 * Feeds made-up SDL events to the controls and checks the input that the next step receives.
 * Events are taken in as they come, while next_step() turns them into edges and places the pointer
 * in the room, using the window size and view last given to face(). The cases cover window shapes
 * and angles, fingers that overlap, and keys still held when the window loses focus or the state
 * is dropped.
 */
#include "platform/controls.h"

#include "support/playground.h"

namespace rebote {
namespace {

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return {
      .button = {.type = type, .which = which, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) { return {.key = {.type = type, .keysym = {.sym = code}}}; }

Pose settled_at(double angle) { return view_pose({angle, angle}, 0); }

// Whole window pixels rarely fall on whole room units, so each axis may be off by less than 1.5.
MATCHER_P(IsNear, point, "") { return std::abs(arg.x - point.x) < 1.5 && std::abs(arg.y - point.y) < 1.5; }

TEST(Controls, FindThePlaceInTheRoomAtEverySizeAndAngle) {
  struct Case {
    int width, height;
    double angle;
    int x, y;
    Point on_screen, in_room;
  };
  // At 2000 x 480 the view is 854 wide, which leaves bars of (2000 - 854) / 2 = 573, so pixel 573
  // is x 0 and a point on the right bar is held at 854. At 180 degrees, (200, 400) on the screen
  // becomes (854 - 200, 480 - 400) = (654, 80) in the room. At 90 degrees the room's length of 854
  // is shrunk to fit the height.
  constexpr Case kCases[] = {
      {854, 480, 0, 200, 400, {200, 400}, {200, 400}},
      {1920, 1080, 360, 1919, 0, {854, 0}, {854, 0}},
      {2000, 480, 0, 573, 100, {0, 100}, {0, 100}},       // bars at the sides
      {2000, 480, 0, 1600, 100, {854, 100}, {854, 100}},  // on a bar
      {427, 1000, 0, 100, 380, {200, 1}, {200, 1}},       // bars above and below
      {1708, 960, 180, 400, 800, {200, 400}, {654, 80}},
      {1708, 960, 90, 854, 0, {427, 0}, {854, 240}},  // the level comes from above
      {1708, 960, 90, 1123, 959, {562, 480}, {0, 480}},
      {2000, 960, 270, 1269, 959, {562, 480}, {854, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.angle);
    // Fingers come as fractions of the window. The half aims at the middle of the pixel, so
    // rounding cannot land on its neighbour.
    const float across = (c.x + 0.5F) / c.width;
    const float down = (c.y + 0.5F) / c.height;
    for (const SDL_Event& event :
         {mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y), finger(SDL_FINGERDOWN, 1, across, down)}) {
      Controls controls;
      controls.face(c.width, c.height, settled_at(c.angle));
      controls.take(event);
      const Input input = controls.next_step();
      EXPECT_TRUE(input.has(Button::left, Edge::press));
      EXPECT_THAT(input.pointer.on_screen, IsNear(c.on_screen));
      EXPECT_THAT(input.pointer.in_room, IsNear(c.in_room));
    }
  }
}

TEST(Controls, FollowAViewThatTurnsUnderAStillPointer) {
  Controls controls;
  // Taken before the view is known. The place is worked out at the next step with the latest view:
  // 854 - 100 = 754 and 480 - 40 = 440.
  controls.take(mouse(SDL_MOUSEBUTTONUP, 100, 40));
  controls.face(kViewWidth, kViewHeight, settled_at(180));
  EXPECT_THAT(controls.next_step().pointer.in_room, IsNear(Point{754, 440}));
}

TEST(Controls, HoldUntilTheLastFingerLifts) {
  Controls controls;
  controls.take(finger(SDL_FINGERDOWN, 1));
  // SDL also reports a touch as a mouse press. This one has no release, so counting it would keep
  // the button down after the last finger lifts.
  controls.take(mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
  controls.take(finger(SDL_FINGERDOWN, 2));
  controls.take(finger(SDL_FINGERUP, 1));
  EXPECT_TRUE(controls.next_step().has(Button::left, Edge::press));
  EXPECT_TRUE(controls.next_step().held(Button::left));
  controls.take(finger(SDL_FINGERUP, 2));
  EXPECT_TRUE(controls.next_step().has(Button::left, Edge::release));
}

TEST(Controls, ReleaseAllOnLosingFocusButNothingAfterADialog) {
  Controls controls;
  const auto hold_two = [&] {
    controls.take(key(SDL_KEYDOWN, SDLK_UP));
    controls.take(mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    // Also proves, the second time, that the release was complete, since a key still held would
    // give no new press.
    EXPECT_TRUE(controls.next_step().has(Button::up, Edge::press));
  };
  hold_two();
  controls.take({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  const Input input = controls.next_step();
  EXPECT_TRUE(input.has(Button::up, Edge::release));
  EXPECT_TRUE(input.has(Button::left, Edge::release));

  hold_two();
  controls.forget();
  // These releases belong to presses already forgotten, so they must not produce an edge.
  controls.take(key(SDL_KEYUP, SDLK_UP));
  controls.take(mouse(SDL_MOUSEBUTTONUP, 0, 0));
  EXPECT_TRUE(controls.next_step().idle());
}

}  // namespace
}  // namespace rebote
