/*
 * Declares the four-form rule that puts 11 with 1 and 12 with 2.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Scottish Gaelic.
class PluralRule_4 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
