/*
 * Adds activators, binders, signals and simple mechanisms to the shared component registry, then
 * installs the wiring check for scenes. An entry names its type by template argument, so the
 * type's header has to be included above.
 */
#include "game/mechanisms/activate_set_anim_trigger.h"
#include "game/mechanisms/activator_binder.h"
#include "game/mechanisms/button_activator.h"
#include "game/mechanisms/chain_checker.h"
#include "game/mechanisms/change_active.h"
#include "game/mechanisms/deactivate_on_enable.h"
#include "game/mechanisms/delay_signal_sender.h"
#include "game/mechanisms/keyboard_key_activator.h"
#include "game/mechanisms/mechanism_debug_print.h"
#include "game/mechanisms/object_in_area_signal.h"
#include "game/mechanisms/on_region3d_activator.h"
#include "game/mechanisms/on_region_activator.h"
#include "game/mechanisms/on_region_activator_with_name.h"
#include "game/mechanisms/parent_on_enter.h"
#include "game/mechanisms/play_particles_on_trigger_activation.h"
#include "game/mechanisms/set_active_on_start.h"
#include "game/mechanisms/set_active_on_trigger_enter.h"
#include "game/mechanisms/set_objecdt_active.h"
#include "game/mechanisms/signal_binder.h"
#include "game/mechanisms/simple_debug_signal.h"
#include "game/mechanisms/wiring_check.h"
#include "game/register.h"
#include "host/content/checker.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMechanismTypes() {
  auto& r = host::ComponentRegistry::Instance();
  // The base class is registered in its own right, beside the six types after it that derive from
  // it.
  r.Add<Activators>();
  r.Add<ButtonActivator>();
  r.Add<ChainChecker>();
  r.Add<KeyboardKeyActivator>();
  r.Add<OnRegionActivator>();
  r.Add<OnRegionActivatorWithName>();
  r.Add<OnRegion3DActivator>();
  r.Add<ActivatorBinder>();
  // At start this one fills the `signals` of a ChainChecker, which does not pass until it has
  // them.
  r.Add<SignalBinder>();
  // This type is both a signal and activatable, so an activator can start its pulse and a chain
  // can read it.
  r.Add<DelaySignalSender>();
  r.Add<ObjectInAreaSignal>();
  r.Add<SimpleDebugSignal>();
  r.Add<MechanismDebugPrint>();
  r.Add<ActivateSetAnimTrigger>();
  r.Add<ChangeActive>();
  r.Add<SetObjecdtActive>();
  r.Add<SetActiveOnStart>();
  r.Add<SetActiveOnTriggerEnter>();
  r.Add<PlayParticlesOnTriggerActivation>();
  r.Add<DeactivateOnEnable>();
  r.Add<ParentOnEnter>();
  // The check is handed over as a function under this label; it does not run here.
  host::AddSceneCheck("mechanism wiring", CheckMechanismWiring);
}

}  // namespace game
