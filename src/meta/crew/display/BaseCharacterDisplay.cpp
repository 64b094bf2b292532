/*
 * Loads the outfit configurations of one character and hands them to the derived class. `Load`
 * registers an id for each outfit and mode and starts the group, whose handlers set
 * `LoadingStatus` and call `OnAssetsLoaded` or `OnAssetsFailed`. `SetLoadingPurpose` has to come
 * before `Load`, since the purposes shape the ids.
 */
#include "meta/crew/display/BaseCharacterDisplay.h"

#include "content/assets/AssetLoaderGroup.h"

namespace VORN::Tarnox {

void BaseCharacterDisplay::SetLoadingPurpose(OutfitVisualMode purpose,
                                             std::vector<OutfitVisualMode> additionalPurposes) {
    _purpose = purpose;
    _additionalPurposes = std::move(additionalPurposes);
}

void BaseCharacterDisplay::Load(std::string characterId, std::span<const std::string> outfitIds) {
    // Created once and reused, so the handlers are not attached twice.
    if (!_assetLoader) {
        _assetLoader = New<AbstractAssetLoaderGroup>(this);
        _assetLoader->OnRequestsSuccess.Add(this, &BaseCharacterDisplay::HandleSuccess);
        _assetLoader->OnRequestsError.Add(this, &BaseCharacterDisplay::HandleFailure);
    }
    _assetLoader->ReleaseAll();
    _loadedCharacterId = std::move(characterId);
    for (const std::string& outfitId : outfitIds) {
        Register(outfitId, _purpose);
        // Two outfits with one additional mode make four registrations.
        for (const OutfitVisualMode mode : _additionalPurposes)
            Register(outfitId, mode);
    }
    // Set before the load starts, so that a handler called during `Load` keeps the last word.
    LoadingStatus = AssetLoadingStatus::Loading;
    _assetLoader->Load();
}

void BaseCharacterDisplay::Register(std::string_view outfitId, OutfitVisualMode mode) {
    const std::string id = OutfitBaseConfig::IdToOutfitConfig(_loadedCharacterId, outfitId, mode);
    _assetLoader->Register<OutfitBaseConfig>(id);
    if (EnableFallback)
        _assetLoader->RegisterFallback<OutfitBaseConfig>(id, OutfitBaseConfig::FallbackId(mode));
}

Ref<OutfitBaseConfig> BaseCharacterDisplay::GetLoadedOutfit(std::string_view outfitId) const {
    if (!_assetLoader)
        return nullptr;
    // Uses the main purpose alone, so assets of additional modes are not found here.
    return _assetLoader->GetAsset<OutfitBaseConfig>(
        OutfitBaseConfig::IdToOutfitConfig(_loadedCharacterId, outfitId, _purpose));
}

bool BaseCharacterDisplay::IsFullyLoaded() const {
    return _assetLoader && _assetLoader->IsFullyLoaded();
}

void BaseCharacterDisplay::Clean() {
    if (_assetLoader)
        _assetLoader->ReleaseAll();
}

void BaseCharacterDisplay::HandleSuccess() {
    // Set before the hook runs, so the derived class already sees `Done`.
    LoadingStatus = AssetLoadingStatus::Done;
    OnAssetsLoaded(_assetLoader->GetRawAssets<OutfitBaseConfig>());
}

void BaseCharacterDisplay::HandleFailure() {
    LoadingStatus = AssetLoadingStatus::Failed;
    OnAssetsFailed();
}

VORN_REFLECT(BaseCharacterDisplay, CacheBehavior) {
    FIELDS(_purpose, EnableFallback);
}

} // namespace VORN::Tarnox
