#pragma once

#include "engine/scene/Component.h"
#include "meta/challenges/screens/ChallengeHeaderWidget.h"

#include <functional>

namespace VORN::Tarnox {

class ChallengeInstanceData;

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
