#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "foundation/logging/Log.h"

namespace VORN {
class Sprite;
}

namespace VORN::Tarnox {

/// Sprites that are loaded together and kept. The UI packs them into pages as it first draws them.
class SpriteAtlasAsset : public DataAsset {
public:
    using Callback = Delegate<Ref<SpriteAtlasAsset>>;

    /// Raise it to be given the atlas of a tag, now or when it has loaded.
    static inline Event<std::string, Callback> Requested;

    std::vector<Ref<Sprite>> Sprites;
};

/// Loads one atlas, for good, and hands it to those who wait. After a failure they go on waiting.
class SpriteAtlasRequest : public Trackable {
public:
    SpriteAtlasRequest(std::string id, Log logger);

    void Register(const SpriteAtlasAsset::Callback& callback);

private:
    void OnAssetSuccess(Ref<SpriteAtlasAsset> atlas);
    void OnAssetFailed() const { _logger.Error("Atlas " + _id + " Failed"); }

    std::vector<SpriteAtlasAsset::Callback> _delayedCalls;
    AbstractAssetLoader<SpriteAtlasAsset> _loader{this, true};
    Ref<SpriteAtlasAsset> _atlas;
    Log _logger;
    std::string _id;
};

} // namespace VORN::Tarnox
