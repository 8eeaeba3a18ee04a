#pragma once
// A fingerprint of the running scene for determinism checks and replays: every scene object's
// active flag and every 2D body's position and velocity, in hierarchy order.
#include <cstdint>
#include <string>

namespace host {

class Host;

std::uint64_t StateHash(Host& host);
std::string StateHashHex(Host& host);

}  // namespace host
