#pragma once
// Stars and the bones they pay. A win earns 0 to 3 stars by the level's own measure; the
// bones a level pays grow with the stars, and a replay pays only what its new best adds to
// what the level has paid already, so replaying the same result pays nothing.
#include <optional>
#include <string>

#include "game/data/level.h"

namespace game {

// How a win went, as the level measured it.
struct WinMeasure {
  float seconds = 0;
  int wolvesTurned = 0;
};

int StarsFor(const Level& level, const WinMeasure& win);

// What the next star asks of a win, for the win screen: the time to beat (Time) or the wolves
// to turn away (WolvesTurned); none when all three are earned or nothing is measured.
std::optional<float> NextStarTarget(const Level& level, int stars);

// The bones a level pays in all for a best of `stars` (a win with no star still pays the
// level's reward); 0 for a level never won (stars < 0).
int BonesForStars(const Level& level, int stars);

// The bones a win pays now: what its stars are worth beyond the level's best so far.
// `wonBefore` says whether the level had been won before this win.
int BonesToPay(const Level& level, int stars, bool wonBefore);

// The stars a level shows on its tile and in the preview: three glyphs, the earned ones full;
// empty for a level never won.
std::string StarsLine(const Level& level);

// The bones a level has still to pay: what three stars are worth beyond what it has paid.
int BonesStillToEarn(const Level& level);

// A time as a player reads it: m:ss.s ("0:07.3", "1:02.0"); "-" for a negative time.
std::string FormatTime(float seconds);

}  // namespace game
