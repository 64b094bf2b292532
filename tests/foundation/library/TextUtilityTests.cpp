/*
 * Checks the text helpers for dates, number formatting, cutting strings and enums, mostly at their
 * limits: rounding, overflow, odd spellings and unknown names. Most of the expected texts are
 * exact, so a change in padding or rounding shows up here.
 */
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/utilities/DateTimeUtils.h"
#include "foundation/utilities/EnumUtility.h"
#include "foundation/utilities/StringBuilderExtensions.h"
#include "foundation/utilities/StringUtility.h"
#include "foundation/utilities/ToStringObject.h"

#include <gmock/gmock.h>

namespace VORN {
namespace {

// The types of the arguments choose the Concat overload, which is why the calls below mix signed,
// unsigned and float literals.
template <class... Args>
std::string Concatenated(Args... args) {
    std::string text;
    return StringBuilderExtensions::Concat(text, args...);
}

TEST(DateTimeUtils, ReadsTimestampsAndFallsBackToTheEpoch) {
    // Dates may be written with colons and letters in lower case. The offset is taken off to reach
    // UTC, so 09:05 at +01:00 becomes 08:05. Second 60 rolls over into the next minute, and
    // fractions are rounded to seven digits, with half a unit of the last digit falling to 0 here.
    const std::pair<const char*, const char*> cases[] = {
        {"2021-03-07t09:05:01z", "2021:03:07T09:05:01.000000000Z"},
        {"2021:03:07T09:05:01.5+01:00", "2021:03:07T08:05:01.500000000Z"},
        {"2021-03-07T09:05:01-01:30", "2021:03:07T10:35:01.000000000Z"},
        {"2016-12-31T23:59:60Z", "2017:01:01T00:00:00.000000000Z"},
        {"2021-03-07T09:05:01.12345678Z", "2021:03:07T09:05:01.123456800Z"},
        {"2021-03-07T09:05:01.00000005Z", "2021:03:07T09:05:01.000000000Z"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTimeUtils::ToStringRFC3339(DateTimeUtils::TryParseRFC3339(text)), written);
    // These lack a zone or name an impossible day; the last one would fall before year 1 once its
    // offset is taken off.
    for (const char* bad : {"", "2021-03-07T09:05:01", "2021-02-30T00:00:00Z", "0001-01-01T00:00:00+01:00"})
        EXPECT_EQ(DateTimeUtils::TryParseRFC3339(bad), DateTime::UnixEpoch()) << bad;

    const DateTime quarterPast(2024, 1, 1, 10, 15);
    // 10:07 moves up to 10:15, while a time already on the quarter stays put.
    for (const DateTime time : {quarterPast.AddMinutes(-8), quarterPast})
        EXPECT_EQ(DateTimeExtensions::RoundUp(time, TimeSpan::FromMinutes(15)), quarterPast);
    // January 1, 2024 is a Monday, so the next Sunday is the 7th.
    EXPECT_EQ(DateTimeExtensions::GetNextWeekday(quarterPast, DayOfWeek::Sunday).Day(), 7);
}

TEST(StringBuilderExtensions, PadsRoundsAndCarries) {
    // The width counts digits without the sign.
    EXPECT_EQ(Concatenated(-5, 3u), "-005");
    // The magnitude of this value does not fit in a signed 64-bit integer, so simply negating it
    // would overflow.
    EXPECT_EQ(Concatenated(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(Concatenated(255u, 4u, ' ', 16u), "  FF");
    EXPECT_EQ(Concatenated(-2.5f, 0u), "-3");
    EXPECT_EQ(Concatenated(-0.25f, 2u), "-0.25");
    // The zero after the point must survive, and in the next case rounding carries into the whole
    // part.
    EXPECT_EQ(Concatenated(1.05f, 2u), "1.05");
    EXPECT_EQ(Concatenated(1.999f, 2u), "2.00");
}

TEST(StringUtility, CutsWithoutSplittingACharacter) {
    EXPECT_EQ(StringUtility::SafeSubString("hello", -2, 4), "he");
    // Start plus length would overflow an int, so the length has to be limited first.
    EXPECT_EQ(StringUtility::SafeSubString("hello", 3, INT_MAX), "lo");
    EXPECT_EQ(StringUtility::SafeSubString("a😀b", 0, 2), "a😀");
    EXPECT_EQ(StringUtility::SafeSubString("a😀b", 2, 2), "b");
    // A negative end counts back from the end of the text.
    EXPECT_EQ(StringUtility::Slice("hello", 1, -1), "ell");
    EXPECT_EQ(StringExtensions::WithoutNonBreakingSpaces("a\u00A0bÿc"), "a b c");

    ToStringObject description("Foo", true);
    description.AddMember("a", std::vector{1, 2});
    description.AddMember("b", "");
    EXPECT_EQ(description.ToString(), "[Foo (a=1,2, <color=red>b=</color>)]");
}

TEST(EnumUtility, WorksOnFlagsOnly) {
    // 5 is 1 + 4, the bits of Error and Info.
    EXPECT_THAT(EnumExtensions::ListEnumFlags(LogLevel{5}), testing::ElementsAre(LogLevel::Error, LogLevel::Info));
    EXPECT_EQ(EnumUtility::Parse("4", LogLevel::None), LogLevel::Info);
    // Names are case-sensitive, and a number must match one named value, so the combination 5
    // falls back.
    for (const char* unknown : {"info", "5"})
        EXPECT_EQ(EnumUtility::Parse(unknown, LogLevel::None), LogLevel::None);
    EXPECT_THROW(EnumUtility::GetEnumNames<DayOfWeek>(), Exception);
    EXPECT_TRUE(EnumExtensions::HasMatchingEnumFlags(LogLevel{5}, LogLevel{5}));
    // DayOfWeek is not a flags enum, so even equal values do not match.
    EXPECT_FALSE(EnumExtensions::HasMatchingEnumFlags(DayOfWeek::Monday, DayOfWeek::Monday));
}

} // namespace
} // namespace VORN
