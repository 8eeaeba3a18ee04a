/*
 * Adds the actor component types to the host's shared component registry, one Add per type.
 */
#include "game/actors/animated_look.h"
#include "game/actors/dog_voice.h"
#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/actors/joystick_hint.h"
#include "game/actors/sheep_group.h"
#include "game/actors/sheep_movement.h"
#include "game/actors/sheep_voice.h"
#include "game/actors/sheeping.h"
#include "game/actors/spawn_sheep_in_the_bush.h"
#include "game/actors/wolf.h"
#include "game/actors/wolf_clock.h"
#include "game/actors/wolf_spawner.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

// A new actor component needs its own line here along with its header above.
void RegisterActorTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<GoodBoy>();
  r.Add<AnimatedLook>();
  // The base has an entry of its own; registering FloatingJoystick, which derives from it, is a
  // separate step.
  r.Add<Joystick>();
  r.Add<FloatingJoystick>();
  r.Add<JoystickHint>();
  r.Add<SheepGroup>();
  r.Add<SheepMovement>();
  r.Add<Wolf>();
  r.Add<WolfSpawner>();
  r.Add<WolfClock>();
  r.Add<SheepVoice>();
  r.Add<Sheeping>();
  r.Add<SpawnSheepInTheBush>();
  r.Add<DogVoice>();
}

}  // namespace game
