// The settings store as the game meets its file at start: read, asked for both kinds of value,
// and written again after a change.
#include <cstdint>

#include "host/core/log.h"
#include "host/services/settings_store.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Log::SetEcho(false);
  host::Log::Clear();
  const auto folder = fuzz::ScratchFolder() / "config";
  fuzz::WriteOnly(folder, "settings.json", data, size);
  host::SettingsStore settings(folder);
  float joystick = settings.GetFloat("joystick_size", 0.5f);
  int privacy = settings.GetInt("privacykey", 0);
  settings.SetFloat("joystick_size", joystick);
  settings.SetInt("privacykey", privacy);
  host::SettingsStore reread(folder);
  // What was kept must read back the same.
  if (reread.GetInt("privacykey", 0) != privacy) __builtin_trap();
  return 0;
}
