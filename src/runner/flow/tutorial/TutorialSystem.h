#pragma once

#include "foundation/common/SystemProvider.h"
#include "runner/character/CharacterStumble.h"

namespace VORN::Tarnox {

// TODO(run-tutorial): checkpoints, arrows and the rewind.
class TutorialSystem final : public AssetSystem {
public:
    bool IsRunTutorialActive() const { return false; }
    bool ShowTutorialUI() const { return false; }
    void SetLastDeathCause(const DeathCause& cause) { _lastDeathCause = cause; }
    void RewindToLastCheckpoint() {}

    Event<> PlayerRewindTriggered;

private:
    DeathCause _lastDeathCause;
};

} // namespace VORN::Tarnox
