/*
 * Turns a rule number or a culture into a newly made plural rule object. The culture overload
 * searches a table for the language and hands the rule number it finds to the numbered overload,
 * whose switch makes the matching class. Form counts come from the template argument of the base
 * class, while the index methods work on the number with a few shared digit helpers. An index must
 * stay below the form count of its class, so the two have to change together.
 */
#include "ui/localization/IPluralRule.h"
#include "ui/localization/PluralRuleOf.h"

#include "core/Text.h"

namespace VORN::Tarnox {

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

namespace {

using N = int64_t;

// The range includes both ends, so In(19, 3, 19) holds.
constexpr bool In(N n, N low, N high) {
    return n >= low && n <= high;
}
// 1, 21 and 101 pass; 11 and 111 are kept out by their last two digits.
constexpr bool EndsInOne(N n) {
    return n % 10 == 1 && n % 100 != 11;
}
// 3, 24 and 102 pass; 13 and 113 do not, since their last two digits lie in 12 to 14.
constexpr bool EndsInFew(N n) {
    return In(n % 10, 2, 4) && !In(n % 100, 12, 14);
}

struct Family {
    std::string_view languages; ///< Culture names or language codes, separated by blanks.
    // Goes to CreatePluralRule(int), so it needs a case in that switch; without one the culture
    // overload would return null.
    int rule;
};

// Rule 1 has no row because it is the fallback. "pt-BR" stands as a full culture name, so plain
// "pt" does not match it and gets rule 1.
constexpr Family Families[] = {
    {"pt-BR", 2},     {"fa ja ko lo th tr zh", 0},
    {"fr ln", 2},     {"lv ltg", 3},
    {"gd", 4},        {"ro", 5},
    {"lt", 6},        {"be ru uk", 7},
    {"cs sk", 8},     {"pl", 9},
    {"sl wen", 10},   {"ga", 11},
    {"ar", 12},       {"mt", 13},
    {"is mk", 15},    {"br", 16},
    {"jiv", 17},      {"cy", 18},
    {"bs hr sr", 19},
};

} // namespace

int PluralRule_0::GetPluralFormIndex(N) const {
    return 0;
}
int PluralRule_1::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : 1;
}
int PluralRule_2::GetPluralFormIndex(N n) const {
    return n <= 1 ? 0 : 1;
}
// Zero has a form to itself: 0 gives 0, 21 gives 1, and 10 and 11 give 2.
int PluralRule_3::GetPluralFormIndex(N n) const {
    return n == 0 ? 0 : EndsInOne(n) ? 1 : 2;
}
// Whole numbers count here, not endings: 11 gives 0 and 12 gives 1 before the range is tried, 13
// gives 2, and 0 and 21 give 3.
int PluralRule_4::GetPluralFormIndex(N n) const {
    return n == 1 || n == 11 ? 0 : n == 2 || n == 12 ? 1 : In(n, 3, 19) ? 2 : 3;
}
// After 1 and 0 the last two digits decide: 101 and 119 give 1, while 100 and 120 give 2.
int PluralRule_5::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : n == 0 || In(n % 100, 1, 19) ? 1 : 2;
}
// 21 gives 0 and 22 gives 2; 10 and 20 reach 1 by their last digit, 11 to 19 by the range.
int PluralRule_6::GetPluralFormIndex(N n) const {
    return EndsInOne(n) ? 0 : n % 10 == 0 || In(n % 100, 11, 19) ? 1 : 2;
}
// 21 gives 0, 22 gives 1, and 11, 12 and 25 give 2.
int PluralRule_7::GetPluralFormIndex(N n) const {
    return EndsInOne(n) ? 0 : EndsInFew(n) ? 1 : 2;
}
// Compares the whole number, so 2 gives 1 but 22 gives 2.
int PluralRule_8::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : In(n, 2, 4) ? 1 : 2;
}
// Only 1 itself gives 0, which is the difference from rule 7: 21 gives 2 here, while 22 gives 1 in
// both.
int PluralRule_9::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : EndsInFew(n) ? 1 : 2;
}
// 101 gives 0, 102 gives 1 and 104 gives 2; 0, 5 and 100 give 3.
int PluralRule_10::GetPluralFormIndex(N n) const {
    return n % 100 == 1 ? 0 : n % 100 == 2 ? 1 : In(n % 100, 3, 4) ? 2 : 3;
}
// Zero matches none of the tests and gives 4, as 11 and above do.
int PluralRule_11::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : n == 2 ? 1 : In(n, 3, 6) ? 2 : In(n, 7, 10) ? 3 : 4;
}
// The order matters: 0, 1 and 2 are answered first, so n % 100 < 3 is left with numbers such as
// 100, 102 and 201, which give 3. 103 and 110 give 2, and 11 and 111 give 4.
int PluralRule_12::GetPluralFormIndex(N n) const {
    return n == 0 ? 5 : n == 1 ? 0 : n == 2 ? 1 : n % 100 < 3 ? 3 : n % 100 < 11 ? 2 : 4;
}
// 101 gives 1, not 0, because only 1 itself is form 0; 111 gives 2, and 20 and 100 give 3.
int PluralRule_13::GetPluralFormIndex(N n) const {
    return n == 1 ? 0 : n == 0 || In(n % 100, 1, 10) ? 1 : In(n % 100, 11, 19) ? 2 : 3;
}
int PluralRule_15::GetPluralFormIndex(N n) const {
    return EndsInOne(n) ? 0 : 1;
}
int PluralRule_16::GetPluralFormIndex(N n) const {
    // tens is the tens digit alone: for 171 it is 71 / 10, so 7.
    const N last = n % 10, tens = n % 100 / 10;
    // A tens digit of 1, 7 or 9 shuts out these forms: 21 gives 0 and 29 gives 2, but 71 goes on
    // to the last line and gives 4.
    if (tens != 1 && tens != 7 && tens != 9 && (In(last, 1, 4) || last == 9))
        return last == 1 ? 0 : last == 2 ? 1 : 2;
    // Without n > 0, zero would pass the remainder test and share form 3 with 1,000,000.
    return n > 0 && n % 1'000'000 == 0 ? 3 : 4;
}
int PluralRule_17::GetPluralFormIndex(N n) const {
    return n == 0 ? 0 : 1;
}
// 0 to 3 are their own index, 6 gives 4, and 4, 5 and 7 give 5. A negative number would come back
// as a negative index.
int PluralRule_18::GetPluralFormIndex(N n) const {
    return n <= 3 ? static_cast<int>(n) : n == 6 ? 4 : 5;
}
// Any change to rule 7 changes this rule too.
int PluralRule_19::GetPluralFormIndex(N n) const {
    return PluralRule_7().GetPluralFormIndex(n);
}

std::unique_ptr<IPluralRule> CreatePluralRule(int number) {
    switch (number) {
    case 0: return std::make_unique<PluralRule_0>();
    case 1: return std::make_unique<PluralRule_1>();
    case 2: return std::make_unique<PluralRule_2>();
    case 3: return std::make_unique<PluralRule_3>();
    case 4: return std::make_unique<PluralRule_4>();
    case 5: return std::make_unique<PluralRule_5>();
    case 6: return std::make_unique<PluralRule_6>();
    case 7: return std::make_unique<PluralRule_7>();
    case 8: return std::make_unique<PluralRule_8>();
    case 9: return std::make_unique<PluralRule_9>();
    case 10: return std::make_unique<PluralRule_10>();
    case 11: return std::make_unique<PluralRule_11>();
    case 12: return std::make_unique<PluralRule_12>();
    case 13: return std::make_unique<PluralRule_13>();
    case 15: return std::make_unique<PluralRule_15>();
    case 16: return std::make_unique<PluralRule_16>();
    case 17: return std::make_unique<PluralRule_17>();
    case 18: return std::make_unique<PluralRule_18>();
    case 19: return std::make_unique<PluralRule_19>();
    default: return nullptr;
    }
}

// Rows are tried in order, each code against both the culture's name and its language code, and
// the first hit ends the search.
std::unique_ptr<IPluralRule> CreatePluralRule(const Culture& culture) {
    for (const Family& family : Families) {
        for (const std::string& code : Split(family.languages, ' ')) {
            if (code == culture.Name() || code == culture.LanguageCode())
                return CreatePluralRule(family.rule);
        }
    }
    return std::make_unique<PluralRule_1>();
}

} // namespace VORN::Tarnox
