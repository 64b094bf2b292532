/*
 * Picks the plural form count and the form-choosing function for a culture by walking one constant
 * table. Rows pair language codes with captureless lambdas or a plain function, so a rule is
 * handed out by value and keeps nothing from earlier calls. A culture that matches no row gets the
 * rule with one form for 1 and another for the rest.
 */
#include "ui/localization/PluralRule.h"

#include "core/Text.h"

#include <algorithm>

namespace VORN::Tarnox {
namespace {

using N = int64_t;

// Both bounds count: In(4, 2, 4) is true.
constexpr bool In(N n, N low, N high) {
    return n >= low && n <= high;
}
// The last two digits rule out 11: 21 and 101 pass, 11 and 111 do not.
constexpr bool EndsInOne(N n) {
    return n % 10 == 1 && n % 100 != 11;
}
// 22 and 104 pass; 12 and 112 fail although they end in 2.
constexpr bool EndsInFew(N n) {
    return In(n % 10, 2, 4) && !In(n % 100, 12, 14);
}

// Tens digits 1, 7 and 9 skip the last-digit forms: 21 gives 0, 22 gives 1 and 29 gives 2, but 71
// gives 4. The n > 0 test keeps zero, itself divisible by a million, out of form 3, which
// 1,000,000 gets.
int BretonForm(N n) {
    const N last = n % 10, tens = n % 100 / 10;
    if (tens != 1 && tens != 7 && tens != 9 && (In(last, 1, 4) || last == 9))
        return last == 1 ? 0 : last == 2 ? 1 : 2;
    return n > 0 && n % 1'000'000 == 0 ? 3 : 4;
}

struct Family {
    std::string_view languages; ///< Codes, separated by blanks.
    PluralRule rule;
};

constexpr PluralRule OneAndOther = {2, [](N n) { return n == 1 ? 0 : 1; }};

// Tests run top down, so exact numbers must come before remainders. In the Arabic row 2 gives 1,
// but 102 falls through to n % 100 < 3 and gives 3; 103 gives 2 and 111 gives 4. An index returned
// by a lambda must stay below the count beside it.
constexpr Family Families[] = {
    {"fa ja ko lo th tr zh", {1, [](N) { return 0; }}},
    {"fr ln pt-BR", {2, [](N n) { return n <= 1 ? 0 : 1; }}},
    {"lv ltg", {3, [](N n) { return n == 0         ? 0
                                    : EndsInOne(n) ? 1
                                                   : 2; }}},
    {"gd", {4, [](N n) { return n == 1 || n == 11   ? 0
                                : n == 2 || n == 12 ? 1
                                : In(n, 3, 19)      ? 2
                                                    : 3; }}},
    {"ro", {3, [](N n) { return n == 1                         ? 0
                                : n == 0 || In(n % 100, 1, 19) ? 1
                                                               : 2; }}},
    {"lt", {3, [](N n) { return EndsInOne(n)                         ? 0
                                : n % 10 == 0 || In(n % 100, 11, 19) ? 1
                                                                     : 2; }}},
    {"be ru uk bs hr sr", {3, [](N n) { return EndsInOne(n)   ? 0
                                               : EndsInFew(n) ? 1
                                                              : 2; }}},
    {"cs sk", {3, [](N n) { return n == 1        ? 0
                                   : In(n, 2, 4) ? 1
                                                 : 2; }}},
    {"pl", {3, [](N n) { return n == 1         ? 0
                                : EndsInFew(n) ? 1
                                               : 2; }}},
    {"sl wen", {4, [](N n) { return n % 100 == 1        ? 0
                                    : n % 100 == 2      ? 1
                                    : In(n % 100, 3, 4) ? 2
                                                        : 3; }}},
    {"ga", {5, [](N n) { return n == 1         ? 0
                                : n == 2       ? 1
                                : In(n, 3, 6)  ? 2
                                : In(n, 7, 10) ? 3
                                               : 4; }}},
    {"ar", {6, [](N n) { return n == 0         ? 5
                                : n == 1       ? 0
                                : n == 2       ? 1
                                : n % 100 < 3  ? 3
                                : n % 100 < 11 ? 2
                                               : 4; }}},
    {"mt", {4, [](N n) { return n == 1                         ? 0
                                : n == 0 || In(n % 100, 1, 10) ? 1
                                : In(n % 100, 11, 19)          ? 2
                                                               : 3; }}},
    {"is mk", {2, [](N n) { return EndsInOne(n) ? 0 : 1; }}},
    {"br", {5, &BretonForm}},
    {"jiv", {2, [](N n) { return n == 0 ? 0 : 1; }}},
    {"cy", {6, [](N n) { return n <= 3   ? static_cast<int>(n)
                                : n == 6 ? 4
                                         : 5; }}},
};

} // namespace

// The first matching row wins, and a code must match in full: "pt-BR" is found by culture name,
// while plain "pt" is in no row and ends at OneAndOther.
PluralRule CreatePluralRule(const Culture& culture) {
    for (const Family& family : Families) {
        for (const std::string& code : Split(family.languages, ' ')) {
            if (code == culture.Name() || code == culture.LanguageCode())
                return family.rule;
        }
    }
    return OneAndOther;
}

} // namespace VORN::Tarnox
