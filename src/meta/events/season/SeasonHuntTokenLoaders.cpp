/*
 * Shows the current season's token as a picture or as a model. Both loaders take an asset id from
 * the current hunt, register a default for it and then request it; without a hunt that has data
 * they do nothing. A loaded model arrives in OnRequestSuccess, which swaps out the earlier
 * instance and reports through OnTokenLoaded. The render image hooks that callback and then aims
 * at the loader's object.
 */
#include "meta/events/season/SeasonHuntTokenLoaders.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {
namespace {

// Null stands both for no hunt and for a hunt without data, so callers need one check. The pointer
// is borrowed from the manager: use it within the call and don't keep it.
const SeasonHunt* HuntWithData() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    return hunt && hunt->Data ? hunt.get() : nullptr;
}

} // namespace

void SeasonHuntTokenImageLoader::LoadToken() {
    const SeasonHunt* hunt = HuntWithData();
    if (!hunt)
        return;
    const std::string preview = hunt->TokenPreviewId();
    RegisterAssetFallback(preview, std::string(DefaultPreviewId));
    Request(preview);
}

void SeasonHuntTokenLoader::LoadToken() {
    const SeasonHunt* hunt = HuntWithData();
    if (!hunt)
        return;
    const std::string id = std::string(SeasonHunt::AssetPrefix) + hunt->TokenId();
    RegisterAssetFallback(id, std::string(SeasonHunt::DefaultTemplateId));
    Request(id);
}

void SeasonHuntTokenLoader::OnInnerEnabled() {
    if (_loadWhenEnabled)
        LoadToken();
}

void SeasonHuntTokenLoader::OnRequestSuccess(Ref<SceneObject> token) {
    // The loader hears its outcome again each time it is enabled, as a pooled pickup is on every spawn.
    if (_token && _tokenTemplate == token)
        return;
    // The old instance goes first, so the loader holds one token at a time.
    if (_token)
        Destroy(_token.Get());
    _tokenTemplate = token;
    _token = Instantiate(token.Get(), &GetTransform());
    if (_setLayer)
        _token->SetLayerRecursively(Owner().Layer());
    OnTokenLoaded();
}

void SeasonHuntTokenRenderImage::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderImage->SetCamera(renderCamera);
    _renderImage->SetTarget(&modelRoot->Owner());
}

void SeasonHuntTokenRenderImage::LoadToken() {
    // Hooked before the load starts, so that an outcome delivered at once is not missed.
    _tokenLoader->OnTokenLoaded = {this, &SeasonHuntTokenRenderImage::HandleTokenLoaded};
    _tokenLoader->LoadToken();
}

void SeasonHuntTokenRenderImage::HandleTokenLoaded() {
    _renderImage->SetTarget(&_tokenLoader->Owner());
}

void SeasonHuntTokenRenderImage::OnDestroy() {
    // The callback points at this object and must not outlive it.
    if (_tokenLoader)
        _tokenLoader->OnTokenLoaded = nullptr;
}

VORN_REFLECT(SeasonHuntTokenImageLoader, ImageLoader) {}
VORN_REFLECT(SeasonHuntTokenLoader, AbstractAssetLoaderBehavior<SceneObject>) {
    FIELDS(_loadWhenEnabled, _setLayer);
}
VORN_REFLECT(SeasonHuntTokenRenderImage, Component, IContentRenderImage) {
    FIELDS(_renderImage, _tokenLoader);
}

} // namespace VORN::Tarnox
