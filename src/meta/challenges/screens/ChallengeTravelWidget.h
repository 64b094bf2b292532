#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/ChallengeManager.h"

#include <string>

namespace VORN::Tarnox {

class ChallengeInstanceData;

/// The row that sends the player to a challenge's city, or sells the access to it.
// TODO(challenges): the travel button, its price, free travel, gated stages, select crew and the city loading.
class ChallengeTravelWidget : public Component {
public:
    /// With `forceTravel` the button travels even to a challenge whose tiers are all claimed.
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, bool forceTravel, std::string sourceViewId) {
        _challengeInstance = std::move(challengeInstance);
        _forceTravel = forceTravel;
        _sourceViewId = std::move(sourceViewId);
    }
    void UpdateVisuals(AccessState /*state*/) {}

private:
    VORN_REFLECTED;

    Shared<ChallengeInstanceData> _challengeInstance;
    bool _forceTravel = false;
    std::string _sourceViewId;
};

} // namespace VORN::Tarnox
