#pragma once

#include "ui/localization/PluralRuleOf.h"

namespace VORN::Tarnox {

/// One form: Japanese, Korean, Chinese, Turkish, Persian, Lao, Thai.
class PluralRule_0 final : public PluralRuleOf<1> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

} // namespace VORN::Tarnox
