#include "content/assets/SpriteAtlasRequest.h"

#include "core/Text.h"
#include "engine/render/Sprite.h"

namespace VORN::Tarnox {

SpriteAtlasRequest::SpriteAtlasRequest(std::string id, Log logger) : _logger(std::move(logger)), _id(std::move(id)) {
    _loader.OnRequestSuccess.Add(this, &SpriteAtlasRequest::OnAssetSuccess);
    _loader.OnRequestError.Add(this, &SpriteAtlasRequest::OnAssetFailed);
    _loader.Request(_id);
}

void SpriteAtlasRequest::Register(const SpriteAtlasAsset::Callback& callback) {
    if (_atlas)
        callback(_atlas);
    else
        _delayedCalls.push_back(callback);
}

void SpriteAtlasRequest::OnAssetSuccess(Ref<SpriteAtlasAsset> atlas) {
    _atlas = atlas;
    for (const auto& callback : std::exchange(_delayedCalls, {}))
        callback(atlas);
}

SpriteAtlasRequestResolver::SpriteAtlasRequestResolver(Log logger) : _logger(std::move(logger)) {
    SpriteAtlasAsset::Requested.Add(this, &SpriteAtlasRequestResolver::OnSpriteAtlasRequested);
}

SpriteAtlasRequest& SpriteAtlasRequestResolver::Load(std::string_view key) {
    const std::string id = ToLower(key);
    return _requests.try_emplace(id, id, _logger).first->second;
}

void SpriteAtlasRequestResolver::OnSpriteAtlasRequested(const std::string& tag,
                                                        const SpriteAtlasAsset::Callback& callback) {
    Load(tag).Register(callback);
}

VORN_REFLECT(SpriteAtlasAsset, DataAsset) {
    FIELD(Sprites);
}

} // namespace VORN::Tarnox
