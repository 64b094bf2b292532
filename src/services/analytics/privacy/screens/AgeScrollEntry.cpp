/*
 * Fills one wheel entry's label with a localized month name, a year in plain digits or a
 * placeholder, each call replacing the text before it.
 */
#include "services/analytics/privacy/screens/AgeScrollEntry.h"

#include "engine/ui/text/TextLabel.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

void AgeScrollEntry::ShowMonth(int month) {
    _text->SetText(LocalizationHelper::GetMonthText(month));
}

void AgeScrollEntry::ShowYear(int year) {
    _text->SetText(std::to_string(year));
}

void AgeScrollEntry::ShowBlank() {
    _text->SetText(_blankText);
}

// The placeholder is reflected beside the label, so its dashes are only the initial value.
VORN_REFLECT(AgeScrollEntry, ScrollingSelectorElement) {
    FIELDS(_text, _blankText);
}

} // namespace VORN::Tarnox
