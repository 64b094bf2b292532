/*
 * Plays the video of its payload in a popup with a preview and a close button. The close button
 * and the back key both lead to HandleCloseClick.
 */
#include "meta/ads/screens/GenericVideoPlayerSlice.h"

#include "meta/ads/controls/VideoPlayerPlayButtonWidget.h"
#include "meta/ads/crosspromo/VideoXpRenderer.h"
#include "meta/ads/screens/GenericVideoPlayerStateInfo.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void GenericVideoPlayerSlice::PrepareShow() {
    Slice::PrepareShow();
    // Without a payload of this type the screen still opens and can be closed.
    if (const auto info = Payload<GenericVideoPlayerStateInfo>()) {
        _renderer->Initialize(info->VideoData);
        _playButton->InitializeAddressable(info->VideoPreviewImage, true);
    }
    ListenToBackKey([this] { HandleCloseClick(); });
    _closeButton->OnClick.Add(this, &GenericVideoPlayerSlice::HandleCloseClick);
}

void GenericVideoPlayerSlice::PrepareHide() {
    Slice::PrepareHide();
    // Undoes the subscription of PrepareShow, so that showing the screen again does not double it.
    _closeButton->OnClick.RemoveAll(this);
}

void GenericVideoPlayerSlice::HandleCloseClick() {
    UIManager::Navigation().GoBack();
}

VORN_REFLECT(GenericVideoPlayerSlice, Slice) {
    FIELDS(_playButton, _closeButton, _renderer);
}

} // namespace VORN::Tarnox
