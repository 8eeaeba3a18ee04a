/*
 * Reads shape lists from JSON into VectorArt and cuts them into triangles. LoadVectorArt looks in
 * a cache keyed by full path and, on a miss, passes the file's text to ParseVectorArt, which hands
 * the parsed document to ReadVectorArt. There each shape goes through AddShape, and the accepted
 * list is tessellated once at the fixed detail to give the mesh and its bounds. TessellateArt can
 * later cut the same shapes again for a given size on screen. Clearing the cache destroys the art
 * it handed out and raises a generation number by which holders can tell.
 */
#include "host/render/vector_art.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "host/content/content_uses.h"
#include "host/content/json_fields.h"
#include "host/core/log.h"
#include "host/content/content_root.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

enum class ShapeType { Circle, Ellipse, Box, Polygon, Stroke };
// In the order of ShapeType's values; a new shape goes in the same place in both lists.
constexpr const char* kShapeTypes[] = {"circle", "ellipse", "box", "polygon", "stroke"};

// One shape as the file writes it, with the defaults a shape gets for what it leaves out.
struct ShapeRecord {
  ShapeType type = ShapeType::Circle;
  Vec2 offset{};
  float rotation = 0;
  Color fill{};
  float radius = 0.5f;
  Vec2 radii{0.5f, 0.5f};
  Vec2 size{1, 1};
  float cornerRadius = 0;
  std::vector<Vec3> points;
  float width = 0.05f;
  bool closed = false;
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0.03f;

  void Describe(FieldVisitor& v) {
    v.Field("type", type, kShapeTypes);
    v.Field("offset", offset);
    v.Field("rotation", rotation);
    v.Field("fill", fill);
    v.Field("radius", radius, Min{0});
    v.Field("radii", radii);
    v.Field("size", size);
    v.Field("cornerRadius", cornerRadius, Min{0});
    v.Field("points", points);
    v.Field("width", width, Min{0});
    v.Field("closed", closed);
    v.Field("outline", outline);
    v.Field("outlineWidth", outlineWidth, Min{0});
  }
};

// Turns about the shape's own origin first and moves afterwards: (1, 0) with rotation 90 and
// offset (2, 0) becomes (0, 1), then (2, 1). The other order would swing the offset round as well.
void Place(std::vector<Vec2>& pts, Vec2 offset, float rotationDeg) {
  float a = rotationDeg * kDegToRad, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : pts) p = Vec2{p.x * c - p.y * s, p.x * s + p.y * c} + offset;
}

// Appends a shape only when reading it added no problem; otherwise `shapes` stays as it was.
bool AddShape(const json& j, const std::string& file, const std::string& ptr, std::vector<ArtShape>& shapes,
              Problems& problems) {
  if (!j.is_object()) {
    problems.Add(file, ptr, "must be an object");
    return false;
  }
  // The list may already hold problems of earlier shapes, so this one is judged by whether the
  // count grows.
  std::size_t before = problems.list().size();
  NoRefs noRefs;
  JsonFieldReader reader(j, file, ptr, noRefs, problems);
  ShapeRecord r;
  // Without this check a shape lacking a type would pass as the default circle.
  if (!reader.Has("type")) reader.Problem(ptr + "/type", "must name a shape: circle, ellipse, box, polygon or stroke");
  r.Describe(reader);
  reader.ReportUnknown({"comment"});
  ArtShape a;
  // Points are read as Vec3 and lose their z here.
  for (Vec3 p : r.points) a.points.push_back(p.xy());
  std::size_t atLeast = r.type == ShapeType::Polygon ? 3 : r.type == ShapeType::Stroke ? 2 : 0;
  // Checked only while the shape has no other problem, so a malformed points field is not reported
  // a second time as too short.
  if (atLeast && a.points.size() < atLeast && problems.list().size() == before)
    problems.Add(file, ptr + "/points", "must be a list of at least " + std::to_string(atLeast) + " [x, y] points");
  if (problems.list().size() != before) return false;
  a.offset = r.offset;
  a.rotation = r.rotation;
  a.fill = r.fill;
  switch (r.type) {
    case ShapeType::Circle:
      a.kind = ArtShape::Kind::Ellipse;
      a.radii = {r.radius, r.radius};
      break;
    case ShapeType::Ellipse:
      a.kind = ArtShape::Kind::Ellipse;
      a.radii = r.radii;
      break;
    case ShapeType::Box:
      a.kind = ArtShape::Kind::Box;
      a.size = r.size;
      a.cornerRadius = r.cornerRadius;
      break;
    case ShapeType::Polygon: a.kind = ArtShape::Kind::Polygon; break;
    case ShapeType::Stroke:
      a.kind = ArtShape::Kind::Stroke;
      a.width = r.width;
      a.closed = r.closed;
      break;
  }
  // Naming "outline" is what turns it on; "outlineWidth" alone draws nothing. Strokes never get
  // one.
  if (a.kind != ArtShape::Kind::Stroke && reader.Has("outline")) {
    a.outlined = true;
    a.outline = r.outline;
    a.outlineWidth = r.outlineWidth;
  }
  shapes.push_back(std::move(a));
  return true;
}

// Appends one shape's triangles, placed in art units. Curves are built around the shape's origin
// and then placed; this is a rigid move, so radii and widths measured before it still hold.
void TessellateShape(const ArtShape& a, float ppu, Mesh& mesh) {
  // Detail from the shape's size on screen; 0 keeps the fixed detail.
  auto turn = [&](float radius) { return ppu > 0 ? SegmentsForRadius(radius * ppu) : kFixedDetail; };
  auto join = [&](float width) { return ppu > 0 ? JoinSegmentsForRadius(width * 0.5f * ppu) : kFixedDetail; };
  std::vector<Vec2> outline;  // closed outline, in art units
  switch (a.kind) {
    // The larger radius picks the segment count, so a long thin ellipse is cut finely enough along
    // its length.
    case ArtShape::Kind::Ellipse: outline = EllipsePoints({}, a.radii, 0, 360, turn(std::max(a.radii.x, a.radii.y))); break;
    case ArtShape::Kind::Box: outline = RoundedBoxPoints(a.size * -0.5f, a.size * 0.5f, a.cornerRadius, turn(a.cornerRadius)); break;
    case ArtShape::Kind::Polygon: outline = a.points; break;
    case ArtShape::Kind::Stroke: {
      std::vector<Vec2> pts = a.points;
      Place(pts, a.offset, a.rotation);
      AddPolyline(mesh, pts, a.width, a.fill, a.closed, join(a.width));
      return;
    }
  }
  Place(outline, a.offset, a.rotation);
  AddPolygon(mesh, outline, a.fill);
  // Comes after the fill so that the outline's triangles lie on top of it.
  if (a.outlined) AddPolyline(mesh, outline, a.outlineWidth, a.outline, true, join(a.outlineWidth));
}

std::unordered_map<std::string, std::unique_ptr<VectorArt>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<VectorArt>> cache;
  return cache;
}

}  // namespace

// Fails as a whole if `problems` holds anything once the top-level members are checked, or if a
// shape is bad. After a failure `out` may hold some shapes but no mesh, so it must not be drawn.
bool ReadVectorArt(const json& doc, const std::string& file, VectorArt& out, Problems& problems) {
  const json* shapes = doc.is_object() && doc.contains("shapes") ? &doc["shapes"] : nullptr;
  if (!shapes || !shapes->is_array()) {
    problems.Add(file, "/shapes", "must be a list of shapes");
    return false;
  }
  for (auto& [k, v] : doc.items())
    if (k != "shapes" && k != "comment") problems.Add(file, "/" + PointerToken(k), "is not a member of an art file");
  out = VectorArt{};
  bool ok = problems.Empty();
  // AddShape stands left of `&&`, so later shapes are still checked after a bad one and their
  // problems are reported in the same run.
  for (std::size_t i = 0; i < shapes->size(); ++i)
    ok = AddShape((*shapes)[i], file, "/shapes/" + std::to_string(i), out.shapes, problems) && ok;
  if (!ok) return false;
  static std::uint64_t serials = 0;
  // Numbers start at 1, so the 0 of a default VectorArt never equals the serial of art that was
  // read.
  out.serial = ++serials;
  TessellateArt(out, 0, out.mesh);
  out.layered = out.shapes.size() > 1;
  // A single plain shape stays unlayered, as does an open stroke of two points; a third point
  // makes a bend where pieces can overlap.
  for (const ArtShape& a : out.shapes)
    if (a.outlined || (a.kind == ArtShape::Kind::Stroke && (a.closed || a.points.size() > 2))) out.layered = true;
  // Bounds come from the vertices, so they take in stroke and outline widths. Art without
  // triangles keeps the default min and max.
  if (!out.mesh.vertices.empty()) {
    out.min = out.max = out.mesh.vertices[0].position;
    for (auto& v : out.mesh.vertices) {
      out.min = {std::min(out.min.x, v.position.x), std::min(out.min.y, v.position.y)};
      out.max = {std::max(out.max.x, v.position.x), std::max(out.max.y, v.position.y)};
    }
  }
  return true;
}

bool ParseVectorArt(const std::string& text, const std::string& name, VectorArt& out) {
  Problems problems;
  // With exceptions turned off, bad JSON comes back as a discarded value, which is tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) problems.Add(name, "", "is not valid JSON");
  else ReadVectorArt(doc, name, out, problems);
  problems.LogAll();
  return problems.Empty();
}

void TessellateArt(const VectorArt& art, float pixelsPerUnit, Mesh& out) {
  for (const ArtShape& a : art.shapes) TessellateShape(a, pixelsPerUnit, out);
}

// The result belongs to the cache and stays valid until ClearVectorArtCache; growth of the map
// does not move it, since entries are held by unique_ptr.
const VectorArt* LoadVectorArt(const std::string& path) {
  // Noted before the lookup, so that cache hits count as uses too.
  NoteContentUse(path);
  auto& cache = Cache();
  std::string full = ContentPath(path);
  if (auto it = cache.find(full); it != cache.end()) return it->second.get();
  std::unique_ptr<VectorArt> art;
  if (auto text = ReadFileWhole(full)) {
    art = std::make_unique<VectorArt>();
    if (!ParseVectorArt(*text, path, *art)) art.reset();
  } else {
    Log::Error(path + ": art file cannot be read (looked in " + ContentRoot() + ")");
  }
  // Failures are cached as null, so a bad file is neither read nor logged again until the cache is
  // cleared.
  return cache.emplace(full, std::move(art)).first->second.get();
}

namespace {
std::uint64_t generation = 1;
}  // namespace

// Destroys the art behind every pointer LoadVectorArt returned; a holder has to compare
// generations before using one it kept.
void ClearVectorArtCache() {
  Cache().clear();
  ++generation;
}

std::uint64_t VectorArtGeneration() { return generation; }

bool IsVectorArtPath(const std::string& path) {
  // The size test keeps `size() - 5` from wrapping round on short paths. The match is
  // case-sensitive: "a.JSON" is not vector art.
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

}  // namespace host
