#pragma once

#include "foundation/signals/BoolVariable.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"

namespace VORN::Tarnox {

/// The played challenge's header on the revive screen, shown while its countdown runs.
class ChallengeReviveHeaderWidget : public ChallengeHeaderWidget {
public:
    void Initialize(const Shared<ChallengeInstanceData>& challengeInstance) override;

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void HandleCountdownChanged(bool active);

    Ref<BoolVariable> _countdownActive; ///< True while the revive countdown runs; may be unset.
    Ref<SceneObject> _mainGroup;
};

} // namespace VORN::Tarnox
