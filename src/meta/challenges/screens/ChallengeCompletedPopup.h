#pragma once

#include "ui/navigation/Slice.h"

#include <string>

namespace VORN::Tarnox {

class ChallengeInstanceData;
class ChallengeTravelWidget;
class ImageLoader;
class VORNButton;

/// "ui_challenge_completed_popup_view": every tier of the challenge is claimed. It shows the challenge's picture and
/// its travel row, which starts the city again all the same. Opened with a `ChallengePopupStateInfo` by the end
/// screen's play button and by the travel row; main thread only.
class ChallengeCompletedPopup final : public Slice {
public:
    void PrepareShow() override;

    const std::string& PreviousViewId() const { return _previousViewId; }

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _mainImageLoader;
    Ref<VORNButton> _closeButton;
    Ref<ChallengeTravelWidget> _challengeTravelWidget;
    Shared<ChallengeInstanceData> _challengeInstance;
    std::string _previousViewId;
};

} // namespace VORN::Tarnox
