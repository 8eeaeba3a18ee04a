#pragma once
// Sizes past which content is refused with a problem line: no level needs more, and beyond
// them the physics, the autopilot's grids and the drawing stop behaving. The table of limits
// in docs/content_limits.md lists them for designers.

namespace host {

constexpr float kMaxObjectScale = 1000;    // each axis of an object's scale
constexpr float kMaxColliderExtent = 1000; // metres: a collider's size or radius
constexpr float kMaxGravity3D = 1000;      // m/s², the length of project.json's gravity3D
constexpr int kMaxPictureSide = 4096;      // pixels, each side of a PNG picture

}  // namespace host
