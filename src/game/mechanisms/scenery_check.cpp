/*
 * Walks the components once, finds the type of each by dynamic_cast and reports every reference
 * that its type needs but does not have. Component types outside the chain pass without a report.
 * Nothing is changed, and a finding does not stop the walk, so one run lists all of them.
 */
#include "game/mechanisms/scenery_check.h"

#include <string>

#include "game/mechanisms/button_gates_controller.h"
#include "game/mechanisms/crossing.h"
#include "game/mechanisms/move_to_destination.h"
#include "game/mechanisms/on_top_of_surface.h"
#include "game/mechanisms/stop_tractor_logics.h"
#include "host/motion/path_follower.h"

namespace game {

void CheckSceneryWiring(const std::vector<host::Component*>& components, const WiringReport& report) {
  // Callers pass the bare field name and the slash is added here, so "endTransform" is reported as
  // "/endTransform".
  auto required = [&](const host::Component& c, const char* field, bool set) {
    if (!set) report(c, std::string("/") + field, "must name a scene object");
  };
  for (host::Component* c : components) {
    if (auto* crossing = dynamic_cast<Crossing*>(c)) {
      // An empty list yields just this report, since the loop below then has nothing to visit.
      if (crossing->allDestinationPoints.empty())
        report(*c, "/allDestinationPoints", "a crossing needs at least one stop");
      // Stops are reported by zero-based index: an empty second entry gives
      // "/allDestinationPoints/1".
      for (std::size_t i = 0; i < crossing->allDestinationPoints.size(); ++i)
        if (!crossing->allDestinationPoints[i])
          report(*c, "/allDestinationPoints/" + std::to_string(i), "must name a scene object");
    } else if (auto* gates = dynamic_cast<ButtonGatesController*>(c)) {
      required(*c, "endTransform", static_cast<bool>(gates->endTransform));
    } else if (auto* tractor = dynamic_cast<StopTractorLogics*>(c)) {
      // Both references are reported when both are missing, whereas the component's own log names
      // only one.
      required(*c, "LayerChecker", static_cast<bool>(tractor->LayerChecker));
      if (!tractor->tractor) report(*c, "/tractor", "must name an object that carries a PathFollower");
    } else if (auto* move = dynamic_cast<MoveToDestination*>(c)) {
      // EmdDestination is left out because MoveToDestination never reads it.
      required(*c, "MovingObject", static_cast<bool>(move->MovingObject));
      required(*c, "StartPosition", static_cast<bool>(move->StartPosition));
    } else if (auto* surface = dynamic_cast<OnTopOfSurface*>(c)) {
      required(*c, "ControlledObject", static_cast<bool>(surface->ControlledObject));
    } else if (auto* follower = dynamic_cast<host::PathFollower*>(c)) {
      if (!follower->path) report(*c, "/path", "must name an object that carries a Path");
    }
  }
}

}  // namespace game
