#include "meta/store/ModularRewardWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/events/season/SeasonHuntTokenLoaders.h"
#include "meta/multipliers/MultiplierWidgets.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/store/currency/CurrencyWidgets.h"
#include "records/AppManagers.h"
#include "records/economy/LootTableData.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/ItemVisuals.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/Localized.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

void LogSkipped(std::string_view what, std::string_view id) {
    AppLegacyLoggers::Instance().UI.Error("No " + std::string(what) + " data found for " + std::string(id) +
                                          ". Skipping reward item display.");
}

} // namespace

// ---- the containers

void ModularRewardContainer::SetData(const RewardItemData&) {
    if (!_itemVisualsSystem)
        if (const auto systems = SystemProvider::Instance())
            _itemVisualsSystem = systems->GetSystem<UIItemVisualsSystem>();
}

bool ModularRewardContainer::HideNameIfAsked() {
    if (_nameDisplayMode != NameDisplayMode::HideName)
        return false;
    SetActive(_nameText, false);
    return true;
}

void ModularRewardContainer::SetNameText(std::function<std::string()> text) {
    if (!_nameText)
        return;
    SetActive(_nameText, true);
    _nameText->SetText(std::move(text));
}

void ModularRewardContainer3D::Show3DModel(const Ref<SceneObject>& original) {
    if (_rewardInstance)
        Destroy(_rewardInstance.Get());
    _rewardInstance = nullptr;
    if (original)
        _rewardInstance = Instantiate(original.Get(), _3DModelRoot ? _3DModelRoot.Get() : &GetTransform());
}

void ModularRewardContainer3D::Cleanup() {
    if (_rewardInstance)
        Destroy(_rewardInstance.Get());
    _rewardInstance = nullptr;
}

void CurrencyRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _currencyType = reward.GetCurrencyType();
    _currencyValue = reward.Value;
    if (!_itemVisualsSystem)
        return;
    if (_show3DModel)
        Show3DModel(_itemVisualsSystem->GetCurrencyPackMenuModel(_currencyType, _currencyValue));
    else if (_currencyImage)
        _currencyImage->SetCurrencyAsPack(_currencyType, _currencyValue);
    else if (_iconImage)
        _iconImage->SetSprite(_itemVisualsSystem->GetCurrencyPackIcon(_currencyType, _currencyValue));
    const Ref<CurrencyVisuals> visuals = _itemVisualsSystem->GetCurrencyVisuals(_currencyType);
    if (_inLineCurrencyImage) {
        _inLineCurrencyImage->SetCurrency(_currencyType);
        SetActive(_inLineCurrencyImage, visuals && visuals->ShowIconWithAmount);
    }
    _currencyFormat = _defaultAmountFormat;
    if (visuals && !visuals->CustomFormat.empty() && !_ignoreCustomCurrencyFormat)
        _currencyFormat = visuals->CustomFormat;
    if (!HideNameIfAsked())
        SetAmountText();
    if (_currencyNameText)
        _currencyNameText->SetText([type = _currencyType] { return LocalizationHelper::GetCurrencyRewardName(type); });
}

void CurrencyRewardContainer::SetAmountText() {
    SetNameText([mode = _nameDisplayMode, type = _currencyType, value = _currencyValue, format = _currencyFormat] {
        const std::string amount = LocalizationExtensions::ToFormattedNumber(value);
        switch (mode) {
        case NameDisplayMode::ShowNameWithAmount:
            return Format(NamedCurrencyFormat, amount, LocalizationHelper::GetCurrencyRewardName(type));
        case NameDisplayMode::ShowRewardText: return LocalizationHelper::GetCurrencyRewardText(type, amount);
        default: return Format(format, amount);
        }
    });
}

void HoverboardRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _boardIdentifier = reward.GetBoardUpgradeId();
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->ShowBoard(_boardIdentifier);
    if (_multiplierWidget) {
        if (_boardIdentifier.Board.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(
                AppManagers::ScoreMultiplier().GetBoardMultipliers(_boardIdentifier.Board));
    }
    if (!_nameText || HideNameIfAsked())
        return;
    if (_boardIdentifier.IsDefault()) {
        SetNameText([board = _boardIdentifier.Board] { return LocalizationHelper::GetBoardName(board); });
        return;
    }
    // An upgrade unknown to the game data names no power.
    const Shared<BoardVariationData> variation = BoardsManager::GetBoardVariationData(_boardIdentifier);
    SetNameText(
        [variation] { return variation ? LocalizationHelper::GetBoardPowerName(variation.get()) : std::string(); });
}

void HoverboardRewardContainer::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void HoverboardRewardContainer::Cleanup() {
    if (_hoverboardRenderImage)
        _hoverboardRenderImage->Cleanup();
}

void CharacterRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _characterIdentifier = reward.GetCharacterOutfitId();
    if (_characterRenderImage)
        _characterRenderImage->ShowCharacter(_characterIdentifier, _characterVisualMode, true);
    if (_multiplierWidget) {
        if (_characterIdentifier.Character.empty())
            _multiplierWidget->Hide();
        else
            _multiplierWidget->SetMultipliers(
                AppManagers::ScoreMultiplier().GetCharacterMultipliers(_characterIdentifier.Character));
    }
    if (HideNameIfAsked())
        return;
    if (_characterIdentifier.IsDefault())
        SetNameText(
            [character = _characterIdentifier.Character] { return LocalizationHelper::GetCharacterName(character); });
    else
        SetNameText([id = _characterIdentifier] { return LocalizationHelper::GetOutfitName(id.Character, id.Outfit); });
}

void CharacterRewardContainer::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (_characterRenderImage)
        _characterRenderImage->SetRenderElements(std::move(renderCamera), std::move(modelRoot));
}

void CharacterRewardContainer::Cleanup() {
    if (_characterRenderImage)
        _characterRenderImage->Cleanup();
}

void LootBoxRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    const auto boxes = GameDataManager::Instance().LootBoxes();
    _lootBoxData = boxes ? boxes->GetLootBoxData(reward.ID) : nullptr;
    if (!_lootBoxData)
        return LogSkipped("loot box", reward.ID);
    _lootBoxName = _lootBoxData->Name;
    if (_itemVisualsSystem) {
        if (_show3DModel)
            Show3DModel(_itemVisualsSystem->GetLootBoxMenuModel(_lootBoxData->VisualId));
        else if (_iconImage)
            _iconImage->SetSprite(_itemVisualsSystem->GetLootBoxIcon(_lootBoxData->VisualId));
    }
    if (_showText)
        SetNameText([key = _lootBoxName] { return AppManagers::Localization().GetString(key); });
    HideNameIfAsked();
    if (_infoButton) {
        _infoButton->OnClick.RemoveAll(this);
        _infoButton->OnClick.Add(this, &LootBoxRewardContainer::HandleInfoButtonClicked);
    }
}

void LootBoxRewardContainer::HandleInfoButtonClicked() {
    if (!_lootBoxData)
        return;
    const auto info = New<LootTableContentPopupStateInfo>();
    info->LootBoxData = _lootBoxData;
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiLootBoxContentPopupView, info);
}

void NonConsumableRewardContainer2D::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _rewardID = reward.ID;
    if (_iconImage && _iconLoader) {
        std::string asset = _rewardID;
        std::ranges::replace(asset, '.', '_');
        asset += PreviewSuffix;
        // Pictures ship for every outfit as "character_outfit"; a board without its own shows its large picture.
        _iconLoader->CleanFallbacks();
        if (reward.Type == RewardType::Character && _rewardID.find('.') == std::string::npos)
            _iconLoader->RegisterAssetFallback(asset, _rewardID + "_default" + PreviewSuffix);
        else if (reward.Type == RewardType::Hoverboard) {
            const BoardUpgradeIdentifier board = reward.GetBoardUpgradeId();
            _iconLoader->RegisterAssetFallback(asset, board.IsDefault()
                                                          ? "picture_board_" + board.Board
                                                          : "picture_upgrade_" + board.Board + "_" + board.Upgrade);
        }
        _iconLoader->Request(asset);
    }
    if (!_nameText || HideNameIfAsked())
        return;
    SetNameText([reward] { return RewardsManager::GetLocalizedRewardName(reward); });
}

void PowerupRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _reward = reward;
    if (_iconLoader)
        _iconLoader->Request(reward.ID);
    SetNameText([reward] { return LocalizationHelper::GetReviveBonusName(reward); });
}

void PowerupRewardContainer::Cleanup() {
    if (_iconLoader)
        _iconLoader->Clean();
}

void CityRewardContainer::SetData(const RewardItemData& reward) {
    ModularRewardContainer::SetData(reward);
    _cityId = reward.ID;
    if (_iconImage && _iconLoader)
        _iconLoader->Request(Format(IconFormat, _cityId));
    SetNameText([id = _cityId] { return LocalizationHelper::GetCityName(id); });
}

void BaseSeasonHuntTokenRewardContainer::SetData(const RewardItemData& reward) {
    SetSeasonData(reward);
}

bool BaseSeasonHuntTokenRewardContainer::SetSeasonData(const RewardItemData& reward) {
    _currentSeasonHunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (!_currentSeasonHunt || !_currentSeasonHunt->Data) {
        LogSkipped("season hunt", reward.ID);
        return false;
    }
    if (!_show3DModel) {
        if (_tokenImageLoader)
            _tokenImageLoader->LoadToken();
    } else if (_tokenModelLoader) {
        _tokenModelLoader->LoadToken();
    }
    return true;
}

void SeasonHuntTokenRewardContainer::SetData(const RewardItemData& reward) {
    _rewardItemData = reward;
    if (!SetSeasonData(reward) || !_nameText)
        return;
    SetActive(_nameText, true);
    if (HideNameIfAsked() || _nameDisplayMode == NameDisplayMode::None)
        return;
    SetNameText([this] { return OnSetTokensAmountTextInternal(); });
}

std::string SeasonHuntTokenRewardContainer::OnSetTokensAmountTextInternal() const {
    // Every mode shows the reward's own amount; `_tokensValue` is no amount of the reward.
    const std::string amount = LocalizationExtensions::ToFormattedNumber(_rewardItemData.Value);
    if (_nameDisplayMode == NameDisplayMode::ShowOnlyAmount)
        return amount;
    if (_isFormattedString)
        return AppManagers::Localization().FormatString(_amountFormat, amount);
    return Format(_amountFormat, amount);
}

void SeasonHuntTokenMultiplierRewardContainer::SetData(const RewardItemData& reward) {
    if (!SetSeasonData(reward))
        return;
    SetNameText([key = _productName] { return AppManagers::Localization().GetString(key); });
}

// ---- the widget

void ModularRewardWidget::SetData(const RewardItemData& reward) {
    if (_currentRewardContainer)
        DestroyCurrentContainer();
    _rewardItemData = reward;
    _currentRewardContainer = GetContainer(reward.Type);
    if (!_currentRewardContainer)
        return;
    _currentRewardContainer->SetRenderElements(_currentRenderCamera, _currentModelRoot);
    _currentRewardContainer->SetNameDisplayMode(GetNameDisplayMode(reward.Type));
    _currentRewardContainer->SetData(reward);
    _currentRewardContainer->Owner().SetActive(true);
}

Ref<ModularRewardContainer> ModularRewardWidget::GetContainer(RewardType type) {
    PrepareSpawning();
    const Ref<ModularRewardContainer> original = GetContainerTemplate(type);
    if (!original)
        return nullptr;
    Transform* const root = _containerRoot ? _containerRoot.Get() : &GetTransform();
    Ref<ModularRewardContainer> container;
    if (_useSpawnPool && _spawnPool)
        container = _spawnPool->Spawn(original, root);
    else
        container = Instantiate(original, root);
    if (!container)
        return nullptr;
    // A container in a rectangle lies where its anchors put it, whatever the pivot of the rectangle that holds it.
    if (RectTransform* rect = container->GetTransform().AsRect())
        rect->SetAnchoredPosition({});
    else
        container->GetTransform().SetLocalPosition({});
    container->SetNameDisplayMode(GetNameDisplayMode(type));
    return container;
}

Ref<ModularRewardContainer> ModularRewardWidget::GetContainerTemplate(RewardType type) const {
    Ref<ModularRewardContainer> found;
    for (const TypedRewardContainer& entry : _rewardContainers)
        if (entry.RewardType == type)
            found = entry.RewardContainer;
    return found;
}

NameDisplayMode ModularRewardWidget::GetNameDisplayMode(RewardType type) const {
    for (const TypedRewardContainer& entry : _rewardContainers)
        if (entry.RewardType == type)
            return entry.NameDisplayMode;
    return NameDisplayMode::None;
}

void ModularRewardWidget::PrepareSpawning() {
    if (!_useSpawnPool || _spawnPool)
        return;
    _spawnPool = PoolManager::Pools.TryGetValue(_spawnPoolName);
    if (!_spawnPool)
        _spawnPool = PoolManager::Pools.Create(_spawnPoolName);
}

void ModularRewardWidget::DestroyCurrentContainer() {
    const Ref<ModularRewardContainer> container = std::exchange(_currentRewardContainer, nullptr);
    if (!container)
        return;
    if (_cleanupBeforeDestroying)
        container->Cleanup();
    if (_useSpawnPool && _spawnPool && _spawnPool->IsSpawned(&container->GetTransform()))
        _spawnPool->Despawn(&container->GetTransform());
    else {
        container->Owner().SetActive(false); // Destroying waits for the end of the frame.
        Destroy(&container->Owner());
    }
}

void ModularRewardWidget::Cleanup() {
    if (_currentRewardContainer)
        _currentRewardContainer->Cleanup();
}

void ModularRewardWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _currentRenderCamera = std::move(renderCamera);
    _currentModelRoot = std::move(modelRoot);
    if (_currentRewardContainer)
        _currentRewardContainer->SetRenderElements(_currentRenderCamera, _currentModelRoot);
}

void ModularRewardWidget::OnDestroy() {
    // A pooled container outlives the widget; give it back clean.
    if (_useSpawnPool && _currentRewardContainer)
        DestroyCurrentContainer();
}

void RewardContainerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    UIElementColorReceiver::ApplyColorData(data);
    if (const auto colors = data.As<RewardContainerColorData>(); colors && _rewardName)
        ApplyFontStyle(_rewardName.Get(), colors->RewardNameFontColor);
}

VORN_ENUM(NameDisplayMode, None, HideName, ShowNameWithAmount, ShowRewardText, ShowOnlyAmount);

VORN_REFLECT(ModularRewardContainer, Component) {
    FIELDS(_nameText, _iconImage, _nameDisplayMode);
}
VORN_REFLECT(ModularRewardContainer3D, ModularRewardContainer) {
    FIELDS(_show3DModel, _3DModelRoot);
}
VORN_REFLECT(CurrencyRewardContainer, ModularRewardContainer3D) {
    FIELDS(_defaultAmountFormat, _currencyImage, _currencyNameText, _inLineCurrencyImage, _ignoreCustomCurrencyFormat);
}
VORN_REFLECT(HoverboardRewardContainer, ModularRewardContainer) {
    FIELDS(_hoverboardRenderImage, _multiplierWidget);
}
VORN_REFLECT(CharacterRewardContainer, ModularRewardContainer) {
    FIELDS(_characterVisualMode, _characterRenderImage, _multiplierWidget);
}
VORN_REFLECT(LootBoxRewardContainer, ModularRewardContainer3D) {
    FIELDS(_showText, _infoButton);
    METHOD(HandleInfoButtonClicked);
}
VORN_REFLECT(NonConsumableRewardContainer2D, ModularRewardContainer) {
    FIELD(_iconLoader);
}
VORN_REFLECT(PowerupRewardContainer, ModularRewardContainer) {
    FIELD(_iconLoader);
}
VORN_REFLECT(CityRewardContainer, ModularRewardContainer) {
    FIELD(_iconLoader);
}
VORN_REFLECT(BaseSeasonHuntTokenRewardContainer, ModularRewardContainer3D) {
    FIELDS(_tokenModelLoader, _tokenImageLoader);
}
VORN_REFLECT(SeasonHuntTokenRewardContainer, BaseSeasonHuntTokenRewardContainer) {
    FIELDS(_amountFormat, _isFormattedString, _tokenName, _tokensValue);
}
VORN_REFLECT(SeasonHuntTokenMultiplierRewardContainer, BaseSeasonHuntTokenRewardContainer) {
    FIELD(_productName);
}
VORN_REFLECT(ModularRewardWidget::TypedRewardContainer) {
    FIELDS(RewardType, RewardContainer, NameDisplayMode);
}
VORN_REFLECT(ModularRewardWidget, BaseRewardWidget) {
    FIELDS(_rewardContainers, _containerRoot, _useSpawnPool, _spawnPoolName, _cleanupBeforeDestroying);
}
VORN_REFLECT(RewardContainerColorReceiver, UIElementColorReceiver) {
    FIELD(_rewardName);
}

} // namespace VORN::Tarnox
