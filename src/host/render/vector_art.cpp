#include "host/render/vector_art.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "host/core/log.h"
#include "host/render/content_root.h"
#include "host/services/durable_file.h"

namespace host {

using json = nlohmann::json;

namespace {

struct ArtReader {
  const std::string& file;
  bool ok = true;

  void Bad(const std::string& ptr, const std::string& what) {
    if (ok) Log::Error(file + ": " + (ptr.empty() ? "" : ptr + ": ") + what);
    ok = false;
  }
  const json* Get(const json& o, const char* name) {
    auto it = o.find(name);
    return it == o.end() ? nullptr : &*it;
  }
  float Number(const json& o, const char* name, const std::string& ptr, float fallback, bool positive = false) {
    const json* j = Get(o, name);
    if (!j) return fallback;
    if (!j->is_number() || (positive && j->get<float>() < 0)) {
      Bad(ptr + "/" + name, positive ? "must be a number of at least 0" : "must be a number");
      return fallback;
    }
    return j->get<float>();
  }
  Vec2 Pair(const json& j, const std::string& ptr) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
      Bad(ptr, "must be [x, y]");
      return {};
    }
    return {j[0].get<float>(), j[1].get<float>()};
  }
  Vec2 Pair(const json& o, const char* name, const std::string& ptr, Vec2 fallback) {
    const json* j = Get(o, name);
    return j ? Pair(*j, ptr + "/" + name) : fallback;
  }
  Color Colour(const json& o, const char* name, const std::string& ptr, Color fallback) {
    const json* j = Get(o, name);
    if (!j) return fallback;
    std::string p = ptr + "/" + name;
    if (j->is_string()) {
      std::string s = j->get<std::string>();
      if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
          s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) c[k] = std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f;
        return {c[0], c[1], c[2], c[3]};
      }
    } else if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
      float c[4] = {1, 1, 1, 1};
      bool numbers = true;
      for (std::size_t i = 0; i < j->size(); ++i) {
        if (!(*j)[i].is_number()) numbers = false;
        else c[i] = (*j)[i].get<float>();
      }
      if (numbers) return {c[0], c[1], c[2], c[3]};
    }
    Bad(p, "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] with values 0..1");
    return fallback;
  }
  std::vector<Vec2> Points(const json& o, const std::string& ptr, std::size_t atLeast) {
    const json* j = Get(o, "points");
    std::vector<Vec2> pts;
    if (!j || !j->is_array() || j->size() < atLeast) {
      Bad(ptr + "/points", "must be a list of at least " + std::to_string(atLeast) + " [x, y] points");
      return pts;
    }
    for (std::size_t i = 0; i < j->size() && ok; ++i) pts.push_back(Pair((*j)[i], ptr + "/points/" + std::to_string(i)));
    return pts;
  }
};

void Place(std::vector<Vec2>& pts, Vec2 offset, float rotationDeg) {
  float a = rotationDeg * kDegToRad, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : pts) p = Vec2{p.x * c - p.y * s, p.x * s + p.y * c} + offset;
}

void AddShape(ArtReader& r, const json& shape, const std::string& ptr, std::vector<ArtShape>& shapes) {
  if (!shape.is_object()) return r.Bad(ptr, "must be an object");
  const json* type = r.Get(shape, "type");
  std::string t = type && type->is_string() ? type->get<std::string>() : "";
  ArtShape a;
  a.offset = r.Pair(shape, "offset", ptr, {});
  a.rotation = r.Number(shape, "rotation", ptr, 0);
  a.fill = r.Colour(shape, "fill", ptr, Color{});
  if (t == "circle") {
    a.kind = ArtShape::Kind::Ellipse;
    float radius = r.Number(shape, "radius", ptr, 0.5f, true);
    a.radii = {radius, radius};
  } else if (t == "ellipse") {
    a.kind = ArtShape::Kind::Ellipse;
    a.radii = r.Pair(shape, "radii", ptr, {0.5f, 0.5f});
  } else if (t == "box") {
    a.kind = ArtShape::Kind::Box;
    a.size = r.Pair(shape, "size", ptr, {1, 1});
    a.cornerRadius = r.Number(shape, "cornerRadius", ptr, 0, true);
  } else if (t == "polygon") {
    a.kind = ArtShape::Kind::Polygon;
    a.points = r.Points(shape, ptr, 3);
  } else if (t == "stroke") {
    a.kind = ArtShape::Kind::Stroke;
    a.points = r.Points(shape, ptr, 2);
    a.width = r.Number(shape, "width", ptr, 0.05f, true);
    const json* closed = r.Get(shape, "closed");
    if (closed && !closed->is_boolean()) r.Bad(ptr + "/closed", "must be true or false");
    a.closed = closed && closed->is_boolean() && closed->get<bool>();
  } else {
    return r.Bad(ptr + "/type", t.empty() ? "must name a shape: circle, ellipse, box, polygon or stroke"
                                          : "unknown shape '" + t + "'");
  }
  if (a.kind != ArtShape::Kind::Stroke && r.Get(shape, "outline")) {
    a.outlined = true;
    a.outline = r.Colour(shape, "outline", ptr, Color{0, 0, 0, 1});
    a.outlineWidth = r.Number(shape, "outlineWidth", ptr, 0.03f, true);
  }
  if (r.ok) shapes.push_back(std::move(a));
}

void TessellateShape(const ArtShape& a, float ppu, Mesh& mesh) {
  // Detail from the shape's size on screen; 0 keeps the fixed detail.
  auto turn = [&](float radius) { return ppu > 0 ? SegmentsForRadius(radius * ppu) : kFixedDetail; };
  auto join = [&](float width) { return ppu > 0 ? JoinSegmentsForRadius(width * 0.5f * ppu) : kFixedDetail; };
  std::vector<Vec2> outline;  // closed outline, in art units
  switch (a.kind) {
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
  if (a.outlined) AddPolyline(mesh, outline, a.outlineWidth, a.outline, true, join(a.outlineWidth));
}

std::unordered_map<std::string, std::unique_ptr<VectorArt>>& Cache() {
  static std::unordered_map<std::string, std::unique_ptr<VectorArt>> cache;
  return cache;
}

}  // namespace

bool ParseVectorArt(const std::string& text, const std::string& name, VectorArt& out) {
  ArtReader r{name};
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    r.Bad("", "not valid JSON");
    return false;
  }
  const json* shapes = doc.is_object() ? r.Get(doc, "shapes") : nullptr;
  if (!shapes || !shapes->is_array()) {
    r.Bad("/shapes", "must be a list of shapes");
    return false;
  }
  out = VectorArt{};
  for (std::size_t i = 0; i < shapes->size() && r.ok; ++i) AddShape(r, (*shapes)[i], "/shapes/" + std::to_string(i), out.shapes);
  if (!r.ok) return false;
  static std::uint64_t serials = 0;
  out.serial = ++serials;
  TessellateArt(out, 0, out.mesh);
  out.layered = out.shapes.size() > 1;
  for (const ArtShape& a : out.shapes)
    if (a.outlined || (a.kind == ArtShape::Kind::Stroke && (a.closed || a.points.size() > 2))) out.layered = true;
  if (!out.mesh.vertices.empty()) {
    out.min = out.max = out.mesh.vertices[0].position;
    for (auto& v : out.mesh.vertices) {
      out.min = {std::min(out.min.x, v.position.x), std::min(out.min.y, v.position.y)};
      out.max = {std::max(out.max.x, v.position.x), std::max(out.max.y, v.position.y)};
    }
  }
  return true;
}

void TessellateArt(const VectorArt& art, float pixelsPerUnit, Mesh& out) {
  for (const ArtShape& a : art.shapes) TessellateShape(a, pixelsPerUnit, out);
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

namespace {
std::uint64_t generation = 1;
}  // namespace

void ClearVectorArtCache() {
  Cache().clear();
  ++generation;
}

std::uint64_t VectorArtGeneration() { return generation; }

bool IsVectorArtPath(const std::string& path) {
  return path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0;
}

}  // namespace host
