/*
 * Turns each raised atlas request into a registration with the `SpriteAtlasRequest` for that tag,
 * creating it when needed.
 */
#include "content/assets/SpriteAtlasRequestResolver.h"

#include "core/Text.h"

namespace VORN::Tarnox {

SpriteAtlasRequestResolver::SpriteAtlasRequestResolver(Log logger) : _logger(std::move(logger)) {
    SpriteAtlasAsset::Requested.Add(this, &SpriteAtlasRequestResolver::OnSpriteAtlasRequested);
}

SpriteAtlasRequest& SpriteAtlasRequestResolver::Load(std::string_view key) {
    const std::string id = ToLower(key);
    // Constructs, and so starts loading, only when the id is new. The returned reference stays
    // valid as others are added, because map elements do not move.
    return _requests.try_emplace(id, id, _logger).first->second;
}

void SpriteAtlasRequestResolver::OnSpriteAtlasRequested(const std::string& tag,
                                                        const SpriteAtlasAsset::Callback& callback) {
    Load(tag).Register(callback);
}

} // namespace VORN::Tarnox
