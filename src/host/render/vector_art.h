#pragma once
// Vector art: a JSON file under content/ listing shapes in the object's own units, drawn in
// order (later shapes on top):
//   { "shapes": [
//       { "type": "circle",  "radius": 0.3, "fill": [1, 1, 1, 1], "offset": [0, 0.1] },
//       { "type": "ellipse", "radii": [0.4, 0.25], "fill": "#F0E8D8", "rotation": 30 },
//       { "type": "box",     "size": [0.6, 0.3], "cornerRadius": 0.05, "fill": "#303030" },
//       { "type": "polygon", "points": [[0, 0.5], [-0.2, 0], [0.2, 0]], "fill": [0, 0, 0, 1] },
//       { "type": "stroke",  "points": [[0, 0], [0.4, 0.2]], "width": 0.04, "fill": "#000000",
//         "closed": false } ] }
// Every shape may have "offset" [x, y] and "rotation" (degrees) and is white without "fill";
// closed shapes may add an "outline" colour with "outlineWidth" (default 0.03).
// Files are read once per path and kept.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"
#include "host/render/mesh.h"

namespace host {

// One shape as the file gives it, placed in art units; cut into triangles at any detail.
struct ArtShape {
  enum class Kind { Ellipse, Box, Polygon, Stroke } kind = Kind::Polygon;
  Vec2 offset;
  float rotation = 0;  // degrees
  Color fill;
  Vec2 radii;                       // ellipse (a circle has equal radii)
  Vec2 size;                        // box
  float cornerRadius = 0;           // box
  std::vector<Vec2> points;         // polygon, stroke
  float width = 0;                  // stroke
  bool closed = false;              // stroke
  bool outlined = false;            // closed shapes
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0.03f;
};

struct VectorArt {
  std::vector<ArtShape> shapes;
  Mesh mesh;      // at the fixed detail (UI images, particles)
  Vec2 min, max;  // bounds of the shapes
  // Some triangles may lie over others (several shapes, an outline, a bent stroke): a
  // see-through tint then shows the lower ones through, which tinting the finished picture
  // would not.
  bool layered = false;
  std::uint64_t serial = 0;  // new for every art read, so that caches never mix two up
};

// Triangles of the art in art units, curves cut for `pixelsPerUnit` on screen (0: the fixed
// detail of `mesh`). Appends to `out`.
void TessellateArt(const VectorArt& art, float pixelsPerUnit, Mesh& out);

// The art at a path under the content folder; nullptr (logged once) when it cannot be read.
const VectorArt* LoadVectorArt(const std::string& contentPath);
// Parses art from text; errors name `nameForErrors` and the JSON pointer of the bad field (logged).
bool ParseVectorArt(const std::string& json, const std::string& nameForErrors, VectorArt& out);
// Reads an art file's JSON; every problem goes to `problems` (the content checker's way in).
bool ReadVectorArt(const nlohmann::json& file, const std::string& relPath, VectorArt& out, Problems& problems);
void ClearVectorArtCache();
// Grows with every ClearVectorArtCache: art read before it is gone.
std::uint64_t VectorArtGeneration();
// True for paths that name vector art rather than a picture.
bool IsVectorArtPath(const std::string& path);

}  // namespace host
