// What a frame costs at 1600 x 900: the busiest scene of the game, the same scene in a level ten times as
// long, and as many plain SDL copies over a background.

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>

#include "catalog/classes.h"
#include "platform/painter.h"
#include "platform/screen.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

// Lets every level run by with no player in it, and keeps the moment with the most pieces in view.
Game busiest_scene(const Content& content, const Rules& rules) {
  constexpr int kLongestLevel = 100 * kStepsPerSecond;
  NullHost host;
  Game busiest(rules);
  std::ptrdiff_t most = 0;
  for (std::size_t room = 0; room < content.courses.size(); ++room) {
    if (content.courses[room].beat == 0) continue;
    Game game(rules);
    game.enter(static_cast<RoomId>(room), host);
    Stage(game.world, game.progress, host).destroy_all(kForms);
    const Roster& roster = game.world.roster;
    for (int step = 0; step < kLongestLevel && number(game.world.room) == room; ++step) {
      game.step({}, host);
      const auto in_view = std::ranges::count_if(roster.nearby(), [&](Slot slot) {
        return roster[slot].alive && roster[slot].box().overlaps(kViewBox);
      });
      if (in_view <= most) continue;
      most = in_view;
      busiest = game;
    }
  }
  return busiest;
}

// The long pieces grow, and the others come again nine times.
Game ten_times_as_long(Game game) {
  Roster& roster = game.world.roster;
  double length = 0;
  for (const Instance& piece : roster.living()) length = std::max(length, piece.shape.width());
  for (Slot slot = 0, end = roster.size(); slot < end; ++slot) {
    Instance piece = roster[slot];
    if (!piece.alive || !game.world.class_of(piece).scenery) continue;
    if (piece.shape.width() == length) {
      roster[slot].shape.right += 9 * length;
      continue;
    }
    for (int copy = 0; copy < 9; ++copy) {
      piece.position.x += length;
      piece.previous.x += length;
      roster.add(piece);
    }
  }
  return game;
}

struct Studio {
  Content content = load_content(default_data_folder());
  Rules rules = make_rules(content.resources, {});
  Game scene = busiest_scene(content, rules);
  Screen screen{Screen::Mode::offscreen, kWidth, kHeight};
  Painter painter{content, screen.renderer()};

  // Reading a pixel waits until the driver has really drawn the frame.
  void finish_frame() const {
    constexpr SDL_Rect kOnePixel = {0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(screen.renderer(), &kOnePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  }

  Texture load(SpriteId sprite) const {
    Texture texture(
        check(IMG_LoadTexture(screen.renderer(), content.image_file(sprite, 0).c_str()), "no art"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }
};

void draw_frames(benchmark::State& state, Studio& studio, const Game& game) {
  studio.painter.paint(game);  // reads the art
  studio.finish_frame();
  for (auto _ : state) {
    studio.painter.paint(game, 0.5);
    studio.finish_frame();
  }
  state.counters["copies"] = studio.painter.canvas.copies();
  state.counters["instances"] = game.world.roster.size();
}

void draw_busiest_scene(benchmark::State& state) {
  Studio studio;
  draw_frames(state, studio, studio.scene);
}

void draw_it_in_a_level_ten_times_as_long(benchmark::State& state) {
  Studio studio;
  draw_frames(state, studio, ten_times_as_long(studio.scene));
}

void draw_as_many_plain_copies(benchmark::State& state) {
  Studio studio;
  studio.painter.paint(studio.scene, 0.5);
  studio.finish_frame();
  const int copies = studio.painter.canvas.copies();
  const Texture background = studio.load(studio.content.background(1));
  const Texture sprite = studio.load(studio.content.find_sprite("smoke"));
  constexpr int kSide = 40 * kHeight / kViewHeight;  // a cell of a level
  SDL_Renderer* renderer = studio.screen.renderer();
  for (auto _ : state) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background.get(), nullptr, nullptr);
    for (int i = 0; i < copies; ++i) {
      const SDL_Rect place = {i * 131 % (kWidth - kSide), i * 71 % (kHeight - kSide), kSide, kSide};
      SDL_RenderCopy(renderer, sprite.get(), nullptr, &place);
    }
    studio.finish_frame();
  }
  state.counters["copies"] = copies;
}

BENCHMARK(draw_busiest_scene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(draw_it_in_a_level_ten_times_as_long)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(draw_as_many_plain_copies)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rebote
