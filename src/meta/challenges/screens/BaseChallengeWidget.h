#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;

/// A widget that shows one challenge inside a challenge tab: the tier list, or the coin meter of a related challenge.
/// The tab hands it the instance each time it displays a running challenge. Main thread only.
class BaseChallengeWidget : public Component {
public:
    virtual void DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                                  Ref<Transform> renderModelsRoot, bool accessEnabled);
    /// Stores the score that the screens have shown, so that the next display animates from there.
    void UpdateLastSeenScore(int64_t newScore);

    const Shared<ChallengeInstanceData>& Challenge() const { return _challengeInstance; }

protected:
    Ref<Transform> _tooltipContainer; ///< Where its tooltips go; unset leaves them out.
    Shared<ChallengeInstanceData> _challengeInstance;
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;
    int32_t _highestGroupId = 0;
    int32_t _indexOffset = 0; ///< Of the current stage's first tier in the instance's whole list.
    int32_t _currentGroupId = 0;
    bool _accessEnabled = false;

private:
    VORN_REFLECTED;
};

} // namespace VORN::Tarnox
