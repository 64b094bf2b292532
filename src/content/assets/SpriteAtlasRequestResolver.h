#pragma once

#include "content/assets/SpriteAtlasRequest.h"
#include "core/Ref.h"
#include "foundation/logging/Log.h"

namespace VORN::Tarnox {

/// Answers `SpriteAtlasAsset::Requested`, with one request for each tag whatever its case. The asset manager owns it.
class SpriteAtlasRequestResolver : public Trackable {
public:
    explicit SpriteAtlasRequestResolver(Log logger);

    SpriteAtlasRequest& Load(std::string_view key);

private:
    void OnSpriteAtlasRequested(const std::string& tag, const SpriteAtlasAsset::Callback& callback);

    std::map<std::string, SpriteAtlasRequest> _requests;
    Log _logger;
};

} // namespace VORN::Tarnox
