#pragma once

#include "meta/rewards/widgets/RewardItemWidget.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN {
class SpawnPool;
} // namespace VORN

namespace VORN::Tarnox {

class SeasonHunt;
class SeasonHuntTokenLoader;
class VORNButton;

/// How a container writes a reward's name.
enum class NameDisplayMode : std::int32_t { None, HideName, ShowNameWithAmount, ShowRewardText, ShowOnlyAmount };

/// The picture of one kind of reward, made by `ModularRewardWidget` for each reward that it shows.
class ModularRewardContainer : public Component, public IRewardWidget {
public:
    /// The base finds the item visuals.
    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera>, Ref<Transform>) override {}
    void Cleanup() override {}

    const Ref<RichTextLocalized>& NameText() const { return _nameText; }
    NameDisplayMode GetNameDisplayMode() const { return _nameDisplayMode; }
    void SetNameDisplayMode(NameDisplayMode mode) { _nameDisplayMode = mode; }

protected:
    VORN_REFLECTED;

    /// Hides the name label for HideName and tells whether it did.
    bool HideNameIfAsked();
    void SetNameText(std::function<std::string()> text);

    Ref<RichTextLocalized> _nameText; ///< May be unset.
    Ref<Image> _iconImage;            ///< May be unset.
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    NameDisplayMode _nameDisplayMode = NameDisplayMode::None;
};

/// A container that shows either a model or an icon.
class ModularRewardContainer3D : public ModularRewardContainer {
public:
    void Cleanup() override;

protected:
    VORN_REFLECTED;

    void Show3DModel(const Ref<SceneObject>& original);

    bool _show3DModel = false; ///< A model under the model root, else the icon.
    Ref<Transform> _3DModelRoot;
    Ref<SceneObject> _rewardInstance;
};

class CurrencyRewardContainer final : public ModularRewardContainer3D {
public:
    static constexpr const char* NamedCurrencyFormat = "{0} {1}";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    void SetAmountText();

    std::string _defaultAmountFormat = "{0}"; ///< {0} is the amount, grouped for the language.
    Ref<CurrencyImage> _currencyImage;        ///< May be unset.
    Ref<RichTextLocalized> _currencyNameText; ///< May be unset.
    Ref<CurrencyImage> _inLineCurrencyImage;  ///< May be unset.
    bool _ignoreCustomCurrencyFormat = false;
    std::string _currencyFormat;
    CurrencyType _currencyType = CurrencyType::None;
    int _currencyValue = 0;
};

class HoverboardRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    Ref<HoverboardRenderImage> _hoverboardRenderImage; ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget;      ///< May be unset.
    BoardUpgradeIdentifier _boardIdentifier;
};

class CharacterRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    OutfitVisualMode _characterVisualMode{1};
    Ref<CharacterRenderImage> _characterRenderImage; ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget;    ///< May be unset.
    CharacterOutfitIdentifier _characterIdentifier;
};

class LootBoxRewardContainer final : public ModularRewardContainer3D {
public:
    void SetData(const RewardItemData& reward) override;
    /// Lists what the box may hold.
    void HandleInfoButtonClicked();

private:
    VORN_REFLECTED;

    bool _showText = true;
    Ref<VORNButton> _infoButton; ///< May be unset.
    std::string _lootBoxName;
    Shared<LootBoxData> _lootBoxData;
};

/// An outfit or a board as its small picture.
class NonConsumableRewardContainer2D final : public ModularRewardContainer {
public:
    static constexpr const char* PreviewSuffix = "_preview_small";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    std::string _rewardID;
};

/// A power of the revive, by the sprite that has its id.
class PowerupRewardContainer final : public ModularRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;
    void Cleanup() override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    RewardItemData _reward;
};

class CityRewardContainer final : public ModularRewardContainer {
public:
    static constexpr const char* IconFormat = "icon_city_{0}_01";

    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    Ref<ImageLoader> _iconLoader; ///< May be unset.
    std::string _cityId;
};

/// Season tokens follow the running season.
class BaseSeasonHuntTokenRewardContainer : public ModularRewardContainer3D {
public:
    /// Tells whether there is a season to show; without one the container stays empty.
    void SetData(const RewardItemData& reward) override;

protected:
    VORN_REFLECTED;

    bool SetSeasonData(const RewardItemData& reward);

    Ref<SeasonHuntTokenLoader> _tokenModelLoader;      ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader; ///< May be unset.
    Shared<SeasonHunt> _currentSeasonHunt;
};

class SeasonHuntTokenRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;

protected:
    virtual std::string OnSetTokensAmountTextInternal() const;

private:
    VORN_REFLECTED;

    std::string _amountFormat = "{0}"; ///< {0} is the reward's amount; a text key when `isFormattedString`.
    bool _isFormattedString = false;
    std::string _tokenName;
    int _tokensValue = 0; ///< Not shown: every mode shows the reward's own amount.
    RewardItemData _rewardItemData;
};

class SeasonHuntTokenMultiplierRewardContainer final : public BaseSeasonHuntTokenRewardContainer {
public:
    void SetData(const RewardItemData& reward) override;

private:
    VORN_REFLECTED;

    std::string _productName; ///< A text key.
};

/// Shows one reward by the container that its table gives the reward's type; a type that it lacks shows nothing.
class ModularRewardWidget : public BaseRewardWidget {
public:
    struct TypedRewardContainer {
        Tarnox::RewardType RewardType = Tarnox::RewardType::Default;
        Ref<ModularRewardContainer> RewardContainer; ///< The template.
        Tarnox::NameDisplayMode NameDisplayMode = Tarnox::NameDisplayMode::None;
    };

    void SetData(const RewardItemData& reward) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    Ref<ModularRewardContainer> GetContainer(RewardType type);
    /// Of the last entry of the type.
    Ref<ModularRewardContainer> GetContainerTemplate(RewardType type) const;
    /// Of the first entry of the type.
    NameDisplayMode GetNameDisplayMode(RewardType type) const;
    void DestroyCurrentContainer();
    void PrepareSpawning();

    const RewardItemData& GetRewardItemData() const { return _rewardItemData; }
    const Ref<ModularRewardContainer>& CurrentContainer() const { return _currentRewardContainer; }
    const Ref<Transform>& ContainerRoot() const { return _containerRoot; }

private:
    VORN_REFLECTED;

    void OnDestroy() override;

    std::vector<TypedRewardContainer> _rewardContainers;
    Ref<Transform> _containerRoot; ///< Unset: this object.
    bool _useSpawnPool = false;
    std::string _spawnPoolName;
    bool _cleanupBeforeDestroying = true;
    Ref<ModularRewardContainer> _currentRewardContainer;
    Ref<SpawnPool> _spawnPool;
    Ref<Camera> _currentRenderCamera;
    Ref<Transform> _currentModelRoot;
    RewardItemData _rewardItemData;
};

/// Lets a colour schema restyle a container's name.
class RewardContainerColorReceiver final : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _rewardName; ///< May be unset.
};

} // namespace VORN::Tarnox
