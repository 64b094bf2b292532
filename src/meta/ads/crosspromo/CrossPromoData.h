#pragma once

#include <optional>
#include <string>
#include <vector>

namespace VORN::CrossPromo {

/// One creative of a promotion, as impressions and links describe it. Any field may be absent.
struct ImpressionData {
    std::optional<std::string> CampaignId;
    std::optional<std::string> CreativeId;
    std::optional<std::string> Placement; ///< "Pre", "Post", "EndRun", "None" or "Button".
    std::optional<std::string> Trigger;
    std::optional<std::string> SourceAppId; ///< The promoting game.
    std::optional<std::string> TargetAppId; ///< The promoted game.
};

struct DeepLinkData;

/// One showing of a promotion.
struct Impression : ImpressionData {
    Impression() = default;
    /// A new random id; the fields are copied when `data` is given.
    explicit Impression(const ImpressionData* data);
    /// The showing that another game's link carries in.
    explicit Impression(const DeepLinkData& data);

    std::optional<std::string> Id;
};

/// The promotion that a link carries, in the "vorn_xp_popup" member of its "_p" parameter.
struct DeepLinkData {
    DeepLinkData() = default;
    /// All three absent without an impression.
    explicit DeepLinkData(const Impression* impression);

    std::optional<std::string> ImpressionId;
    std::optional<std::string> SourceAppId;
    std::optional<std::string> CampaignId;

    bool operator==(const DeepLinkData&) const = default;
};

struct Reward {
    std::string Id;
    int Count = 0;
};

/// All that the presenter needs for one showing. The game fills only the impression and the two addresses.
struct CrossPromoData {
    ImpressionData ImpressionData;
    std::string TitleText;
    std::string DescriptionText;
    std::string ActionButtonText;
    std::vector<Reward> Rewards;
    std::string StoreURL;           ///< What the action opens; empty for nothing.
    std::string ViewAttributionURL; ///< Told about each impression once its content shows; empty for none.
};

} // namespace VORN::CrossPromo
