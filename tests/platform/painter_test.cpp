/*
 * Fills small rooms, paints them offscreen and judges the painter by the pixels read back or by
 * the number of copies its canvas counted; the tests for the gallery, view, tween and slices work
 * without reading pixels. Easel ties a Playground game to a Screen and a Painter. A test fills the
 * room, may step the game, changes the world and then calls look, which paints afresh, so two
 * looks differ only through what was changed between them.
 */
#include "platform/painter.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "platform/screen.h"
#include "platform/tween.h"
#include "support/playground.h"

namespace rebote {
namespace {

constexpr Colour kRed = from_rgb(0xff0000);

class Easel : public Playground {
 public:
  // At the default size one unit of the view is one pixel of the window, so tests can pass
  // positions in the view straight to look.
  explicit Easel(int width = kViewWidth, int height = kViewHeight)
      : screen_(Screen::Mode::offscreen, width, height) {}

  // The window's pixels within that part of it, row by row.
  std::vector<Colour> look(const Box& part, double between = kEndOfStep) {
    painter_.paint(game, between);
    const Surface picture = screen_.read_pixels();
    std::vector<Colour> pixels;
    // The start is cut to a whole pixel and the end is not rounded, so a part from 10.6 to 11.6
    // gives pixels 10 and 11, the first being the one that holds the corner. The part must lie
    // within the window, as its numbers become offsets into the picture's memory.
    for (auto y = static_cast<int>(part.top); y < part.bottom; ++y) {
      for (auto x = static_cast<int>(part.left); x < part.right; ++x) {
        // A row takes pitch bytes, which may be more than three for each pixel, so rows are found
        // by pitch and not by width.
        const Uint8* rgb = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + x * 3;
        // Red goes into the lowest byte, then green, then blue, the layout that a test relies on
        // when it shifts by 8 to get green.
        pixels.push_back(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
      }
    }
    return pixels;
  }

  int copies() {
    // The test that uses this expects equal counts from two calls in a row, which holds only if
    // the count starts again with each painting.
    painter_.paint(game);
    return painter_.canvas.copies();
  }

 private:
  // Must stay above the painter, which is built from its renderer and has to be destroyed before
  // it.
  Screen screen_;
  Painter painter_{shipped_content(), screen_.renderer()};
};

TEST(Painter, LetsNoSkyThroughBetweenTilesOrBlocksAtAnyWindowSize) {
  // Scaled to these sizes, the edges where blocks or tiles meet can fall between two pixels, where
  // rounding each side by itself would open a seam.
  for (const auto& [width, height] : {std::pair{640, 360}, {1001, 777}, {1366, 768}, {1920, 1080}}) {
    Easel easel(width, height);
    std::vector<Placement> wall;
    // Centres as far apart as the blocks are large make a wall without gaps, from 0 to 1200 across
    // and from 0 to 480 down.
    for (double x : {200.0, 600.0, 1000.0}) {
      for (double y : {120.0, 360.0}) wall.push_back({O_PISO_01, {x, y}, {400, 240}});
    }
    easel.blank(wall);
    easel.step();
    const Box window = {0, 0, 1.0 * width, 1.0 * height};
    for (double between : {0.0, 0.1, 1.0 / 3, 0.5}) {
      easel.game.world.background = {1, 1};
      const std::vector<Colour> under_one_sky = easel.look(window, between);
      easel.game.world.background = {5, 5};
      // A seam would show the sky, so the same window is painted over two skies and must not
      // change in one pixel. Compared inside EXPECT_TRUE, a mismatch prints the width and the
      // fraction and not the pixels themselves.
      EXPECT_TRUE(easel.look(window, between) == under_one_sky) << width << " at " << between;
    }
  }
}

// Both pieces reach past the view on either side, the shorter from -600 to 1400. The longer has a
// thousand times the length, so the counts agree only if tiles outside the view are skipped.
TEST(Painter, DrawsOnlyWhatCanBeSeenOfALongPiece) {
  Easel easel;
  easel.blank({{O_PISO_01, {400, 300}, {2'000, 80}}});
  const int for_a_short_one = easel.copies();
  easel.blank({{O_PISO_01, {400, 300}, {2'000'000, 80}}});
  EXPECT_EQ(easel.copies(), for_a_short_one);
}

TEST(Painter, TurnsTheRoomAsThePointerExpectsAndLeavesPinnedThingsUpright) {
  Easel easel;
  easel.blank({{O_PISO_01, {500, 300}, {40, 40}}, {O_GG_2, {427, 60}}});
  easel.game.world.clock = 100;
  const Box banner = Box::centred(60, 20).moved(427, 60);
  const std::vector<Colour> upright = easel.look(banner);
  for (double angle : {90, 180, 270}) {
    // With the value and the one before it equal, the view stands at the angle at once and there
    // is no turn to wait for.
    easel.game.world.view_angle = {angle, angle};
    // The pose is applied to the distance from the view's centre at (427, 240), here (73, 60).
    // Both are small enough for the block to stay in view after each quarter turn.
    const Point block = view_pose(easel.game.world.view_angle, 100).apply({500 - 427, 300 - 240});
    // Tinting the block shows that it really lies at the computed place without knowing its
    // picture: if something else were there, red and white would give the same pixels.
    const auto tinted = [&](Colour colour) {
      easel.the(O_PISO_01).blend = colour;
      return easel.look(Box::centred(16, 16).moved(block.x, block.y));
    };
    EXPECT_TRUE(tinted(kRed) != tinted(kWhite)) << angle;
    EXPECT_TRUE(easel.look(banner) == upright) << angle;
  }
}

TEST(Painter, JoinsAWaveToItsTrailButNotAcrossAGapInTime) {
  Easel easel;
  easel.blank({{O_MINI_WAVE, {400, 100}}});
  easel.step(4);
  // The pieces lie 30 px apart along x and 27 along y.
  const auto ribbon_shows = [&](int pieces_back) {
    const Point wave = easel.the(O_MINI_WAVE).position;
    // The 0.6 puts the sample between two pieces, where only a ribbon that joins them can show.
    // For 2 pieces back it lies 2.6 pieces behind the wave, 78 px in x and 70.2 in y.
    const double back = pieces_back + 0.6;
    const Colour pixel = easel.look(Box{0, 0, 1, 1}.moved(wave.x - 30 * back, wave.y - 27 * back)).front();
    // Green is the second byte of a colour; above 0xc0 it counts as the ribbon.
    return (pixel >> 8 & 0xff) > 0xc0;
  };
  EXPECT_TRUE(ribbon_shows(0));
  EXPECT_TRUE(ribbon_shows(2));
  // The clock jumps without a step, so the trail has a hole in time that the next step leaves
  // between one and two pieces back: the sample at 1.6 is bare, while the one at 2.6 lies in the
  // older, unbroken part.
  easel.game.world.clock += 5;
  easel.step();
  EXPECT_FALSE(ribbon_shows(1));
  EXPECT_TRUE(ribbon_shows(2));
}

// A tap on what looks like the level beside the button must not pause it, so its picture covers its box.
TEST(Painter, DrawsThePauseButtonOverAllOfTheBoxThatATouchMeets) {
  Easel easel;
  easel.blank({{SOUND_02_V1, {818, 30}}});
  easel.step();
  const Box box = easel.the(SOUND_02_V1).box();
  // Eight more pixels on each side show whether the picture reaches out beyond the box. The button
  // sits near a corner, so the area is held to the view, outside which there are no pixels to
  // read.
  const Box around = {std::max(0.0, box.left - 8), std::max(0.0, box.top - 8),
                      std::min(1.0 * kViewWidth, box.right + 8), std::min(1.0 * kViewHeight, box.bottom + 8)};
  // Where the picture is opaque, it hides which of two skies lies behind it.
  const auto hidden = [&] {
    easel.game.world.background = {3, 3};
    const std::vector<Colour> over_one = easel.look(around);
    easel.game.world.background = {7, 7};
    const std::vector<Colour> over_other = easel.look(around);
    std::vector<bool> same;
    std::ranges::transform(over_one, over_other, std::back_inserter(same), std::equal_to{});
    return same;
  };
  // Without its sprite the button is not drawn, which proves that the skies differ at each pixel.
  // Where they were alike, bare sky would pass for covered below.
  const SpriteId button = std::exchange(easel.the(SOUND_02_V1).sprite, SpriteId::none);
  ASSERT_THAT(hidden(), testing::Each(false)) << "the two skies must differ everywhere here";
  easel.the(SOUND_02_V1).sprite = button;
  const std::vector<bool> covered = hidden();

  // Starts inside out, so the first covered pixel sets all four edges. If none is covered it stays
  // that way and the checks of the edges fail.
  Box drawn = {around.right, around.bottom, around.left, around.top};
  int inside = 0;
  auto pixel = covered.begin();
  for (double y = around.top; y < around.bottom; ++y) {
    for (double x = around.left; x < around.right; ++x) {
      // The iterator moves on for bare pixels too; it must keep step with the loops, which go row
      // by row as look does.
      if (!*pixel++) continue;
      // A pixel reaches from x to x + 1, so one covered pixel at 800 gives the edges 800 and 801.
      drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
               std::max(drawn.bottom, y + 1)};
      inside += box.contains({x, y});
    }
  }
  for (const auto& [what, edge, reach] : {std::tuple{"left", box.left, drawn.left},
                                          {"top", box.top, drawn.top},
                                          {"right", box.right, drawn.right},
                                          {"bottom", box.bottom, drawn.bottom}}) {
    // A pixel on the rim that is partly transparent lets the sky through and counts as bare, so
    // the reach may fall a little short of the edge.
    EXPECT_NEAR(reach, edge, 1.5) << what;
  }
  // A disc as wide as the box would hide 79% of it, and leave its corners bare.
  EXPECT_GE(inside, 0.9 * box.width() * box.height());
}

// Reading ahead goes in portions, with true for each one done, and the memory is checked after
// each. By the end the sprites have pushed out the first level's background, so asking for it has
// to read again.
TEST(Gallery, StaysWithinItsMemoryAndReadsAgainWhatItHasDropped) {
  const Screen screen(Screen::Mode::offscreen, kViewWidth, kViewHeight);
  Canvas canvas(screen.renderer());
  Gallery gallery(shipped_content(), canvas);
  for (std::size_t sprite = 0; sprite < shipped_content().sprites.size(); ++sprite) {
    while (gallery.read_ahead(static_cast<SpriteId>(sprite))) ASSERT_LE(gallery.bytes(), Gallery::kMostBytes);
  }
  EXPECT_TRUE(gallery.read_ahead(shipped_content().background(1)));
}

TEST(View, TurnsSmoothlyAndTheShortWay) {
  // From 360 to 90 the short way is 90 degrees forward and not 270 back. The view turns against
  // the angle, so clockwise goes from 0 to -90, over 30 ticks of the clock.
  const Eased<double> angle = {.value = 90, .before = 360, .since = 50};
  EXPECT_EQ(view_pose(angle, 50).clockwise, 0);
  for (double now = 50; now < 80; now += 0.5) {
    const double turn = view_pose(angle, now).clockwise - view_pose(angle, now + 0.5).clockwise;
    // An even turn would take 1.5 degrees in each half tick. The bound leaves room for easing but
    // not for a jump, and the lower one forbids turning back.
    EXPECT_TRUE(0 <= turn && turn < 6) << now;
  }
  EXPECT_EQ(view_pose(angle, 80).clockwise, -90);
}

TEST(Tween, SlidesOnlyWhatTravelled) {
  constexpr int kClock = 9;
  // Half a step after the previous position, a thing that travelled is midway and one that was put
  // elsewhere is already there. Speed marks travel, as in 500 to 459 at -41. Without speed, a new
  // animation in this step marks a landing if the shift is along y, but not the change of form
  // that shifts by 15 along x.
  const struct {
    const char* what;
    Instance instance;
    Point halfway;
  } kCases[] = {
      {"scrolling", {.position = {459, 0}, .previous = {500, 0}, .speed = {-41, 0}}, {479.5, 0}},
      {"landing", {.position = {200, 400}, .previous = {200, 350}, .animation_start = kClock}, {200, 375}},
      {"falling fast", {.position = {200, 400}, .previous = {200, 300}, .speed = {0, 100}}, {200, 350}},
      {"teleported", {.position = {200, 80}, .previous = {200, 400}}, {200, 80}},
      {"portal into form",
       {.position = {200, 240}, .previous = {215, 240}, .animation_start = kClock},
       {200, 240}},
      {"orb into used orb",
       {.position = {200, 240}, .previous = {216, 240}, .speed = {-16, 0}, .animation_start = kClock},
       {208, 240}},
  };
  for (const auto& c : kCases) EXPECT_EQ(tween(c.instance, kClock, 0.5), c.halfway) << c.what;
}

TEST(Slices, KeepBordersAndCutTheLastTile) {
  const auto places = [](const Profile& picture, Span place) {
    std::vector<Slice> slices;
    // The visible span is far longer than the places below, so nothing is trimmed by it.
    cut(picture, place, {0, 1000}, slices);
    std::vector<std::array<double, 4>> flat;
    for (const auto& [part, at] : slices) {
      // A part is given as fractions of the picture; times its length it becomes pixels that can
      // be compared with the borders.
      flat.push_back({part.from * picture.length, part.to * picture.length, at.from, at.to});
    }
    return flat;
  };
  using Flat = std::vector<std::array<double, 4>>;
  // The borders of 8 and 16 leave 50 of the 74 px for the middle, whose picture is 40 long: one
  // whole tile and 10 px of the next.
  EXPECT_EQ(places({Fit::tile, 64, 8, 16}, {0, 74}),
            (Flat{{0, 8, 0, 8}, {8, 48, 8, 48}, {8, 18, 48, 58}, {48, 64, 58, 74}}));
  // Here the 40 px between the borders are stretched over the remaining 176.
  EXPECT_EQ(places({Fit::frame, 64, 8, 16}, {0, 200}),
            (Flat{{0, 8, 0, 8}, {8, 48, 8, 184}, {48, 64, 184, 200}}));
  // In 12 px the borders, 24 together, do not fit. Both are halved to 4 and 8 and keep their outer
  // ends, and the middle is dropped.
  EXPECT_EQ(places({Fit::frame, 64, 8, 16}, {0, 12}), (Flat{{0, 4, 0, 4}, {56, 64, 4, 12}}));
  EXPECT_EQ(places({Fit::stretch, 64, 8, 16}, {0, 200}), (Flat{{0, 64, 0, 200}}));
}

}  // namespace
}  // namespace rebote
