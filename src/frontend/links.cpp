/*
 * Decides while the classes are defined what each link button will do: open its address, or tell
 * why it cannot. A change in the settings after that does not reach the handlers, which hold their
 * own copy.
 */
#include "frontend/links.h"

#include <algorithm>
#include <cctype>

#include "catalog/classes.h"
#include "runtime/handlers.h"
#include "state/ads.h"

namespace rebote {

bool is_web_address(std::string address) {
  if (std::ranges::any_of(address, [](unsigned char c) { return c == ' ' || std::iscntrl(c); })) return false;
  // Lowering the copy lets a scheme in capitals pass; a scheme with nothing after it still fails.
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto leads = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address != scheme;
  };
  return leads("http://") || leads("https://");
}

Handler open_link(const Settings& settings, ClassId key) {
  const auto link = settings.links.find(key);
  if (link == settings.links.end() || link->second.empty()) {
    return tell("This link has no address yet.\nIt can be given one in settings.toml.");
  }
  if (!is_web_address(link->second)) return tell("This link is not an http or https address.");
  return [address = link->second](Actor self) {
    const Host& host = self.stage().host;
    // Whether a browser opens is known only at the click, so this failure is told here.
    if (!host.web.open(address)) host.dialogs.tell(kNoBrowser);
  };
}

void define_links(Classes& classes, const Settings& settings) {
  // The one link that is a main-menu button belongs to the carousel.
  for (ClassId id : kLinkButtons - O_MUSICA_INICIA) {
    classes.define(id).on(kReleaseOver, open_link(settings, id));
  }
  classes.define(O_MARCO_01).on(kReleaseOver, [](Actor self) { show_ad(self.stage()); });
}

}  // namespace rebote
