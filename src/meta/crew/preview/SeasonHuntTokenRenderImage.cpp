/*
 * Points a render image at the given model root first and at the loader's own object once the
 * token has loaded.
 */
#include "meta/crew/preview/SeasonHuntTokenRenderImage.h"

#include "core/Reflect.h"
#include "meta/rewards/season/SeasonHuntTokenLoader.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {

void SeasonHuntTokenRenderImage::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderImage->SetCamera(renderCamera);
    _renderImage->SetTarget(&modelRoot->Owner());
}

void SeasonHuntTokenRenderImage::LoadToken() {
    // Assigned before the load starts, so that a load that ends at once is still heard.
    _tokenLoader->OnTokenLoaded = {this, &SeasonHuntTokenRenderImage::HandleTokenLoaded};
    _tokenLoader->LoadToken();
}

void SeasonHuntTokenRenderImage::HandleTokenLoaded() {
    _renderImage->SetTarget(&_tokenLoader->Owner());
}

// The loader is a separate object, so its callback is cleared lest it call a destroyed image.
void SeasonHuntTokenRenderImage::OnDestroy() {
    if (_tokenLoader)
        _tokenLoader->OnTokenLoaded = nullptr;
}

VORN_REFLECT(SeasonHuntTokenRenderImage, Component, IContentRenderImage) {
    FIELDS(_renderImage, _tokenLoader);
}

} // namespace VORN::Tarnox
