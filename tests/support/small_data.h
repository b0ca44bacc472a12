// A small data folder that uses most of what each kind of file can say, for the readers' tests to spoil.
#pragma once

#include <map>
#include <string>

namespace rebote {

// These four are the keys of kFiles, written as paths within the data folder. A test can name the
// file it spoils by them.
inline constexpr const char* kSheet = "art/sheet.toml";
inline constexpr const char* kRooms = "rooms/menu.toml";
inline constexpr const char* kKit = "phrases/kit.toml";
inline constexpr const char* kLevel = "rooms/levels/level.toml";

inline const std::map<std::string, std::string> kFiles = {
    {kSheet, R"(# Sprites
O_PISO_01 = {draw = "block", bounds = [-20, -20, 20, 20], fit = "tile", border = [4, 4, 4, 4]}
spike = {draw = ["a", "b"], bounds = [-9, -9, 9, 9], steps = 8, classes = ["O_ENEMIGO_01"], over = "glint"}
glint = {like = "O_PISO_01", zoom = 0.5, flip = true, alpha = [0, 1], behind = "O_VACIO_27"}
)"},
    {kRooms, R"(# Screens
[template]
button = [
  {class = "${kind}", at = [10, 0], size = [80, 40], text = "Go ${where}!", text_size = 20, align = "left"},
  {if = "${sign}", class = "O_VACIO_01", sprite = "${sign}", tint = "#ffb627", flip = true},
]
level_frame = [{class = "O_BALL", at = [200, 402], text = "${title}"}, {class = "O_ADVANCE_HEAD"}]

[room.R_TITLE]
background = 2
place = [
  {template = "button", at = [100, 50], kind = "M_01", where = "on", sign = "spike"},
  {template = "button", at = [100, 90], kind = "M_02", where = 7},
]
)"},
    {kKit, R"(# The kit
[legend]
"^" = {class = "O_ENEMIGO_01", hanging = "O_ENEMIGO_04", mirror = "w"}
w = {class = "O_ENEMIGO_09", join = "row", early = 3, fixtures = [{class = "O_VACIO_01", x = 5}]}
"|" = {class = "O_ENEMIGO_06", join = "column", size = [10, 0]}

[cue]
goal = {pieces = [{class = "C_BALL"}]}
ufo = {group = "form", pieces = [{class = "C_UFO", y = 240, sprite = "spike"}], then = "goal"}
fast = {group = "speed", speed = 23, background = 3, pieces = [{class = "O_VELOCIDAD_X2"}]}

[decor]
town = {every = 190, pieces = [{class = "O_DECO_BASICO_06", y = 420}]}

[phrase]
rest = "...."
hop = "...^"
)"},
    {kLevel, R"(# A level
room = "R_NIVEL_01_V1"
title = "First"
music = "SOUND_01_V1"
finish = "LVL_01_GG"
beat = 16
slack = 4
start = ["decor:town", "wall:O_PISO_07", "ufo"]
phrase.pair = "..^. .ww."

[[stretch]]
play = [
  "say:Jump", "pair x3", "fast", "blocks:O_PISO_02",
  "pair flip",
  '''
  .|.. ..^.
  .|.. .###
  ''',
  "rest x22",
]
)"},
};

}  // namespace rebote
