#include "meta/rewards/season/SeasonHuntTokenLoader.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "meta/economy/season/SeasonStatus.h"
#include "records/AppManagers.h"

namespace VORN::Tarnox {

void SeasonHuntTokenLoader::LoadToken() {
    const Shared<SeasonHunt>& hunt = AppManagers::Season().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    // Each load starts afresh: the model made last goes, and so does its request, so the model comes again.
    if (_token)
        Destroy(_token.Get());
    _token = nullptr;
    _tokenTemplate = nullptr;
    Clean();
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
    if (_token)
        Destroy(_token.Get());
    _tokenTemplate = token;
    _token = Instantiate(token.Get(), &GetTransform());
    if (_setLayer)
        _token->SetLayerRecursively(Owner().Layer());
    OnTokenLoaded();
}

VORN_REFLECT(SeasonHuntTokenLoader, AbstractAssetLoaderBehavior<SceneObject>) {
    FIELDS(_loadWhenEnabled, _setLayer);
}

} // namespace VORN::Tarnox
