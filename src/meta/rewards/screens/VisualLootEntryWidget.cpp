/*
 * Draws one line of a loot box's contents from a visual entry. Populate writes the amount, chance
 * and name, then calls SetImage for the picture; both choose by entry type, and each label or
 * image may be unset.
 */
#include "meta/rewards/screens/VisualLootEntryWidget.h"

#include <cmath>

#include "core/Instance.h"
#include "core/Reflect.h"
#include "core/Type.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "meta/rewards/LootTableContentPopupStateInfo.h"
#include "records/AppManagers.h"
#include "records/economy/Currency.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {
namespace {

void SetText(const Ref<RichTextLocalized>& label, BaseLocalized::TextProvider text) {
    if (label)
        label->SetText(std::move(text));
}
} // namespace

// Rounds to whole hundredths of a percent and builds the text from integers, so no language's
// decimal sign gets in. 0.125 gives 1250, split into 12 and 50, and reads "12.5%"; 0.0305 gives
// 305, split into 3 and 5, and the padding makes it "3.05%".
std::string VisualLootEntryWidget::FormatChance(float chance) {
    // Rounding matters because a float 0.29 is slightly less than 0.29: cutting off 2899.9999
    // would show "28.99%" instead of "29%".
    const double hundredths = std::nearbyint(static_cast<double>(chance) * 10000.0);
    std::string text = Format("{0}", static_cast<long long>(hundredths) / 100);
    const long long cents = static_cast<long long>(hundredths) % 100;
    if (cents != 0)
        text += cents % 10 == 0 ? Format(".{0}", cents / 10) : Format(".{0:00}", cents);
    return text + "%";
}

void VisualLootEntryWidget::Populate(const LootTableVisualEntry& entry) {
    // A range of 1 to 3 reads "1-3", while equal bounds of 5 read just "5".
    const std::string amount =
        entry.Min != entry.Max ? Format("{0}-{1}", entry.Min, entry.Max) : Format("{0}", entry.Max);
    SetText(_amountText, [amount] { return amount; });
    SetText(_chanceText, [chance = FormatChance(entry.Chance)] { return chance; });
    switch (entry.Type) {
    case LootTableEntryType::Currency:
        SetText(_nameText,
                [type = Currency::ToCurrency(entry.ID)] { return LocalizationHelper::GetCurrencyName(type); });
        break;
    case LootTableEntryType::Token:
        SetText(_nameText, [] { return AppManagers::Localization().GetString(LootboxTokenGenericTitleKey); });
        break;
    case LootTableEntryType::Trophy:
        SetText(_nameText, [] { return AppManagers::Localization().GetString(LootboxTrophyGenericTitleKey); });
        break;
    case LootTableEntryType::SeasonHuntToken:
        SetText(_nameText, [] { return AppManagers::Localization().GetString(LootboxSeasonTokenGenericTitleKey); });
        break;
    // For the remaining types the entry's ID is itself the localization key.
    default: SetText(_nameText, [id = entry.ID] { return AppManagers::Localization().GetString(id); }); break;
    }
    SetImage(entry);
}

void VisualLootEntryWidget::SetImage(const LootTableVisualEntry& entry) {
    // Looked up on first use and kept, so SetImage also works when called without Populate.
    if (!_uIItemVisualsSystem) {
        const auto systems = SystemProvider::Instance();
        _uIItemVisualsSystem = systems ? systems->GetSystem<UIItemVisualsSystem>() : nullptr;
    }
    if (!_uIItemVisualsSystem || !_entryImage)
        return;
    switch (entry.Type) {
    case LootTableEntryType::Token:
    case LootTableEntryType::Trophy:
        _entryImage->SetSprite(_uIItemVisualsSystem->GetGenericLootableEntry(entry.Type));
        break;
    case LootTableEntryType::Currency:
        // A range has no single pack size, so its midpoint picks the icon: 100 to 300 asks for the
        // one of 200.
        _entryImage->SetSprite(
            _uIItemVisualsSystem->GetCurrencyPackIcon(Currency::ToCurrency(entry.ID), (entry.Min + entry.Max) / 2));
        break;
    case LootTableEntryType::SeasonHuntToken:
        _entryImage->SetSprite(_uIItemVisualsSystem->GetRewardIcon(RewardType::SeasonHuntToken));
        break;
    // Other types keep the sprite already on the image.
    default: break;
    }
}

VORN_REFLECT(VisualLootEntryWidget, Component) {
    FIELDS(_nameText, _amountText, _chanceText, _entryImage);
}

} // namespace VORN::Tarnox
