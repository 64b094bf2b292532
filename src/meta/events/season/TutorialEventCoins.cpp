/*
 * Fills the event coins screen when it is about to show: its texts, the countdown to the season's
 * end and the close button. PrepareShow and Hide are a pair, the one adding the button's handler
 * and the other removing it.
 */
#include "meta/events/season/TutorialEventCoins.h"

#include "core/Reflect.h"
#include "meta/events/SeasonTokenDisplayWidget.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void TutorialEventCoins::PrepareShow() {
    Slice::PrepareShow();
    // The table holds references to the label fields, so an unset label is met as null in the loop
    // and skipped.
    const std::pair<const Ref<RichTextLocalized>&, const char*> labels[] = {
        {_headlineText, HeadlineKey}, {infoText1, InfoText1Key}, {infoText2, InfoText2Key}, {infoText3, InfoText3Key}};
    for (const auto& [label, key] : labels)
        if (label)
            label->SetKey(key);
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    if (_timer) {
        // The countdown is hidden without a running season, and is started only under the same
        // condition, since EndTime is read from the hunt.
        _timer->Owner().SetActive(hunt && hunt->Data && !hunt->Expired());
        if (hunt && hunt->Data && !hunt->Expired())
            _timer->Init(hunt->TimeSlot.EndTime, true, {}, true, false);
    }
    if (_closeButton)
        _closeButton->OnClick.Add(this, &TutorialEventCoins::Close);
}

void TutorialEventCoins::Hide() {
    // Without this each further show would add one more handler, and one tap would go back several
    // times.
    if (_closeButton)
        _closeButton->OnClick.RemoveAll(this);
    Slice::Hide();
}

void TutorialEventCoins::Close() {
    UIManager::Navigation().GoBack();
}
VORN_REFLECT(TutorialEventCoins, Slice) {
    FIELDS(_headlineText, infoText1, infoText2, infoText3, _closeButton, _timer);
    METHODS(Close);
}

} // namespace VORN::Tarnox
