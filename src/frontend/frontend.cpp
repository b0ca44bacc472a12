/*
 * Sets up the screens outside the levels by handing the same class table to each group's define
 * function in turn. Settings go just to the carousel and the links, which both build handlers from
 * link addresses.
 */
#include "frontend/frontend.h"

#include "frontend/carousel.h"
#include "frontend/entries.h"
#include "frontend/finish.h"
#include "frontend/links.h"
#include "frontend/navigation.h"
#include "frontend/ornaments.h"
#include "frontend/practice.h"
#include "frontend/rewards.h"
#include "frontend/skin_choice.h"

namespace rebote {

void define_frontend(Classes& classes, const Settings& settings) {
  define_navigation(classes);
  define_carousel(classes, settings);
  define_entries(classes);
  define_practice(classes);
  define_skin_choice(classes);
  define_rewards(classes);
  define_links(classes, settings);
  define_ornaments(classes);
  define_finish_lines(classes);
}

}  // namespace rebote
