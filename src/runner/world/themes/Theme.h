#pragma once

#include "core/OrderedMap.h"
#include "runner/world/themes/ThemedAsset.h"
#include "runner/world/themes/ThemedAssetType.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

using ThemedAssets = std::vector<Ref<ThemedAsset>>;

namespace ThemedAssetExtensions {

/// The template at `variant`, or a random one when that is out of range. Null, with an error, when there are none.
Ref<ThemedAsset> Variant(const ThemedAssets* assets, int variant, VornRandom* random);

} // namespace ThemedAssetExtensions

/// Which templates fill each role in one city. It may start from another theme's.
class Theme final : public DataAsset {
public:
    struct Entry {
        Ref<ThemedAssetType> Type;
        ThemedAssets Templates;
        bool InheritParentAssets = true; ///< An override that clears this and lists nothing removes the parent's.
    };
    struct Group {
        std::string Name;
        std::vector<Entry> Entries;
    };
    using Resolved = OrderedMap<Ref<ThemedAssetType>, ThemedAssets>;

    const Resolved& Entries();
    void RefreshCache();
    /// Null for a type that no level mentions.
    const ThemedAssets* RequestAssets(Ref<ThemedAssetType> type);

    /// For editing: the ancestors' groups, nearest first, with this theme's overrides in place of their entries.
    std::vector<Group> GetOverridenParentGroups() const;
    void SaveParentOverrideList(const std::vector<Group>& groups);

private:
    VORN_REFLECTED;
    static constexpr int MaxParents = 10;

    void OnEnable() override { RefreshCache(); }
    void Resolve(const Theme& level, int depth);
    void Store(const Entry& entry);

    Ref<Theme> _parent;
    std::vector<Entry> _parentOverride;
    std::vector<Group> _groups;
    Resolved _cache;
};

} // namespace VORN::Tarnox
