#pragma once
// `flockwork check` for the wiring of mechanisms in scene files: a binder slot whose object
// carries no mechanism or signal, Conditions shorter than the signals a chain is given, a chain
// that no SignalBinder serves, a 3D region or an area signal without the name it watches.
// At run time the same faults are logged once by the component and the game goes on.
#include <functional>
#include <string>
#include <vector>

namespace host {
class ContentLibrary;
class Problems;
class SceneObject;
class Component;
struct BuiltScene;
}  // namespace host

namespace game {

// One wiring fault: the component, the field (a JSON pointer below the component) and what is wrong.
using WiringReport = std::function<void(const host::Component&, const std::string& field, const std::string& message)>;

// Checks the objects of one scene (and their descendants, inactive ones too).
void CheckWiring(const std::vector<host::SceneObject*>& roots, const WiringReport& report);

// The scene check: each scene file under scenes/ and examples/, as the checker built it.
void CheckMechanismWiring(const host::BuiltScene& scene, host::Problems& problems);

}  // namespace game
