/*
 * Fills one row of a bundle's contents from a reward item: a text, for some types an icon, and for
 * characters and boards an owned mark with its own colours. `SetData` first brings a reused row
 * back to a neutral look and then applies what the item's type needs. `SetOwned` switches between
 * the owned colours and the originals, which `RememberOriginalColors` must have saved before the
 * first change.
 */
#include "meta/store/widgets/PromotionInfoItem.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "ui/images/BaseCurrencyPackVisuals.h"
#include "ui/images/BaseCurrencyVisuals.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

namespace {

void SetActive(const Ref<SceneObject>& part, bool active) {
    if (part)
        part->SetActive(active);
}
} // namespace

// Reads the colours once. A second reading after the row was marked would save the owned colours
// as the originals, and the row could never go back. Both public methods call it, as either may
// come first.
void PromotionInfoItem::RememberOriginalColors() {
    if (_originalColorsKnown)
        return;
    _originalColorsKnown = true;
    if (_TMP_Text)
        _originalColor = _TMP_Text->GetColor();
    if (_backgroundImage)
        _originalBackgroundColor = _backgroundImage->GetColor();
}

void PromotionInfoItem::SetData(const RewardItemData& item) {
    RememberOriginalColors();
    // Looked up on first use and then kept; while it is not found, each `SetData` tries again and
    // rows go without icons.
    if (!_itemVisualsSystem)
        if (const auto systems = SystemProvider::Instance())
            _itemVisualsSystem = systems->GetSystem<UIItemVisualsSystem>();
    SetActive(_ownedIndicator, false);
    if (_icon)
        _icon->Owner().SetActive(false);
    // A row taken back from the pool shows nothing of the item it showed before.
    SetOwned(false);
    // The default is an empty text, so a type without a case below clears the label of a reused
    // row.
    std::function<std::string()> text = [] { return std::string(); };
    // The icon was hidden above and appears only here, so a missing sprite leaves it hidden and
    // does not show an old picture.
    const auto showIcon = [this](Shared<Sprite> sprite) {
        if (!_icon || !sprite)
            return;
        _icon->SetSprite(std::move(sprite));
        _icon->Owner().SetActive(true);
    };
    switch (item.Type) {
    // Texts are passed as functions that capture ids and values by copy, because `item` is a
    // reference that may be gone when the label calls them.
    case RewardType::LootBox: text = [id = item.ID] { return LocalizationHelper::GetLootBoxDescription(id); }; break;
    case RewardType::Currency: {
        // If any step of this chain finds nothing, the row has no icon but still gets its amount.
        if (_itemVisualsSystem)
            if (const Ref<BaseCurrencyVisuals> visuals = _itemVisualsSystem->GetCurrencyVisuals(item.GetCurrencyType()))
                if (const BaseCurrencyPackVisuals* pack = visuals->GetPackVisuals(1))
                    showIcon(pack->GetIcon());
        text = [value = item.Value] { return std::to_string(value); };
        break;
    }
    case RewardType::Character: {
        const CharacterOutfitIdentifier id = item.GetCharacterOutfitId();
        text = [id] {
            const std::string name = LocalizationHelper::GetCharacterName(id.Character);
            // A default outfit shows the character alone, such as "Fox"; another one adds its
            // name, as in "Fox + Pirate".
            return id.IsDefault() ? name : name + " + " + LocalizationHelper::GetOutfitName(id.Character, id.Outfit);
        };
        SetOwned(AppManagers::Characters().IsOwned(id));
        break;
    }
    case RewardType::Hoverboard: {
        const BoardUpgradeIdentifier id = item.GetBoardUpgradeId();
        text = [id] {
            return id.IsDefault() ? LocalizationHelper::GetBoardName(id.Board)
                                  : LocalizationHelper::GetBoardAndPowerFormatted(id);
        };
        SetOwned(AppManagers::Boards().IsOwned(id));
        break;
    }
    case RewardType::ScoreMultiplier:
        if (_itemVisualsSystem)
            showIcon(_itemVisualsSystem->GetScoreMultiplierIcon(ScoreMultiplierType::PermanentMissionSetMultiplier));
        text = [value = item.Value] { return std::to_string(value); };
        break;
    default: break;
    }
    if (_text)
        _text->SetText(std::move(text));
}

// Colours are set both ways, so calling it again with the same value changes nothing.
void PromotionInfoItem::SetOwned(bool owned) {
    RememberOriginalColors();
    SetActive(_ownedIndicator, owned);
    if (_TMP_Text)
        _TMP_Text->SetColor(owned ? _ownedTextColor : _originalColor);
    if (_backgroundImage)
        _backgroundImage->SetColor(owned ? _ownedBGColor : _originalBackgroundColor);
}

VORN_REFLECT(PromotionInfoItem, Component) {
    FIELDS(_ownedTextColor, _ownedBGColor, _originalColor, _text, _TMP_Text, _icon, _ownedIndicator, _backgroundImage);
}

} // namespace VORN::Tarnox
