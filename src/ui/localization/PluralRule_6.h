/*
 * Declares the three-form rule that puts round tens and teens together.
 */
#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Lithuanian.
class PluralRule_6 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
