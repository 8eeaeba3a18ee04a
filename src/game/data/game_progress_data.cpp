/*
 * Defines the shared record reference, which starts out empty.
 */
#include "game/data/game_progress_data.h"

namespace game {

host::Ref<GameProgressData> GameProgressData::instance;

}  // namespace game
