/*
 * Gives the asset collection of spawn IDs a named type of its own.
 */
#pragma once

#include "content/gamedata/AssetCollection.h"
#include "runner/world/spawning/SpawnID.h"

namespace VORN::Tarnox {

class SpawnIDCollection final : public AssetCollection<SpawnID> {};

} // namespace VORN::Tarnox
