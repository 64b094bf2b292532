/*
 * Groups a video renderer, its play button and a close button into one slice, and overrides the
 * slice's preparation for showing and hiding.
 */
#pragma once

#include "ui/navigation/Slice.h"
#include "ui/video/VideoPlayerPlayButtonWidget.h"

namespace VORN::Tarnox {

class VideoPlayerWidget;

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
    Ref<VideoPlayerWidget> _renderer;
};

} // namespace VORN::Tarnox
