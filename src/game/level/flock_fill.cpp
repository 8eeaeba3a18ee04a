/*
 * Tops the flock up with copies of its first child, one per grid cell, each at a random spot and
 * angle.
 */
#include "game/level/flock_fill.h"

#include <algorithm>
#include <cmath>

#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"

namespace game {

void FillFlock(host::Host& host, int n) {
  host::SceneObject* flock = host.scene().Find("Flock");
  if (!flock || flock->transform().children().empty()) return;
  host::SceneObject& first = flock->transform().children().front()->object();
  int have = static_cast<int>(flock->transform().children().size());
  int extra = n - have;
  // Also keeps the divisions by extra and by rows below away from zero.
  if (extra <= 0) return;
  const float x0 = -13.0f, x1 = 4.0f, y0 = -7.8f, y1 = 7.8f;
  // The side of a square cell giving each new sheep equal area: 100 extra on 17 by 15.6 gives
  // about 1.63, so 10 columns and 10 rows.
  float cell = std::sqrt((x1 - x0) * (y1 - y0) / static_cast<float>(extra));
  int cols = std::max(1, static_cast<int>((x1 - x0) / cell));
  int rows = (extra + cols - 1) / cols;
  float dx = (x1 - x0) / static_cast<float>(cols), dy = (y1 - y0) / static_cast<float>(rows);
  for (int i = 0; i < extra; ++i) {
    // Staying in the middle half of its cell keeps neighbours at least half a cell apart.
    float x = x0 + dx * (static_cast<float>(i % cols) + host::Random::Range(0.25f, 0.75f));
    float y = y0 + dy * (static_cast<float>(i / cols) + host::Random::Range(0.25f, 0.75f));
    host::Instantiate(first, {x, y, 0}, host::Quat::Euler(0, 0, host::Random::Range(0.0f, 360.0f)),
                      &flock->transform());
  }
}

}  // namespace game
