/*
 * Shows one reward of any kind in a single reusable widget. SetData resets the widget through
 * Cleanup, lets the method for the reward's type fill in icon, model and text, and then offers the
 * reward to each RewardItemPart on the same object. The Show methods turn on only what they need
 * and count on that reset to hide the rest. Pictures come from the visuals system or, by id, from
 * the image loader; texts are handed over as functions that the label calls to get its string.
 */
#include "meta/rewards/widgets/RewardItemWidget.h"

#include "content/gamedata/GameDataManager.h"
#include "core/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/economy/UpgradesMetaHelper.h"
#include "meta/economy/currency/CurrencyImage.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/widgets/BaseRewardWidget.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/rewards/widgets/RewardItemPart.h"
#include "records/AppManagers.h"
#include "records/economy/LootBoxData.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/ProductData.h"
#include "records/economy/ProductDataCollection.h"
#include "records/economy/RewardItemData.h"
#include "records/powers/ModifierData.h"
#include "records/powers/ProductModifier.h"
#include "records/powers/ScoreMultiplierType.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

#include <cmath>

namespace VORN::Tarnox {

namespace {

using OptionalParts::SetActive;

std::string Localized(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}
} // namespace

void RewardItemWidget::SetNameText(std::function<std::string()> text) {
    if (_nameText)
        _nameText->SetText(std::move(text));
}

// The flags do not reach every kind: show3DModel matters for loot boxes, currencies and season
// tokens, showText for loot boxes alone. A currency, for example, sets its amount text even when
// showText is false.
void RewardItemWidget::SetData(const RewardItemData& reward, bool show3DModel, bool showText) {
    if (!_itemVisualsSystem) {
        const auto systems = SystemProvider::Instance();
        _itemVisualsSystem = systems ? systems->GetSystem<UIItemVisualsSystem>() : nullptr;
    }
    // Must come before the switch: a widget that showed a city and now gets a currency would
    // otherwise keep both display roots on, since ShowCurrency does not hide the city's.
    Cleanup();
    switch (reward.Type) {
    case RewardType::LootBox: ShowLootBox(reward.ID, show3DModel, showText); break;
    case RewardType::Currency: ShowCurrency(reward.GetCurrencyType(), reward.Value, show3DModel); break;
    case RewardType::Character: ShowCharacter(reward.GetCharacterOutfitId()); break;
    case RewardType::Hoverboard: ShowBoard(reward.GetBoardUpgradeId()); break;
    case RewardType::City: ShowCity(reward.ID); break;
    case RewardType::Upgrade: ShowUpgrade(reward); break;
    case RewardType::SeasonHuntToken: ShowSeasonToken(reward.Value, show3DModel); break;
    case RewardType::ScoreMultiplier: ShowScoreMultiplier(reward); break;
    default: break;
    }
    // Parts come last so that they can build on the finished layout. They are asked for every
    // type, including those the switch passes over.
    for (const Ref<RewardItemPart>& part : GetComponents<RewardItemPart>())
        part->Show(reward);
}

// Resets visibility, not content: texts and sprites stay until the next Show method replaces them.
// The icon is enabled again because ShowCharacter and ShowBoard disable it.
void RewardItemWidget::Cleanup() {
    for (const Ref<RewardItemPart>& part : GetComponents<RewardItemPart>())
        part->Cleanup();
    SetActive(_inlineTextIcon, false);
    SetActive(_cityRewardDisplayRoot, false);
    SetActive(_nonCityRewardDisplayRoot, false);
    if (_iconImage)
        _iconImage->SetEnabled(true);
}

void RewardItemWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    for (const Ref<RewardItemPart>& part : GetComponents<RewardItemPart>())
        part->SetRenderElements(renderCamera, modelRoot);
}

void RewardItemWidget::OnDisable() {
    if (_iconImageLoader)
        _iconImageLoader->Clean();
}

void RewardItemWidget::ShowLootBox(const std::string& id, bool show3DModel, bool showText) {
    if (!_itemVisualsSystem)
        return;
    SetActive(_nonCityRewardDisplayRoot, true);
    const auto boxes = GameDataManager::Instance().LootBoxes();
    _lootBoxData = boxes ? boxes->GetLootBoxData(id) : nullptr;
    if (!_lootBoxData) {
        AppLegacyLoggers::Instance().UI.Error("No loot box data found for " + id + ". Skipping reward item display.");
        return;
    }
    if (show3DModel) {
        // The model goes under the model root if one is set, else directly under this widget.
        if (const Ref<SceneObject> model = _itemVisualsSystem->GetLootBoxMenuModel(_lootBoxData->VisualId))
            Instantiate(model.Get(), _3DModelRoot ? _3DModelRoot.Get() : &GetTransform());
    } else if (Shared<Sprite> icon = _itemVisualsSystem->GetLootBoxIcon(_lootBoxData->VisualId); icon && _iconImage) {
        // The visuals pair the look's id with its icon; only a look that they lack is loaded by that id.
        if (_iconImageLoader)
            _iconImageLoader->Clean();
        _iconImage->SetSprite(std::move(icon));
    } else if (_iconImageLoader) {
        _iconImageLoader->Request(_lootBoxData->VisualId);
    }
    // Without showText the label is not touched, so it keeps whatever text it had.
    if (showText)
        SetNameText([key = _lootBoxData->Name] { return Localized(key); });
}

// The amount also selects the artwork, since model and icon are both looked up by type and value.
// In the flat case the currency image takes precedence, and the plain icon is used only when that
// is unset.
void RewardItemWidget::ShowCurrency(CurrencyType type, int value, bool show3DModel) {
    if (!_itemVisualsSystem)
        return;
    SetActive(_nonCityRewardDisplayRoot, true);
    const Ref<BaseCurrencyVisuals> visuals = _itemVisualsSystem->GetCurrencyVisuals(type);
    if (show3DModel) {
        if (const Ref<SceneObject> model = _itemVisualsSystem->GetCurrencyPackMenuModel(type, value))
            Instantiate(model.Get(), _3DModelRoot ? _3DModelRoot.Get() : &GetTransform());
    } else if (_currencyImage) {
        _currencyImage->SetCurrencyAsPack(type, value);
    } else if (_iconImage) {
        _iconImage->SetSprite(_itemVisualsSystem->GetCurrencyPackIcon(type, value));
    }
    if (!visuals) // Without visuals there is no format and no icon to show.
        return;
    SetCurrencyText(*visuals, value);
    if (_inlineTextIcon) {
        // The sprite is set in any case, but the currency's own visuals decide whether the icon
        // appears beside the amount.
        _inlineTextIcon->SetSprite(visuals->Icon());
        SetActive(_inlineTextIcon, visuals->ShowIconWithAmount);
    }
}

// Sets only the name and hides the flat icon; a model, if any, is left to the parts that SetData
// asks afterwards. The identifier is kept in the widget.
void RewardItemWidget::ShowCharacter(const CharacterOutfitIdentifier& identifier) {
    _characterIdentifier = identifier;
    SetNameText([character = identifier.Character] { return LocalizationHelper::GetCharacterName(character); });
    if (_iconImage)
        _iconImage->SetEnabled(false);
}

void RewardItemWidget::ShowBoard(const BoardUpgradeIdentifier& identifier) {
    _boardIdentifier = identifier;
    SetNameText([board = identifier.Board] { return LocalizationHelper::GetBoardName(board); });
    if (_iconImage)
        _iconImage->SetEnabled(false);
}

// Cities have their own root, label and image, so the shared name label and icon are not used
// here.
void RewardItemWidget::ShowCity(const std::string& id) {
    _cityId = id;
    SetActive(_cityRewardDisplayRoot, true);
    if (_cityNameText)
        _cityNameText->SetText([id] { return LocalizationHelper::GetCityName(id); });
    if (_cityIconImage)
        _cityIconImage->SetEnabled(false);
}

// Knows two upgrades, the coin doubler with a fixed icon and the token multiplier with the
// season's token. For any other ID it changes nothing after the cleanup.
void RewardItemWidget::ShowUpgrade(const RewardItemData& reward) {
    if (UpgradesMetaHelper::IsDoubleCoins(reward.ID)) {
        SetNameText([] { return Localized(CoinDoublerNameKey); });
        if (_iconImageLoader)
            _iconImageLoader->Request(CoinDoublerIcon);
    } else if (UpgradesMetaHelper::IsTokenMultiplier(reward.ID)) {
        SetNameText([] { return Localized(TokenDoublerNameKey); });
        if (_tokenLoader)
            _tokenLoader->LoadToken();
    }
}

void RewardItemWidget::ShowSeasonToken(int value, bool show3DModel) {
    const Shared<SeasonHunt> hunt = AppManagers::Season().CurrentSeasonHunt;
    if (!hunt || !hunt->Data)
        return;
    SetActive(_nonCityRewardDisplayRoot, true);
    if (show3DModel) {
        if (!_tokenLoader)
            return;
        _tokenLoader->LoadToken();
    } else if (_iconImageLoader) {
        // A SeasonTokenId of "fox" requests "hunt_token_fox_preview".
        _iconImageLoader->Request("hunt_token_" + hunt->Data->SeasonTokenId + "_preview");
    }
    SetSeasonTokenText(value);
}

void RewardItemWidget::ShowScoreMultiplier(const RewardItemData& reward) {
    const auto products = GameDataManager::Instance().Products();
    const Shared<ProductModifier> modifier = products ? products->Modifiers.ValueOr(reward.ID) : nullptr;
    // The added multiplier is cut to a whole number towards zero: 2.7 shows as "+2". A product
    // without a modifier counts as 0 and shows as "+0".
    const int value =
        modifier ? static_cast<int>(std::trunc(modifier->GetTotalAddedModifier(ModifierSubType::ScoreMultiplier, true)))
                 : 0;
    if (_iconImage && _itemVisualsSystem)
        _iconImage->SetSprite(
            _itemVisualsSystem->GetScoreMultiplierIcon(ScoreMultiplierType::PermanentMissionSetMultiplier));
    SetMultiplierText(value);
    // Activates the icon's object, which is a separate switch from the enabled flag that Cleanup
    // restores.
    SetActive(_iconImage, true);
}

void RewardItemWidget::SetMultiplierText(int value) {
    SetNameText([value] { return Format("+{0}", std::to_string(value)); });
}

void RewardItemWidget::SetCurrencyText(const BaseCurrencyVisuals& visuals, int value) {
    if (!_nameText)
        return;
    // The default format holds unless the currency brings its own and this widget does not ignore
    // custom formats. With _showCurrencyType on, neither is used, as the localization helper then
    // words both amount and currency.
    _currencyFormat = DefaultCurrencyFormat;
    _currencyValue = value;
    _currencyType = visuals.CurrencyType;
    if (!visuals.CustomFormat.empty() && !_ignoreCustomCurrencyFormat)
        _currencyFormat = visuals.CustomFormat;
    if (_showCurrencyType)
        SetNameText([type = _currencyType, value] { return LocalizationHelper::GetCurrencyRewardText(type, value); });
    else
        SetNameText([format = _currencyFormat, value] {
            return Format(format, LocalizationExtensions::ToFormattedNumber(value));
        });
}

void RewardItemWidget::SetSeasonTokenText(int value) {
    if (!_nameText)
        return;
    // Switches the label on itself and hides the inline icon, as no currency visuals are consulted
    // for season tokens.
    SetActive(_nameText, true);
    SetActive(_inlineTextIcon, false);
    SetNameText([value] { return Format(DefaultCurrencyFormat, LocalizationExtensions::ToFormattedNumber(value)); });
}

VORN_REFLECT(RewardItemPart, Component) {}

// The visuals system, box data, identifiers and currency format are not listed: they are working
// state that SetData and the Show methods fill in.
VORN_REFLECT(RewardItemWidget, BaseRewardWidget) {
    FIELDS(_nonCityRewardDisplayRoot, _nameText, _iconImage, _currencyImage, _inlineTextIcon, _cityRewardDisplayRoot,
           _cityNameText, _cityIconImage, _3DModelRoot, _iconImageLoader, _tokenLoader, _ignoreCustomCurrencyFormat,
           _showCurrencyType);
}

} // namespace VORN::Tarnox
