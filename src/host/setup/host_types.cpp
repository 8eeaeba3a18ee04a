/*
 * Fills the shared component registry by passing the one instance to the register function of each
 * module in turn, then adds the content check for animations.
 */
#include "host/setup/host_types.h"

#include "host/anim/animation_check.h"
#include "host/anim/register.h"
#include "host/audio/register.h"
#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/motion/register.h"
#include "host/physics2d/register.h"
#include "host/physics3d/register.h"
#include "host/render/register.h"
#include "host/ui/register.h"

namespace host {

void RegisterHostTypes() {
  auto& r = ComponentRegistry::Instance();
  RegisterAnimComponents(r);
  RegisterAudioComponents(r);
  RegisterPhysics2DComponents(r);
  RegisterPhysics3DComponents(r);
  RegisterMotionComponents(r);
  RegisterRenderComponents(r);
  RegisterUiComponents(r);
  // CheckAnimations is handed over as a function, without being called here.
  AddContentCheck("animation", CheckAnimations);
}

}  // namespace host
