#pragma once

#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class ISeasonHuntManager;
class ImageLoader;
class PriceDisplay;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UITimeUpdater;
class VORNButton;
struct PurchaseEventData;

/// The first visit of a season's screen: the featured city, by name and picture.
class NewSeasonHuntPopupSlice final : public Slice {
public:
    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _cityText;
    Ref<ImageLoader> _imageLoader; ///< May be unset.
    std::string _cityId;
};

/// The season has ended: its claim turns the event coins left into coins, and closes.
class SeasonOverPopup final : public Slice {
public:
    void HandleClaim();

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;

    Ref<VORNButton> _claimButton; ///< May be unset.
};

/// A tip: a header and a description, each by its key.
class SeasonInfoWidget : public Component {
public:
    virtual void Init(std::string headerKey, std::string descKey);

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<RichTextLocalized> _descriptionText;
};

/// A tip with the season's token beside it.
class SeasonHuntInfoWidget final : public SeasonInfoWidget {
public:
    void Init(std::string headerKey, std::string descKey) override;

private:
    VORN_REFLECTED;

    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
};

/// How the season works: its city, its token and event coins, and the time left or that it has ended.
class SeasonHuntInfoPopup final : public Slice {
public:
    static constexpr const char* HuntHeaderKey = "ui.seasonHuntInfoPopup.seasonHunt_header";
    static constexpr const char* HuntDescriptionKey = "ui.seasonHuntInfoPopup.seasonHunt_description";
    static constexpr const char* EventCoinsHeaderKey = "ui.seasonHuntInfoPopup.eventCoins_header";
    static constexpr const char* EventCoinsDescriptionKey = "ui.seasonHuntInfoPopup.eventCoins_description";

    void PrepareShow() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _headerText;
    Ref<ImageLoader> _cityLoader;                   ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;   ///< May be unset.
    std::vector<Ref<SeasonInfoWidget>> _tipWidgets; ///< The hunt's, then the event coins'.
    Ref<UITimeUpdater> _timer;
    Ref<SceneObject> _timerRoot;
    Ref<SceneObject> _seasonEndRoot;
    std::string _cityId;
};

/// Asks whether to buy the tokens that the current tier lacks, at the price of its payload.
class SkipSeasonTierPopup final : public Slice {
public:
    void PrepareShow() override;
    /// The confirm button.
    void OnConfirmSkip();
    void Close();

private:
    VORN_REFLECTED;

    void HandlePurchaseConcluded(const PurchaseEventData& purchaseEventData);

    Ref<PriceDisplay> _skipPriceDisplay;
    ISeasonHuntManager* _seasonHuntManager = nullptr;
};

} // namespace VORN::Tarnox
