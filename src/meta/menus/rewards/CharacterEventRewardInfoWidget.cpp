/*
 * Switches a reward line between two looks: a fallback title for a box without a known name, or a
 * numbered text together with the character's name. OpenLootboxSlice fills it before a hunt box is
 * opened and hides it again once the box opens.
 */
#include "meta/menus/rewards/CharacterEventRewardInfoWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/RewardsManager.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "meta/rewards/RewardViewSystem.h"
#include "profile/ProfileManager.h"
#include "records/AppManagers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"
#include "records/store/BoxOpenedEventData.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

// Each widget part is optional and skipped when unset.
void CharacterEventRewardInfoWidget::Populate(const std::string& characterName, int index) {
    const bool known = !characterName.empty();
    if (_fallbackTitle)
        _fallbackTitle->SetActive(!known);
    if (_formattedIndexText)
        _formattedIndexText->Owner().SetActive(known);
    if (_nameText)
        _nameText->Owner().SetActive(known);
    if (!known)
        return;
    // The index counts from zero and is shown from one: index 0 with the default format gives
    // "#1". The number and colour are fixed now, but the translation is looked up each time the
    // text function runs.
    if (_formattedIndexText)
        _formattedIndexText->SetText([number = Format(_indexFormat, index + 1), color = _rewardIndexColor] {
            return AppManagers::Localization().FormatString(CharacterHuntNameCompletedKey,
                                                            UIHelper::ColorText(number, color));
        });
    // The name is captured by value, because the caller's string may be gone when the function
    // runs.
    if (_nameText)
        _nameText->SetText([characterName] { return characterName; });
}
VORN_REFLECT(CharacterEventRewardInfoWidget, Component) {
    FIELDS(_fallbackTitle, _formattedIndexText, _indexFormat, _rewardIndexColor, _nameText);
}

} // namespace VORN::Tarnox
