/*
 * Fills a milestone banner in three independent steps: text, icon and colours. The text needs the
 * challenge, while icon and colours depend on the display data alone, so a null for one argument
 * does not stop the other's part.
 */
#include "meta/challenges/widgets/ChallengeDropdown.h"

#include "core/Reflect.h"
#include "meta/challenges/ChallengeUIHelper.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/MilestoneDisplayData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/MilestoneColorReceiver.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {

// The milestone's own key wins; an empty one counts as none and falls through to the key derived
// from the challenge's kind and id.
std::string ChallengeDropdown::TextKey(const ChallengeData& challenge, const MilestoneDisplayData* displayData) {
    if (displayData && !displayData->DropdownTextKey.empty())
        return displayData->DropdownTextKey;
    return LocalizationHelper::GetChallengeDropdownKey(challenge.Kind, challenge.Id);
}

void ChallengeDropdown::Initialize(const Shared<ChallengeData>& challenge,
                                   const Shared<MilestoneDisplayData>& displayData) {
    if (challenge && _infoText) {
        // A Default challenge shows the key's text as it stands; for the others the challenge's
        // title is formatted into it.
        const std::string key = TextKey(*challenge, displayData.get());
        LocalizationManager& texts = AppManagers::Localization();
        // Fixed now: a banner is gone long before a change of language.
        std::string text = challenge->Default
                               ? texts.GetString(key)
                               : texts.FormatString(key, ChallengeUIHelper::GetChallengeTitle(*challenge));
        _infoText->SetText([text = std::move(text)] { return text; });
    }
    // The banner is reused, so a milestone without an image must clear the loader, or the previous
    // picture could stay.
    if (_iconLoader) {
        if (displayData && !displayData->ImageId.empty())
            _iconLoader->Request(displayData->ImageId, nullptr);
        else
            _iconLoader->Clear();
    }
    if (!_milestoneColorReceiver)
        return;
    // Default colours are applied explicitly for the same reason: the last milestone's schema
    // would otherwise remain.
    if (!displayData || displayData->SchemaId.empty())
        _milestoneColorReceiver->ApplyDefaultColors();
    else
        _milestoneColorReceiver->ApplySchema(displayData->SchemaId);
}

VORN_REFLECT(ChallengeDropdown, Dropdown) {
    FIELDS(_infoText, _iconLoader, _milestoneColorReceiver);
}

} // namespace VORN::Tarnox
