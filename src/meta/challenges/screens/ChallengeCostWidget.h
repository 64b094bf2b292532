#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/ChallengeManager.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ChallengeTravelWidget;
class StagesIndicatorWidget;
struct ParticipationCost;

/// The row under a challenge's tiers: the way to its city, its stages, and the player's tickets when the entry is paid
/// in tickets. Hidden for a challenge without access. Main thread only.
class ChallengeCostWidget : public Component {
public:
    void Initialize(Shared<ChallengeInstanceData> challengeInstance, AccessState state, bool accessEnabled);
    void UpdateVisuals(AccessState state);

private:
    VORN_REFLECTED;

    Ref<ChallengeTravelWidget> _travelWidget;
    Ref<StagesIndicatorWidget> _stagesIndicatorWidget;
    Ref<SceneObject> _ticketsInventoryRoot;
    Ref<TextLabel> _inventoryText;
    Shared<ParticipationCost> _participationCost;
    Shared<ChallengeInstanceData> _challengeInstance;
    bool _accessEnabled = false;
};

} // namespace VORN::Tarnox
