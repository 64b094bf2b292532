#pragma once

#include "ui/navigation/Slice.h"

#include <string>

namespace VORN::Tarnox {

class ChallengeHeaderWidgetColorSchemaReceiver;
class ChallengeInstanceData;
class ImageLoader;
class RichTextLocalized;
class UITimeIndicator;
class VORNButton;

/// "ui_challenge_started_popup_view": a new challenge has begun. It names the challenge, counts down to the end of
/// its current set, and its View button leads to the world tour with the challenge's popup on top. Each showing is
/// recorded as the last challenge popup seen. Opened with a `ChallengePopupStateInfo`; main thread only.
class ChallengeStartedPopup final : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    /// The View button.
    void OnViewClicked();

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
    Ref<UITimeIndicator> _timeIndicator;
    Ref<ImageLoader> _mainImageLoader;
    Ref<VORNButton> _viewButton;
    Ref<ChallengeHeaderWidgetColorSchemaReceiver> _colorReceiver; ///< May be unset.
    Shared<ChallengeInstanceData> _challengeInstance;
    std::string _popupTextKey;
};

} // namespace VORN::Tarnox
