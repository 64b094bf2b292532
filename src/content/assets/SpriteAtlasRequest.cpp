/*
 * Starts loading an atlas on construction and queues callbacks until it arrives.
 */
#include "content/assets/SpriteAtlasRequest.h"

namespace VORN::Tarnox {

SpriteAtlasRequest::SpriteAtlasRequest(std::string id, Log logger) : _logger(std::move(logger)), _id(std::move(id)) {
    // The handlers are added before the request starts, so that no outcome can be missed.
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
    // The list is emptied before the calls, so a callback that registers again cannot change the
    // list being walked; `_atlas` is already set, and it is answered at once.
    for (const auto& callback : std::exchange(_delayedCalls, {}))
        callback(atlas);
}

VORN_REFLECT(SpriteAtlasAsset, DataAsset) {
    FIELD(Sprites);
}

} // namespace VORN::Tarnox
