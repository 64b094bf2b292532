/*
 * Declares the six-form rule in which 0 to 3 index themselves.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Welsh.
class PluralRule_18 final : public PluralRuleOf<6> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
