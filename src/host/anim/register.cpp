/*
 * Adds the animation component, Animator, to the registry it is handed.
 */
#include "host/anim/register.h"

#include "host/anim/animator.h"
#include "host/content/component_registry.h"

namespace host {

void RegisterAnimComponents(ComponentRegistry& registry) { registry.Add<Animator>(); }

}  // namespace host
