#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::CrossPromo {
class VideoXpRenderer;
} // namespace VORN::CrossPromo

namespace VORN::Tarnox {

class VideoPlayerPlayButtonWidget;

class VORNButton;

/// Shows the video of its payload: "ui_video_popup_view".
class GenericVideoPlayerSlice : public Slice {
public:
    void PrepareShow() override;
    void PrepareHide() override;
    void HandleCloseClick();

private:
    VORN_REFLECTED;

    Ref<VideoPlayerPlayButtonWidget> _playButton;
    Ref<VORNButton> _closeButton;
    Ref<CrossPromo::VideoXpRenderer> _renderer;
};

} // namespace VORN::Tarnox
