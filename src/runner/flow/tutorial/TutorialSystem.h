#pragma once

#include "foundation/common/SystemProvider.h"
#include "runner/character/CharacterStumble.h"

namespace VORN::Tarnox {

enum class TutorialStep { Started = -1, AllowHoverboard, FinalNudge, Completed };

// TODO(run-tutorial): checkpoints, arrows and the rewind; report its start and end to `UserAttributionManager`.
class TutorialSystem final : public AssetSystem {
public:
    bool IsRunTutorialActive() const { return false; }
    bool ShowTutorialUI() const { return false; }
    void SetLastDeathCause(const DeathCause& cause) { _lastDeathCause = cause; }
    void StepCompleted(TutorialStep step) {}
    void PlayerReachedCheckpoint(Ref<Transform> checkpoint) {}
    void RewindToLastCheckpoint() {}

    Event<> PlayerRewindTriggered;

private:
    DeathCause _lastDeathCause;
};

} // namespace VORN::Tarnox
