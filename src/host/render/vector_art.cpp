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

void AddShape(ArtReader& r, const json& shape, const std::string& ptr, Mesh& mesh) {
  if (!shape.is_object()) return r.Bad(ptr, "must be an object");
  const json* type = r.Get(shape, "type");
  std::string t = type && type->is_string() ? type->get<std::string>() : "";
  Vec2 offset = r.Pair(shape, "offset", ptr, {});
  float rotation = r.Number(shape, "rotation", ptr, 0);
  Color fill = r.Colour(shape, "fill", ptr, Color{});
  std::vector<Vec2> outline;  // closed outline, in art units
  if (t == "circle") {
    float radius = r.Number(shape, "radius", ptr, 0.5f, true);
    outline = EllipsePoints({}, {radius, radius});
  } else if (t == "ellipse") {
    Vec2 radii = r.Pair(shape, "radii", ptr, {0.5f, 0.5f});
    outline = EllipsePoints({}, radii);
  } else if (t == "box") {
    Vec2 size = r.Pair(shape, "size", ptr, {1, 1});
    float corner = r.Number(shape, "cornerRadius", ptr, 0, true);
    outline = RoundedBoxPoints(size * -0.5f, size * 0.5f, corner);
  } else if (t == "polygon") {
    outline = r.Points(shape, ptr, 3);
  } else if (t == "stroke") {
    auto pts = r.Points(shape, ptr, 2);
    float width = r.Number(shape, "width", ptr, 0.05f, true);
    const json* closed = r.Get(shape, "closed");
    if (closed && !closed->is_boolean()) r.Bad(ptr + "/closed", "must be true or false");
    if (!r.ok) return;
    Place(pts, offset, rotation);
    AddPolyline(mesh, pts, width, fill, closed && closed->get<bool>());
    return;
  } else {
    return r.Bad(ptr + "/type", t.empty() ? "must name a shape: circle, ellipse, box, polygon or stroke"
                                          : "unknown shape '" + t + "'");
  }
  if (!r.ok) return;
  Place(outline, offset, rotation);
  AddPolygon(mesh, outline, fill);
  if (r.Get(shape, "outline")) {
    Color line = r.Colour(shape, "outline", ptr, Color{0, 0, 0, 1});
    float width = r.Number(shape, "outlineWidth", ptr, 0.03f, true);
    if (r.ok) AddPolyline(mesh, outline, width, line, true);
  }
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
  for (std::size_t i = 0; i < shapes->size() && r.ok; ++i) AddShape(r, (*shapes)[i], "/shapes/" + std::to_string(i), out.mesh);
  if (!r.ok) return false;
  if (!out.mesh.vertices.empty()) {
    out.min = out.max = out.mesh.vertices[0].position;
    for (auto& v : out.mesh.vertices) {
      out.min = {std::min(out.min.x, v.position.x), std::min(out.min.y, v.position.y)};
      out.max = {std::max(out.max.x, v.position.x), std::max(out.max.y, v.position.y)};
    }
  }
  return true;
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
