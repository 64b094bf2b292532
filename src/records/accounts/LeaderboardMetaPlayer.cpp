#include "records/accounts/LeaderboardMetaPlayer.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(LeaderboardMetaPlayer, MetaPlayer) {}

} // namespace VORN::Tarnox
