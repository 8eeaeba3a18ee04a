/*
 * OnStart reads the stored flag and either stops there or raises the blocker and starts the
 * delayed window; Close takes both away.
 */
#include "game/menus/privacy_policy.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/services/settings_store.h"

namespace game {

void PrivacyPolicy::OnStart() {
  auto* settings = host().Get<host::SettingsStore>();
  if (settings && settings->GetInt(privacykey, 0) != 0) return;
  if (host::SceneObject* blocker = InputBlocker.get()) blocker->SetActive(true);
  StartRoutine(ShowPrivacyPolicy());
}

host::Routine PrivacyPolicy::ShowPrivacyPolicy() {
  co_await host::Wait(2.0f);
  if (host::SceneObject* window = Window.get()) window->SetActive(true);
  // Stored once the wait is over, not on Close: a game ended during the 2 s leaves the flag unset,
  // and the notice comes again at the next start.
  if (auto* settings = host().Get<host::SettingsStore>()) settings->SetInt(privacykey, 1);
}

void PrivacyPolicy::Close() {
  if (host::SceneObject* window = Window.get()) window->SetActive(false);
  if (host::SceneObject* blocker = InputBlocker.get()) blocker->SetActive(false);
}

}  // namespace game
