/*
 * Declares a content image whose model comes from a token loader that it refers to. Unlike the
 * board and character images it takes no item: `LoadToken` starts the load, and the handler
 * switches the target.
 */
#pragma once

#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/IContentRenderImage.h"

namespace VORN::Tarnox {

class RenderImage;
class SeasonHuntTokenLoader;

/// Draws the season's token model into a flat picture.
class SeasonHuntTokenRenderImage final : public Component, public IContentRenderImage {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void LoadToken();

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void HandleTokenLoaded();

    Ref<RenderImage> _renderImage;
    Ref<SeasonHuntTokenLoader> _tokenLoader;
};

} // namespace VORN::Tarnox
