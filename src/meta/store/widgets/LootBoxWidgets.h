#pragma once

#include "meta/store/widgets/ProductWidgets.h"

namespace VORN::Tarnox {

class AdsButtonWidget;
class BreadcrumbNotificationNode;
class MultiplierUpgradeWidget;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UIAnimation;
class UITimeUpdater;
struct ProductModifier;

/// A tile that sells a loot box: its effects play while its badge is unseen, and its info button lists the box.
class LootBoxProductShopWidget : public ProductShopWidget {
public:
    void RefreshWidget() override;
    /// Opens the box's contents; nothing for a product without a box.
    void HandleOnClickInfoButton();
    void ClearNotification();
    bool IsActiveNotification();

protected:
    void UpdateNotification();

private:
    VORN_REFLECTED;
    void UpdateEffects();

    Ref<BreadcrumbNotificationNode> _notificationNode; ///< May be unset.
    std::vector<Ref<SceneObject>> _fxs;                ///< Each may carry a `UIAnimation`, played while shown.
    bool _isNotification = false;
};

/// The store's free box: free once a cool-down, then a few more by a video each, then a countdown to the next. Its
/// buttons stay bound for its whole life, across the page's recycling. Who pays for it is the shop: the box is a
/// product without a price, and the cool-down and the count of videos move in the frame of its grant.
class FreeLootBoxShopWidget final : public LootBoxProductShopWidget {
public:
    static constexpr const char* CollectedKey = "ui.flow.collected";

    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    void HandleCollectButtonClicked();
    void HandleOnAdWatched();

    /// Whole seconds to the next free box, never below 0.
    int SecondsLeft() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    VORN_REFLECTED;
    void FormatCountdown();
    void UpdateFreeEffects();

    Ref<SceneObject> _adsContainer, _collectButtonRoot, _collectedCheckmark, _timerRoot;
    Ref<VORNButton> _collectButton;
    Ref<RichTextLocalized> _nameText;
    Ref<AdsButtonWidget> _adsButton;
    Ref<UIAnimation> _starsFX, _groupFX; ///< Each may be unset.
    Ref<SceneObject> _maskGroup, _shiningStar;
    Ref<RichTextLocalized> _timeLeftText;
    TimeSpan _prevTimeLeft = TimeSpan::MinValue();
    float _timeLeft = 0; ///< Seconds.
};

/// The token box: one free box for each player, then the paid one, until every token character is owned.
class TokenBoxShopWidget final : public LootBoxProductShopWidget {
public:
    static constexpr const char* FreeTokenBoxProductId = "free_token_box";

    std::string GetBreadcrumbNotificationPath(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;
    void HandlePurchaseCompleted(const Shared<Tarnox::ProductData>& product) override;
    bool InterestedInProduct(const Tarnox::ProductData& product) override;
    void GiveFreeTokenBox();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<VORNButton> _freePurchaseButton;
    Ref<SceneObject> _buyRoot, _ownedRoot; ///< Each may be unset.
};

/// A product that grants modifiers for a time: its normal look, or its active look with the time left while one of
/// them runs; hidden once all of them are held for good.
class TimeLimitedShopWidget : public ShopWidget {
public:
    void InitializeElement() override;
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void RefreshWidget() override;

    bool ShowsActiveState() const { return _showsActiveState; }

protected:
    virtual bool ShouldShowActiveState() { return false; }
    /// Milliseconds; -1 without one.
    virtual int64_t GetRemainingActiveTime() { return -1; }
    virtual void OnActiveStateChanged() {}
    void OnDestroy() override;
    /// The game data's modifiers of the product's main item; null without them.
    Shared<ProductModifier> ModifierEntry() const;

    Ref<ProductWidget> _productWidget;

private:
    VORN_REFLECTED;
    void OnTimerExpired();
    void StopTimer();

    Ref<VORNButton> _mainButton;
    Ref<UITimeUpdater> _uiTimer;                 ///< May be unset.
    Ref<SceneObject> _activeState, _normalState; ///< Each may be unset.
    Ref<PurchaseDisplay> _purchaseDisplay;       ///< May be unset.
    bool _showsActiveState = false;
    bool _listening = false;
};

/// The season tokens' doubler; while it runs, a tap explains it instead of buying it again.
class TokenMultiplierShopWidget final : public TimeLimitedShopWidget {
public:
    bool ShouldShowWidget(const Tarnox::ShopWidgetData& data) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void RefreshWidget() override;
    void HandleOnClickPurchaseButton() override;
    /// How long a purchase lasts, in the current language; empty without the product's modifiers.
    std::string GetRemainingTime() const;

protected:
    bool ShouldShowActiveState() override;
    int64_t GetRemainingActiveTime() override;
    void OnActiveStateChanged() override;

private:
    VORN_REFLECTED;

    Ref<RichTextLocalized> _durationTimeField;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
    Ref<Transform> _tooltipAnchor;
    Ref<MultiplierUpgradeWidget> _multiplierWidget; ///< May be unset.
};

} // namespace VORN::Tarnox
