#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/screens/ChallengeHeaderWidget.h"

#include <functional>

namespace VORN::Tarnox {

class ChallengeInstanceData;
/// Ticks through the milestones that the run passes; on the run's screen.
class MilestoneWidgetController;

/// Announces the challenge's next target as a run starts.
// TODO(challenges): the banner shows nothing yet.
class ChallengeObjectiveBanner : public Component {
public:
    void Initialize(const Shared<ChallengeInstanceData>&) {}
    void UpdateVisuals(bool /*show*/) {}

    Ref<MilestoneWidgetController> MilestoneWidget;
};

/// The stages of a staged challenge, on the select-crew screen.
// TODO(challenges): one mark for each stage, the current one lit, and the stages' picture.
class StagesIndicatorWidget : public Component {
public:
    void Initialize(const Shared<ChallengeInstanceData>& /*challenge*/, bool /*showImage*/) {}
};

/// Offers a staged challenge's next stage before its time, below the tiers.
// TODO(city-screens): the offer, its price and the skip; until then it stays hidden.
class NextStageWidget : public Component {
public:
    void Initialize(const Shared<ChallengeInstanceData>& /*challenge*/, std::function<void()> /*onSkipStage*/) {
        Owner().SetActive(false);
    }
    void Deactivate(bool /*animate*/) { Owner().SetActive(false); }
};

} // namespace VORN::Tarnox
