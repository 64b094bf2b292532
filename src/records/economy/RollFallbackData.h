#pragma once

#include "core/Ref.h"
#include "records/economy/LootTableEntryData.h"

namespace VORN::Tarnox {

enum class RollFallbackBehaviour { None, Reroll, Reward };

/// What to do when the entry drawn is of no use to the player.
struct RollFallbackData {
    /// Required; `None`, or an unknown name, ends the fallbacks with nothing, logged.
    RollFallbackBehaviour Behaviour = RollFallbackBehaviour::None;
    Shared<LootTableEntryData> Reward; ///< For `Reward`; null, or of no use either, tries the next fallback.
};

} // namespace VORN::Tarnox
