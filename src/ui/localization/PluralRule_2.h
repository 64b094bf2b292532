#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// Zero and one together, then other: French, Brazilian Portuguese, Lingala.
class PluralRule_2 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
