#pragma once

#include "engine/scene/Object.h"

namespace VORN::Ads {

/// A rule by which the game itself refuses ads.
class ClientCappingConditional : public DataAsset {
public:
    virtual bool IsPlacementCapped() = 0;
};

struct PlacementConditionalEntry {
    std::string PlacementName;
    Ref<ClientCappingConditional> Conditional;
};

/// The rules for single placements and for whole kinds of ad.
class ClientCappingConditionalList : public DataAsset {
public:
    enum class AdUnit { RewardedAd, Interstitial };

    /// Asks the placement's rule, then the unit's, until one caps.
    bool IsPlacementCapped(AdUnit adUnit, std::string_view placementName) const;
    Ref<ClientCappingConditional> ConditionalForPlacement(std::string_view placement) const;
    bool ContainsEntryForPlacement(std::string_view placement) const { return ConditionalForPlacement(placement); }
    /// By the rule's full type name.
    bool ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const;

private:
    VORN_REFLECTED;
    using Rules = std::vector<Ref<ClientCappingConditional>>;

    const Rules& RulesOf(AdUnit unit) const;

    std::vector<PlacementConditionalEntry> _placementConditionals;
    Rules _rewardedAdConditionals;
    Rules _interstitialConditionals;
};

/// "settings/vorn.ads.json".
struct AdSettings {
    static bool IsSimulated();

    bool UseSimulatedProvider = false; ///< In place of the mediation, with the asset "EditorAdConfiguration".
};

/// What every provider reads; each has its own kind.
class AdConfiguration : public DataAsset {
public:
    /// Null when the asset is missing.
    static Ref<AdConfiguration> ActiveConfiguration();

    Ref<Ads::ClientCappingConditionalList> ClientCappingConditionalList; ///< May be unset.
    int MaxAdRequestRetries = 10;
};

/// Names one network of the mediation; the default names none.
struct AdAdapter {
    static constexpr const char* EmptyDisplayName = "Empty";

    std::string DisplayName() const { return Id.empty() ? EmptyDisplayName : Id; }
    bool operator==(const AdAdapter&) const = default;

    std::string Id;
};

class AdAdapterList : public DataAsset {
public:
    static Ref<AdAdapterList> Instance();

    /// The empty adapter for an unknown id.
    AdAdapter AdapterWithId(std::string_view id) const;
    /// The list's length for an unknown adapter.
    int IndexOf(const AdAdapter& adapter) const;
    /// Throws outside the list.
    const AdAdapter& At(int index) const;

    std::vector<AdAdapter> Adapters{AdAdapter()};
};

} // namespace VORN::Ads
