#pragma once

#include "foundation/common/CacheBehavior.h"
#include "meta/crew/display/OutfitBaseConfig.h"

namespace VORN::Tarnox {

class AbstractAssetLoaderGroup;

enum class AssetLoadingStatus { Default, Loading, Done, Failed };

/// Loads the outfits of one character, and holds them until the next load. Only the last load reports.
class BaseCharacterDisplay : public CacheBehavior {
public:
    /// For the loads to come.
    void SetLoadingPurpose(OutfitVisualMode purpose, std::vector<OutfitVisualMode> additionalPurposes = {});
    void Load(std::string characterId, const std::string& outfitId) {
        Load(std::move(characterId), std::span(&outfitId, 1));
    }
    void Load(std::string characterId, std::span<const std::string> outfitIds);
    /// For the main mode; null unless the last load brought it.
    Ref<OutfitBaseConfig> GetLoadedOutfit(std::string_view outfitId) const;
    bool IsFullyLoaded() const;
    /// Lets go of what was loaded.
    void Clean();

    AssetLoadingStatus LoadingStatus = AssetLoadingStatus::Default;
    bool EnableFallback = false; ///< A silhouette stands in for an outfit that fails to load.

protected:
    /// By outfit, and for each the main mode first.
    virtual void OnAssetsLoaded(std::span<const Ref<OutfitBaseConfig>> outfits) = 0;
    virtual void OnAssetsFailed() = 0;
    void OnDestroy() override { Clean(); }

    OutfitVisualMode _purpose = OutfitVisualMode::Menu;

private:
    VORN_REFLECTED;

    void Register(std::string_view outfitId, OutfitVisualMode mode);
    void HandleSuccess();
    void HandleFailure();

    std::vector<OutfitVisualMode> _additionalPurposes;
    Shared<AbstractAssetLoaderGroup> _assetLoader;
    std::string _loadedCharacterId;
};

} // namespace VORN::Tarnox
