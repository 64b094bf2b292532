#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "records/accounts/MetaPlayer.h"

#include <vector>

namespace VORN::Tarnox {

class TextureLoader;

/// A player's picture in a list: the one at the player's address while Facebook is linked, else a built-in one (the
/// player's own, a rival's by name, or one of the fallbacks by the player's made-up index). Lives on the row it
/// belongs to; main thread only.
class ProfileImageLoaderWidget : public Component {
public:
    /// Forgets the picture shown so far; loads the player's when there is one and `doLoad` is set.
    void SetData(Shared<MetaPlayer> metaPlayer, bool doLoad);
    void ReleaseImageLoad();

    const Shared<MetaPlayer>& Player() const { return _metaPlayer; }
    /// The id asked for, the address aside; for tests.
    std::string RequestedImageId() const { return _requestedId; }

    /// Of a player's downloaded picture: the uid when it is safe as a file name, else a digest of it.
    static std::string PictureIdOf(const MetaPlayer& player);

private:
    VORN_REFLECTED;

    void LoadImage();
    std::string FallbackId() const;
    void OnDestroy() override { ReleaseImageLoad(); }

    Ref<TextureLoader> _assetLoader;
    std::string _meImageId; ///< The local player's picture; empty shows the first fallback.
    std::vector<std::string>
        _fallbackImages; ///< Picked by the player's made-up index; at least one, else nothing shows.
    Shared<MetaPlayer> _metaPlayer;
    std::string _requestedId;
};

} // namespace VORN::Tarnox
