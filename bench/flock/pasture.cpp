/*
 * Turns the game's content into the input shared by the benchmark's worlds. ReadSheepValues takes
 * the sheep's numbers from the project and template JSON and throws std::runtime_error when a
 * needed part is absent; MakePasture copies them into a Pasture and lays out sheep, fences and the
 * dog's range from a seed. DogAt then gives the dog's place as a pure function of that range and
 * the time, so worlds that ask for the same time get the same dog.
 */
#include "flock/pasture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"
#include "host/content/project.h"

namespace flockbench {
namespace {

using nlohmann::json;

json ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

float Number(const json& o, const char* field, const std::string& where) {
  auto it = o.find(field);
  if (it == o.end() || !it->is_number()) throw std::runtime_error(where + "/" + field + ": a number is needed");
  return it->get<float>();
}

}  // namespace

SheepValues ReadSheepValues(const std::string& contentDir) {
  host::Problems problems;
  host::ProjectSettings project = host::ProjectSettings::Load(contentDir + "/project.json", problems);
  const std::string file = contentDir + "/templates/sheep.json";
  json t = ReadFile(file);
  SheepValues v;
  v.sheepLayer = project.LayerIndex(t.value("layer", "General"));
  v.fenceLayer = project.LayerIndex("Fences");
  if (v.sheepLayer < 0 || v.fenceLayer < 0) throw std::runtime_error(file + "/layer: unknown layer");
  // The plain Box2D worlds keep the layer in b2Filter's 16 category bits.
  if (v.sheepLayer >= 16 || v.fenceLayer >= 16) throw std::runtime_error(file + "/layer: above 15");
  // The template must supply all three parts; each flag records that its part was seen, since the
  // values alone can't tell a missing part from a default.
  bool body = false, trigger = false, movement = false;
  for (const json& c : t.at("components")) {
    std::string type = c.value("type", "");
    if (type == "CircleCollider2D") {
      (c.value("isTrigger", false) ? trigger : body) = true;
      (c.value("isTrigger", false) ? v.triggerRadius : v.bodyRadius) = Number(c, "radius", file + ": " + type);
    } else if (type == "Body2D") {
      v.mass = c.value("mass", 1.0f);
    } else if (type == "SheepMovement") {
      movement = true;
      const std::string at = file + ": SheepMovement";
      v.cohesion_weight = Number(c, "cohesion_weight", at);
      v.cohesion_radius = Number(c, "cohesion_radius", at);
      v.separation_weight = Number(c, "separation_weight", at);
      v.separation_radius = Number(c, "separation_radius", at);
      v.average_speed_weight = Number(c, "average_speed_weight", at);
      v.maxSpeed = Number(c, "maxSpeed", at);
      v.rotateSpeedDegrees = Number(c, "rotateSpeedDegrees", at);
      v.rand_weight = Number(c, "rand_weight", at);
      for (const json& name : c.at("ObstacleLayer")) {
        int layer = project.LayerIndex(name.get<std::string>());
        if (layer < 0) throw std::runtime_error(at + "/ObstacleLayer: unknown layer");
        // One bit for each named layer, so layers 0 and 3 give the mask 9.
        v.obstacleMask |= 1u << layer;
      }
    }
  }
  if (!body || !trigger || !movement)
    throw std::runtime_error(file + ": a body circle, a trigger circle and a SheepMovement are needed");
  // The position in this list is the index into probes; children with other ids are skipped, and a
  // probe without a child keeps its default.
  const char* ids[3] = {"left", "mid", "right"};
  for (const json& child : t.value("children", json::array()))
    for (int i = 0; i < 3; ++i)
      if (child.value("id", "") == ids[i]) {
        const json& p = child.at("position");
        v.probes[i] = {p.at(0).get<float>(), p.at(1).get<float>()};
      }
  return v;
}

Pasture MakePasture(int count, const SheepValues& values, std::uint64_t seed, Scenario scenario) {
  Pasture p;
  p.sheep = values;
  p.running = scenario == Scenario::Running;
  // Changes the pasture's own copy; the caller's values stay as read and can serve the next
  // scenario.
  if (p.running) p.sheep.rand_weight = kRunningRandWeight;
  p.seed = seed;
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<float> jitter(-kJitter, kJitter), turn(0.0f, 360.0f);
  // The smallest near-square grid that holds the flock: 10 sheep give 4 columns and 3 rows, the
  // last row part filled.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  int rows = (count + cols - 1) / cols;
  // Centres the grid on the origin: 4 columns start at -1.5 spacings and end at +1.5.
  float x0 = -0.5f * kSpacing * static_cast<float>(cols - 1);
  float y0 = -0.5f * kSpacing * static_cast<float>(rows - 1);
  for (int i = 0; i < count; ++i) {
    // Each sheep draws x jitter, y jitter and heading from one generator, in that order; an added
    // or moved draw changes the layout that a seed gives.
    float x = x0 + kSpacing * static_cast<float>(i % cols) + jitter(rng);
    float y = y0 + kSpacing * static_cast<float>(i / cols) + jitter(rng);
    p.positions.push_back({x, y});
    p.headings.push_back(turn(rng));
  }
  // hx and hy are half the inner width and height. The walls lie wholly outside them, and the top
  // and bottom ones are longer by a thickness at each end, which closes the corners.
  float hx = -x0 + kMargin, hy = -y0 + kMargin, t = 1.0f;
  p.fences = {{{0, hy + 0.5f * t}, {2 * hx + 2 * t, t}},
              {{0, -hy - 0.5f * t}, {2 * hx + 2 * t, t}},
              {{-hx - 0.5f * t, 0}, {t, 2 * hy}},
              {{hx + 0.5f * t, 0}, {t, 2 * hy}}};
  p.dogReach = {std::max(0.0f, hx - 2 * kMargin), std::max(0.0f, hy - 2 * kMargin)};
  return p;
}

Vec DogAt(const Pasture& p, float seconds) {
  // x = a sin(wt), y = b sin(2wt): the fastest point is the crossing, at w * sqrt(a^2 + 4b^2).
  float a = p.dogReach.x, b = p.dogReach.y;
  float reach = std::sqrt(a * a + 4 * b * b);
  // Zero only when the dog has no room on either axis; it then stays at the origin, and the
  // division below is avoided.
  if (reach <= 0) return {};
  float w = kDogSpeed / reach;
  return {a * std::sin(w * seconds), b * std::sin(2 * w * seconds)};
}

}  // namespace flockbench
