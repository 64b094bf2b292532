#pragma once

#include "core/Culture.h"

#include <memory>

namespace VORN::Tarnox {

/// Which of a text's plural forms fits a number in one family of languages. Rules hold no state; each load of a
/// language makes its own.
class IPluralRule {
public:
    virtual ~IPluralRule() = default;
    /// How many forms a plural text of the language must hold.
    virtual int PluralForms() const = 0;
    /// From 0, for a number that is not negative: callers pass the absolute value of what they show.
    virtual int GetPluralFormIndex(int64_t number) const = 0;
};

/// A new rule of that number; null for a number that names none (14, or outside 0 to 19).
std::unique_ptr<IPluralRule> CreatePluralRule(int number);

/// A new rule for the culture: Brazilian Portuguese has its own, other cultures go by language. A language without a
/// rule of its own counts as English does.
std::unique_ptr<IPluralRule> CreatePluralRule(const Culture& culture);

} // namespace VORN::Tarnox
