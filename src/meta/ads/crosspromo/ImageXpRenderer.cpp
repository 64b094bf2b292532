/*
 * Shows a still picture by joining the loader's events to the renderer base. `OnRendererPrepared`
 * starts the loader, its completion puts the texture into `_rawImage` and reports the aspect ratio
 * through `OnReadyForPlay`, and its errors go to `OnErrorReceived`.
 */
#include "meta/ads/crosspromo/ImageXpRenderer.h"

#include <algorithm>

#include "content/device/AppLifeCycle.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "meta/ads/crosspromo/Utils.h"
#include "meta/ads/crosspromo/XPRendererBase.h"
#include "records/AppCore.h"

namespace VORN::CrossPromo {

void ImageXpRenderer::OnCreate() {
    Player().PrepareCompleted.Add(this, &ImageXpRenderer::PlayerOnPrepareCompleted);
    Player().ErrorReceived.Add(this, [this](const std::string& message) { OnErrorReceived(message); });
}

void ImageXpRenderer::OnDestroy() {
    XpRenderer::OnDestroy();
    // Tested first, as there may be no player left to detach from during teardown.
    if (_player) {
        _player->PrepareCompleted.RemoveAll(this);
        _player->ErrorReceived.RemoveAll(this);
    }
}

void ImageXpRenderer::Reset() {
    XpRenderer::Reset();
    if (_rawImage)
        _rawImage->SetTexture(nullptr);
}

void ImageXpRenderer::OnRendererPrepared() {
    Player().Prepare();
}

void ImageXpRenderer::PlayerOnPrepareCompleted(Loaders::ImageLoader& source) {
    const Shared<Texture>& texture = source.Texture();
    _rawImage->SetTexture(texture);
    // A 1920 by 1080 picture reports about 1.78. A missing texture or a height of 0 reports 0,
    // which avoids a division by zero.
    const float height = texture ? static_cast<float>(texture->Height()) : 0;
    OnReadyForPlay(height > 0 ? static_cast<float>(texture->Width()) / height : 0);
}
VORN_REFLECT(ImageXpRenderer, XPRendererBase) {
    FIELD(_aspectRatioFitter);
    FIELD(_autoPlay);
    FIELD(_rawImage);
}

} // namespace VORN::CrossPromo
