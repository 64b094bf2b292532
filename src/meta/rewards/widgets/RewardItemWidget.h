#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "records/crew/BoardUpgradeIdentifier.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/economy/Currency.h"

namespace VORN {
class Camera;
class Image;
class TextLabel;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

class CurrencyImage;
class BaseCurrencyVisuals;
class ImageLoader;
class RichTextLocalized;
class SeasonHuntTokenImageLoader;
class UIItemVisualsSystem;
struct LootBoxData;
struct RewardItemData;

/// One template for any kind of reward: an icon or a model, and its name or amount. Characters and boards show their
/// rendered model and the score multipliers that they add through the parts on the same object (`RewardItemPart`); a
/// city has a layout of its own. A model that `SetData` makes with `show3DModel` belongs to the host, which removes it
/// when it reuses the widget.
class RewardItemWidget : public BaseRewardWidget {
public:
    static constexpr const char* DefaultCurrencyFormat = "+{0}";
    static constexpr const char* CoinDoublerNameKey = "products.coinDoubler.name";
    static constexpr const char* TokenDoublerNameKey = "ui.tokenDoubler.name";
    static constexpr const char* CoinDoublerIcon = "icon_upgrade_double_coins";

    void SetData(const RewardItemData& reward) override { SetData(reward, false, true); }
    /// `show3DModel`: boxes, currencies and season tokens as a model under the model root. `showText` false leaves a
    /// box's name alone.
    void SetData(const RewardItemData& reward, bool show3DModel, bool showText);
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    int CurrencyValue() const { return _currencyValue; }
    const std::string& CityId() const { return _cityId; }

protected:
    virtual void SetMultiplierText(int value);
    virtual void SetCurrencyText(const BaseCurrencyVisuals& visuals, int value);
    virtual void SetSeasonTokenText(int value);
    void SetNameText(std::function<std::string()> text);

    Ref<RichTextLocalized> _nameText; ///< May be unset.

private:
    VORN_REFLECTED;

    void OnDisable() override;
    void ShowLootBox(const std::string& id, bool show3DModel, bool showText);
    void ShowCurrency(CurrencyType type, int value, bool show3DModel);
    void ShowCharacter(const CharacterOutfitIdentifier& identifier);
    void ShowBoard(const BoardUpgradeIdentifier& identifier);
    void ShowCity(const std::string& id);
    void ShowUpgrade(const RewardItemData& reward);
    void ShowSeasonToken(int value, bool show3DModel);
    void ShowScoreMultiplier(const RewardItemData& reward);

    Ref<SceneObject> _nonCityRewardDisplayRoot;   ///< May be unset.
    Ref<Image> _iconImage;                        ///< May be unset.
    Ref<CurrencyImage> _currencyImage;            ///< May be unset.
    Ref<Image> _inlineTextIcon;                   ///< The small currency icon beside the amount; may be unset.
    Ref<SceneObject> _cityRewardDisplayRoot;      ///< May be unset.
    Ref<RichTextLocalized> _cityNameText;         ///< May be unset.
    Ref<Image> _cityIconImage;                    ///< May be unset.
    Ref<Transform> _3DModelRoot;                  ///< Where models are made; unset, under this object.
    Ref<ImageLoader> _iconImageLoader;            ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
    bool _ignoreCustomCurrencyFormat = false;     ///< Keeps "+{0}" where a currency has a format of its own.
    bool _showCurrencyType = false;               ///< Writes the currency's reward text, not a bare amount.
    std::string _currencyFormat;
    int _currencyValue = 0;
    CurrencyType _currencyType = CurrencyType::None;
    CharacterOutfitIdentifier _characterIdentifier;
    BoardUpgradeIdentifier _boardIdentifier;
    std::string _cityId;
    Shared<LootBoxData> _lootBoxData;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
};

} // namespace VORN::Tarnox
