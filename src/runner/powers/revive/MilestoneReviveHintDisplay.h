#pragma once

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

} // namespace VORN::Tarnox
