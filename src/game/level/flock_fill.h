#pragma once
// Fills a level's flock up to a number of sheep, for measuring how the game copes with a big
// flock (the draw benchmark, the app's --flock).
namespace host {
class Host;
}

namespace game {

// Adds copies of the scene's first sheep under its "Flock" object until there are `n`, laid
// on a jittered grid over the open pasture west of Level1's corral. Does nothing when the scene
// has no flock or already has `n` sheep.
void FillFlock(host::Host& host, int n);

}  // namespace game
