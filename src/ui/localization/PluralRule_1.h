#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// One and other: English and most of Europe; also every language without a rule of its own.
class PluralRule_1 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
