/*
 * Fills the given registry with the concrete 2D physics components: the body, three collider
 * shapes, the hinge joint and two effectors. The shared bases Collider2D and Effector2D get no
 * entry of their own.
 */
#include "host/physics2d/register.h"

#include "host/content/component_registry.h"
#include "host/physics2d/area_effector2d.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/hinge_joint2d.h"
#include "host/physics2d/point_effector2d.h"
#include "host/physics2d/polygon_collider2d.h"

namespace host {

void RegisterPhysics2DComponents(ComponentRegistry& registry) {
  registry.Add<Body2D>();
  registry.Add<CircleCollider2D>();
  registry.Add<BoxCollider2D>();
  registry.Add<PolygonCollider2D>();
  registry.Add<HingeJoint2D>();
  registry.Add<AreaEffector2D>();
  registry.Add<PointEffector2D>();
}

}  // namespace host
