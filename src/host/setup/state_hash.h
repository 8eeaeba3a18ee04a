#pragma once
// A fingerprint of the running scene for determinism checks and replays: every scene object's
// active flag, every 2D body's position and velocity and every 3D body's pose and velocities,
// in hierarchy order.
#include <cstdint>
#include <string>

namespace host {

class Host;

std::uint64_t StateHash(Host& host);
std::string StateHashHex(Host& host);

}  // namespace host
