/*
 * Reflects the type on top of MetaPlayer without a field for Highscore.
 */
#include "records/accounts/LeaderboardMetaPlayer.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(LeaderboardMetaPlayer, MetaPlayer) {}

} // namespace VORN::Tarnox
