#pragma once

#include "json/JsonDict.h"
#include "json/JsonValue.h"

#include <string>

namespace VORN::Tarnox {

enum class MutatorKind { SpeedMutator, SpawnMutator };

/// A change to the run that a live event brings.
struct MutatorData {
    std::string ID; ///< A later mutator of the same id replaces it.
    /// Only `SpawnMutator` works yet; others are skipped, logged. An unknown name reads as `SpeedMutator`.
    Tarnox::MutatorKind MutatorKind = Tarnox::MutatorKind::SpeedMutator;
    JsonDict MutatorSettings; ///< Each kind reads its own members.
};

} // namespace VORN::Tarnox
