/*
 * Hands the link to the host's Application service, or logs it as not opened where the host offers
 * no such service.
 */
#include "game/menus/open_external_links.h"

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/services/application.h"

namespace game {

void OpenExternalLinks::OpenExternalLink(const std::string& link) {
  if (auto* app = host().Get<host::Application>()) app->OpenLink(link);
  else Problem("the platform opens no links here; '" + link + "' not opened");
}

}  // namespace game
