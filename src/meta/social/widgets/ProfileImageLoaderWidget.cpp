/*
 * Picks and requests the one picture that stands for a player. `SetData` drops the request before
 * it, keeps the player and may call `LoadImage`, which chooses between the player's web address
 * and the built-in id from `FallbackId`. Both of these read `_metaPlayer` unchecked and rely on
 * the null check in `SetData`.
 */
#include "meta/social/widgets/ProfileImageLoaderWidget.h"

#include "content/assets/TextureLoader.h"
#include "core/Digest.h"
#include "core/Text.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/accounts/DefaultLeaderboardMetaPlayer.h"
#include "records/profile/IdentityModel.h"
#include "services/accounts/AuthManager.h"

#include <algorithm>

namespace VORN::Tarnox {

void ProfileImageLoaderWidget::SetData(Shared<MetaPlayer> metaPlayer, bool doLoad) {
    ReleaseImageLoad();
    _metaPlayer = std::move(metaPlayer);
    if (_metaPlayer && doLoad)
        LoadImage();
}

void ProfileImageLoaderWidget::ReleaseImageLoad() {
    if (_assetLoader)
        _assetLoader->Clean();
    _requestedId.clear();
}

// A uid of more than 64 characters, or with a character such as "/", is replaced by "p", 32 hex
// digits of its SHA-256 and the suffix: 49 characters whatever the uid was.
std::string ProfileImageLoaderWidget::PictureIdOf(const MetaPlayer& player) {
    constexpr size_t LongestUid = 64;
    const bool safe =
        player.uid.size() <= LongestUid && std::ranges::all_of(player.uid, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        });
    return safe ? player.GetProfilePictureId() : "p" + ToHex(Sha256(player.uid)).substr(0, 32) + "_profile_picture";
}

std::string ProfileImageLoaderWidget::FallbackId() const {
    if (_metaPlayer->IsMe && !_meImageId.empty())
        return _meImageId;
    if (dynamic_cast<const DefaultLeaderboardMetaPlayer*>(_metaPlayer.get()))
        return _metaPlayer->Name + "_profile_image";
    if (_fallbackImages.empty())
        return {};
    const auto count = static_cast<int>(_fallbackImages.size());
    // The second modulo brings a negative index into range: with 4 images, -1 gives -1, then 3,
    // and picks the last one; 6 picks number 2.
    return _fallbackImages[static_cast<size_t>(((_metaPlayer->FakeDataIndex % count) + count) % count)];
}

void ProfileImageLoaderWidget::LoadImage() {
    if (!_assetLoader)
        return;
    const std::string fallback = FallbackId();
    _assetLoader->Clean();
    // `ReleaseImageLoad` leaves the fallbacks registered, so those of the player before are
    // dropped here.
    _assetLoader->CleanFallbacks();
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    const std::string url = _metaPlayer->GetProfilePictureUrl(*profile.Identity);
    if (AppManagers::Auth().IsConnectedToProvider(Auth::AuthProvider::Facebook) && !url.empty() &&
        !_metaPlayer->uid.empty()) {
        // Only web addresses are fetched, each redirect too (the asset manager's external requests).
        _requestedId = PictureIdOf(*_metaPlayer);
        if (!fallback.empty())
            _assetLoader->RegisterAssetFallback(_requestedId, fallback);
        _assetLoader->RequestExternal(_requestedId, url);
    } else if (!fallback.empty()) {
        // Here the built-in picture is the request itself; when there is none either,
        // `_requestedId` stays empty.
        _requestedId = fallback;
        _assetLoader->Request(fallback);
    }
}

VORN_REFLECT(ProfileImageLoaderWidget, Component) {
    FIELDS(_assetLoader, _meImageId, _fallbackImages);
}

} // namespace VORN::Tarnox
