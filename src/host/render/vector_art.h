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
#include <string>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"
#include "host/render/mesh.h"

namespace host {

struct VectorArt {
  Mesh mesh;
  Vec2 min, max;  // bounds of the shapes
};

// The art at a path under the content folder; nullptr (logged once) when it cannot be read.
const VectorArt* LoadVectorArt(const std::string& contentPath);
// Parses art from text; errors name `nameForErrors` and the JSON pointer of the bad field (logged).
bool ParseVectorArt(const std::string& json, const std::string& nameForErrors, VectorArt& out);
// Reads an art file's JSON; every problem goes to `problems` (the content checker's way in).
bool ReadVectorArt(const nlohmann::json& file, const std::string& relPath, VectorArt& out, Problems& problems);
void ClearVectorArtCache();
// True for paths that name vector art rather than a picture.
bool IsVectorArtPath(const std::string& path);

}  // namespace host
