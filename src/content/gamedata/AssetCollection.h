#pragma once

#include "content/gamedata/AssetCollectionConfiguration.h"
#include "core/Reflect.h"
#include "engine/scene/Object.h"

namespace VORN::Tarnox {

/// What every collection shares whatever its asset type: how tools fill its list.
class AssetCollectionBase : public DataAsset {
public:
    AssetCollectionConfiguration Configuration; ///< For the tools that fill the list; the game never reads it.
};

/// An authored list of assets, looked up by name. Derive a named type so that data can make one:
/// `VORN_REFLECT(SpawnIDCollection, AssetCollection<SpawnID>) {}`.
template <class T>
class AssetCollection : public AssetCollectionBase {
public:
    const std::vector<Ref<T>>& LoadedAssets() const { return _loadedAssets; }
    int Count() const { return static_cast<int>(_loadedAssets.size()); }
    const Type& GetAssetType() const { return TypeOf<T>(); }

    /// Null when the list has none of that name.
    Ref<T> TryGetAsset(std::string_view name) const {
        const auto found =
            std::ranges::find_if(_loadedAssets, [&](const Ref<T>& asset) { return asset && asset->Name() == name; });
        return name.empty() || found == _loadedAssets.end() ? nullptr : *found;
    }
    /// False, and `DefaultAsset` in `asset`, when the list has none of that name.
    bool TryGetAsset(std::string_view name, Ref<T>& asset) const {
        asset = TryGetAsset(name);
        if (asset)
            return true;
        asset = DefaultAsset;
        return false;
    }
    /// `DefaultAsset` when the list has none of that name.
    Ref<T> GetAsset(std::string_view name) const {
        const Ref<T> asset = TryGetAsset(name);
        return asset ? asset : DefaultAsset;
    }

    Ref<T> DefaultAsset;

    static void Describe(TypeBuilder<AssetCollection>& type) {
        type.template Base<AssetCollectionBase>();
        FIELDS(_loadedAssets, DefaultAsset);
    }

private:
    std::vector<Ref<T>> _loadedAssets;
};

} // namespace VORN::Tarnox
