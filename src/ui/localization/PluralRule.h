#pragma once

#include "core/Culture.h"

namespace VORN::Tarnox {

/// Which of a text's plural forms fits a number in one family of languages.
struct PluralRule {
    int PluralForms = 1; ///< How many forms a plural text must hold.
    /// From 0, for a number that is not negative.
    int (*GetPluralFormIndex)(int64_t number) = nullptr;
};

/// A language without a rule of its own counts as English does.
PluralRule CreatePluralRule(const Culture& culture);

} // namespace VORN::Tarnox
