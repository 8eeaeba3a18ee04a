#include "game/progress/stars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace game {
namespace {

// The level's reward is paid once for a win and once more for each further step of stars, the
// third star counting twice: the last star is the hard one.
constexpr std::array<int, 4> kRewardsForStars = {1, 2, 3, 5};

bool HasTargets(const Level& level) { return level.starTargets.size() >= 3; }

}  // namespace

int StarsFor(const Level& level, const WinMeasure& win) {
  if (level.starsBy == Level::StarsBy::Seen || !HasTargets(level)) return 3;
  int stars = 0;
  for (int i = 0; i < 3; ++i) {
    float target = level.starTargets[static_cast<std::size_t>(i)];
    bool met = level.starsBy == Level::StarsBy::Time ? win.seconds <= target
                                                     : static_cast<float>(win.wolvesTurned) >= target;
    if (met) stars = i + 1;
  }
  return stars;
}

std::optional<float> NextStarTarget(const Level& level, int stars) {
  if (level.starsBy == Level::StarsBy::Seen || !HasTargets(level) || stars >= 3) return std::nullopt;
  return level.starTargets[static_cast<std::size_t>(std::max(stars, 0))];
}

int BonesForStars(const Level& level, int stars) {
  if (stars < 0) return 0;
  return level.rewardAmount * kRewardsForStars[static_cast<std::size_t>(std::min(stars, 3))];
}

int BonesToPay(const Level& level, int stars, bool wonBefore) {
  int paid = BonesForStars(level, wonBefore ? level.stars : -1);
  return std::max(0, BonesForStars(level, stars) - paid);
}

std::string StarsLine(const Level& level) {
  if (level.result < 0 && level.stars == 0) return {};
  std::string line;
  for (int i = 0; i < 3; ++i) line += i < level.stars ? "\u2605" : "\u2606";
  return line;
}

int BonesStillToEarn(const Level& level) {
  return BonesToPay(level, 3, level.result > 0 || level.stars > 0);
}

std::string FormatTime(float seconds) {
  if (seconds < 0 || !std::isfinite(seconds)) return "-";
  // Rounded to tenths first, so that 59.96 s reads 1:00.0 and not 0:60.0.
  long tenths = std::lround(static_cast<double>(seconds) * 10.0);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, (tenths / 10) % 60, tenths % 10);
  return text;
}

}  // namespace game
