#pragma once

#include "core/Routine.h"
#include "ui/navigation/Slice.h"

#include <string>

namespace VORN {
class RawImage;
class TextLabel;
} // namespace VORN

namespace VORN::CrossPromo {
class CrossPromoPresenter;
class VideoXpRenderer;
} // namespace VORN::CrossPromo

namespace VORN::Tarnox {

class VideoPlayerPlayButtonWidget;
class VORNButton;
struct CrossPromoStateInfo;

/// One promotion of another of our games: its trailer or poster, headline, body, close and the action that follows
/// it. Shown by "ui_cross_promo_video_popup_view" and "ui_cross_promo_image_popup_view" with a `CrossPromoStateInfo`.
/// Content that cannot be shown leaves the screen up with its buttons working, and a message over it.
class CrossPromoSlice final : public Slice {
public:
    static constexpr const char* PlayTextKey = "ui.flow.play";
    static constexpr const char* ErrorHeadlineKey = "ui.video.errorHeadline";
    static constexpr const char* ErrorBodyKey = "ui.video.errorBodyKey";

    void PrepareShow() override;

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    template <class T>
    void Prepare(T data, const Ref<SceneObject>& container);
    void ShowPreviewImage();
    bool IsSeedGameInstalled() const;
    void SetupButton();
    void SetupTexts();
    void HandleCloseClick();
    void HandleActionButtonClick();
    void HandleVideoPlayStateChanged(bool playing);
    void MuteIfNeeded();
    void UnmuteIfNeeded();
    void HandleRendererError(const std::string& error);
    void ShowErrorDialogue();
    Routine ShowErrorDialogueLater();
    void OnPlayerErrorReceived(const std::string& message);
    void OnPlayerPrepared();

    Ref<CrossPromo::CrossPromoPresenter> _presenter;
    Ref<VideoPlayerPlayButtonWidget> _playButton;
    Ref<VORNButton> _closeButton;
    Ref<VORNButton> _actionButton;
    Ref<TextLabel> _actionButtonText;
    Ref<TextLabel> _headerText;
    Ref<TextLabel> _bodyText;
    Ref<SceneObject> _videoContainer;
    Ref<SceneObject> _imageContainer;
    Ref<CrossPromo::VideoXpRenderer> _renderer;
    Ref<RawImage> _videoRendererImage;

    Shared<CrossPromoStateInfo> _info;
    bool _isSeedGameInstalled = false;
    bool _muted = false;
    bool _followed = false;      ///< The action pays once, and only while the screen is up.
    std::string _impressionUuid; ///< The id of this showing, in its events and its link alike.
};

} // namespace VORN::Tarnox
