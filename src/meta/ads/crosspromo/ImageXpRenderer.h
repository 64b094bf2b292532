/*
 * Declares the renderer for still pictures. Calls to play, pause or mute are accepted and do
 * nothing, and `SupportsPlaying` returns false so that a caller can tell a still from content that
 * plays.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "meta/ads/crosspromo/RendererData.h"
#include "meta/ads/crosspromo/XpRenderer.h"

namespace VORN {

class RawImage;
} // namespace VORN

namespace VORN::CrossPromo {

/// Shows a picture.
class ImageXpRenderer final : public XpRenderer<Loaders::ImageLoader> {
public:
    void Play() override {}
    void Pause() override {}
    void Reset() override;
    bool SupportsPlaying() const override { return false; }
    void SetRendererMuted(bool) override {}

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void OnRendererPrepared() override;
    void PlayerOnPrepareCompleted(Loaders::ImageLoader& source);

    Ref<RawImage> _rawImage;
};

} // namespace VORN::CrossPromo
