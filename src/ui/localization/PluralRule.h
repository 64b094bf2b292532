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

/// The rules by number, 0 to 19; there is no rule 14.
template <int Forms>
class PluralRuleOf : public IPluralRule {
public:
    int PluralForms() const final { return Forms; }
};

/// One form: Japanese, Korean, Chinese, Turkish, Persian, Lao, Thai.
class PluralRule_0 final : public PluralRuleOf<1> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// One and other: English and most of Europe; also every language without a rule of its own.
class PluralRule_1 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Zero and one together, then other: French, Brazilian Portuguese, Lingala.
class PluralRule_2 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Latvian, Latgalian.
class PluralRule_3 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Scottish Gaelic.
class PluralRule_4 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Romanian.
class PluralRule_5 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Lithuanian.
class PluralRule_6 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Russian, Ukrainian, Belarusian.
class PluralRule_7 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Czech, Slovak.
class PluralRule_8 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Polish.
class PluralRule_9 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Slovenian, Sorbian.
class PluralRule_10 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Irish.
class PluralRule_11 final : public PluralRuleOf<5> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Arabic.
class PluralRule_12 final : public PluralRuleOf<6> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Maltese.
class PluralRule_13 final : public PluralRuleOf<4> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Icelandic, Macedonian.
class PluralRule_15 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Breton.
class PluralRule_16 final : public PluralRuleOf<5> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Zero, then other: Jivaro.
class PluralRule_17 final : public PluralRuleOf<2> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Welsh.
class PluralRule_18 final : public PluralRuleOf<6> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// Bosnian, Croatian, Serbian: the same choice as rule 7.
class PluralRule_19 final : public PluralRuleOf<3> {
public:
    int GetPluralFormIndex(int64_t number) const override;
};

/// A new rule of that number; null for a number that names none (14, or outside 0 to 19).
std::unique_ptr<IPluralRule> CreatePluralRule(int number);
/// A new rule for the culture: Brazilian Portuguese has its own, other cultures go by language. A language without a
/// rule of its own counts as English does.
std::unique_ptr<IPluralRule> CreatePluralRule(const Culture& culture);

} // namespace VORN::Tarnox
