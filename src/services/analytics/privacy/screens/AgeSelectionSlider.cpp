/*
 * Turns slider movement into a whole age, its label and the state of the confirm button.
 */
#include "services/analytics/privacy/screens/AgeSelectionSlider.h"

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/TextLabel.h"
#include "ui/text/LabelFontData.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void AgeSelectionSlider::Start() {
    _slider->OnValueChanged.Add(this, &AgeSelectionSlider::UpdateSelection);
    // Set directly, as `UpdateSelection` would show "0" in place of the placeholder.
    _ageText->SetText(NoAgeText);
    _confirmButton->SetIsDisabled(true);
}

void AgeSelectionSlider::UpdateSelection(float value) {
    Age = RoundToInt(value);
    // A value of 64.6 rounds to 65 and shows "65+", while 30.2 shows "30". Going back to 0 locks
    // the button again.
    _ageText->SetText(fmt::format("{}{}", Age, Age >= MaxAge ? PlusText : ""));
    _confirmButton->SetIsDisabled(Age == 0);
}

VORN_REFLECT(AgeSelectionSlider, Component) {
    FIELDS(_slider, _ageText, _confirmButton);
}

} // namespace VORN::Tarnox
