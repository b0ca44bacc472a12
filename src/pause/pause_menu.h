// The pause screen with its retry and back buttons. A level holds them from its start, unseen.
#pragma once

#include "runtime/classes.h"
#include "runtime/stage.h"

namespace rebote {

void show_pause_menu(Stage& stage);
void hide_pause_menu(Stage& stage);

void define_pause_menu(Classes& classes);

}  // namespace rebote
