#include "host/render/vector_art.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "host/content/json_fields.h"
#include "host/core/log.h"
#include "host/render/content_root.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

enum class ShapeType { Circle, Ellipse, Box, Polygon, Stroke };
constexpr const char* kShapeTypes[] = {"circle", "ellipse", "box", "polygon", "stroke"};

// One shape of an art file, with the defaults a shape gets for what it leaves out.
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

void Place(std::vector<Vec2>& pts, Vec2 offset, float rotationDeg) {
  float a = rotationDeg * kDegToRad, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : pts) p = Vec2{p.x * c - p.y * s, p.x * s + p.y * c} + offset;
}

bool AddShape(const json& j, const std::string& file, const std::string& ptr, Mesh& mesh, Problems& problems) {
  if (!j.is_object()) {
    problems.Add(file, ptr, "must be an object");
    return false;
  }
  std::size_t before = problems.list().size();
  NoRefs noRefs;
  JsonFieldReader reader(j, file, ptr, noRefs, problems);
  ShapeRecord shape;
  if (!reader.Has("type")) reader.Problem(ptr + "/type", "must name a shape: circle, ellipse, box, polygon or stroke");
  shape.Describe(reader);
  reader.ReportUnknown({"comment"});
  std::vector<Vec2> pts;
  for (Vec3 p : shape.points) pts.push_back(p.xy());
  std::size_t atLeast = shape.type == ShapeType::Polygon ? 3 : shape.type == ShapeType::Stroke ? 2 : 0;
  if (atLeast && pts.size() < atLeast && problems.list().size() == before)
    problems.Add(file, ptr + "/points", "must be a list of at least " + std::to_string(atLeast) + " [x, y] points");
  if (problems.list().size() != before) return false;
  std::vector<Vec2> outline;  // closed outline, in art units
  switch (shape.type) {
    case ShapeType::Circle: outline = EllipsePoints({}, {shape.radius, shape.radius}); break;
    case ShapeType::Ellipse: outline = EllipsePoints({}, shape.radii); break;
    case ShapeType::Box: outline = RoundedBoxPoints(shape.size * -0.5f, shape.size * 0.5f, shape.cornerRadius); break;
    case ShapeType::Polygon: outline = pts; break;
    case ShapeType::Stroke:
      Place(pts, shape.offset, shape.rotation);
      AddPolyline(mesh, pts, shape.width, shape.fill, shape.closed);
      return true;
  }
  Place(outline, shape.offset, shape.rotation);
  AddPolygon(mesh, outline, shape.fill);
  if (reader.Has("outline")) AddPolyline(mesh, outline, shape.outlineWidth, shape.outline, true);
  return true;
}

std::unordered_map<std::string, std::unique_ptr<VectorArt>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<VectorArt>> cache;
  return cache;
}

}  // namespace

bool ReadVectorArt(const json& doc, const std::string& file, VectorArt& out, Problems& problems) {
  const json* shapes = doc.is_object() && doc.contains("shapes") ? &doc["shapes"] : nullptr;
  if (!shapes || !shapes->is_array()) {
    problems.Add(file, "/shapes", "must be a list of shapes");
    return false;
  }
  if (doc.is_object())
    for (auto& [k, v] : doc.items())
      if (k != "shapes" && k != "comment") problems.Add(file, "/" + PointerToken(k), "is not a member of an art file");
  out = VectorArt{};
  bool ok = problems.Empty();
  for (std::size_t i = 0; i < shapes->size(); ++i)
    ok = AddShape((*shapes)[i], file, "/shapes/" + std::to_string(i), out.mesh, problems) && ok;
  if (!ok) return false;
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
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) problems.Add(name, "", "is not valid JSON");
  else ReadVectorArt(doc, name, out, problems);
  problems.LogAll();
  return problems.Empty();
}

const VectorArt* LoadVectorArt(const std::string& path) {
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
  return cache.emplace(full, std::move(art)).first->second.get();
}

void ClearVectorArtCache() { Cache().clear(); }

bool IsVectorArtPath(const std::string& path) {
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

}  // namespace host
