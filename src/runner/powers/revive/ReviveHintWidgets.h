#pragma once

#include "foundation/signals/EventVariable.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "runner/powers/revive/BaseReviveHintDisplay.h"

#include <vector>

namespace VORN::Tarnox {

class ImageLoader;
class MilestoneColorReceiver;
class ProfileImageLoaderWidget;

/// The revive screen's hint with its pictures: the player beside the rival to overtake, or the milestone's icon.
class MilestoneReviveHintDisplay : public BaseReviveHintDisplay {
protected:
    void UpdateVisuals() override;
    void UpdateHeader() override;
    void UpdateDescription() override;

private:
    VORN_REFLECTED;

    void LoadImages();
    void LoadSchema();

    std::vector<Ref<ProfileImageLoaderWidget>> _profileImages; ///< The player's own, then the rival's; either unset.
    Ref<ImageLoader> _iconLoader;
    Ref<MilestoneColorReceiver> _milestoneColorReceiver; ///< May be unset.
};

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
