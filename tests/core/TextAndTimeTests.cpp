/*
 * Checks dates, formatting, cultures, text helpers, digests, gzip and identifiers against literal
 * results, chiefly at the edges of what they accept. Parsers are expected to answer bad input with
 * an empty result, while Format throws a FormatException. The first test sets the process's TZ
 * variable and leaves it at UTC0 for whatever runs after it.
 */
#include "core/Culture.h"
#include "core/DateTime.h"
#include "core/Digest.h"
#include "core/Format.h"
#include "core/Guid.h"
#include "core/Text.h"
#include "core/TimeSpan.h"

#include <ctime>
#include <gmock/gmock.h>

namespace VORN {
namespace {

using testing::ElementsAre;

TEST(DateTimes, KeepTheirInstantAndTheirLimitsInEveryZone) {
    const DateTime instant(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    // POSIX zone strings give the hours to add to local time to reach UTC, so AAA-2 is two hours
    // ahead (03:04:05 becomes 05:04:05) and AAA5 is five behind, on the day before.
    const std::pair<const char*, const char*> zones[] = {
        {"AAA-2", "01/02/2024 05:04:05"}, {"AAA5", "01/01/2024 22:04:05"}, {"UTC0", "01/02/2024 03:04:05"}};
    for (const auto& [zone, wallClock] : zones) {
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again; without it a conversion might still use the zone of
        // the round before.
        tzset();
        const DateTime local = instant.ToLocalTime();
        EXPECT_EQ(local.ToString(), wallClock);
        EXPECT_EQ(local.ToIso8601(), "2024-01-02T03:04:05Z");
        EXPECT_EQ(local.ToUnixSeconds(), 1704164645);
        // An offset could carry one limit or the other out of the range of dates, so the
        // conversion has to stop at the limit.
        for (const DateTime limit : {DateTime::MinValue(), DateTime::MaxValue()})
            EXPECT_EQ(DateTime::TryParse(limit.ToIso8601())->ToLocalTime(), limit) << zone;
    }
}

TEST(DateTimes, ParseAndFollowTheCalendar) {
    EXPECT_EQ(DateTime::TryParse("2024-01-02T03:04:05.5+01:30")->ToIso8601(), "2024-01-02T01:34:05.5Z");
    EXPECT_EQ(DateTime::TryParse("2024-01-02")->Kind(), DateTimeKind::Unspecified);
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-02T25:00Z", "2024-01-02T03:04:05Zx", "24-1-2"})
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;

    // ISO weeks start on Monday and belong to the year that holds their Thursday: 31 December 2018
    // shares its week with Thursday 3 January 2019, and Sunday 3 January 2021 ends the week of 28
    // December 2020.
    EXPECT_EQ(DateTime(2018, 12, 31).IsoWeek(), 1);
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2021, 1, 3).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::MaxValue(), DateTime::MaxValue());
    EXPECT_EQ((-TimeSpan(1, 2, 3, 4)).ToString(), "-1.02:03:04");
}

TEST(Formatting, WritesEachKindOfItem) {
    EXPECT_EQ(Format("{{{1}}} {0} {2} [{3,4}|{3,-4}]", true, "b", DayOfWeek::Monday, 7), "{b} True Monday [   7|7   ]");
    // D4 counts digits without the sign, a uint8_t is written as a number and not as a character,
    // and X shows a negative int in two's complement.
    EXPECT_EQ(Format("{0:D2} {0:00} {1:D4} {2:x2} {3:X}", 5, -42, uint8_t{10}, -1), "05 05 -0042 0a FFFFFFFF");
    // The double nearest to 2.675 lies just below it, so 2.68 needs rounding by decimal digits.
    // 1234.5 goes up, where half to even would give 1,234, and -0.01 loses its sign on becoming
    // zero.
    EXPECT_EQ(Format("{0:0.00} {1:0.##} {2:0.00} {3:n0} {4:0.0}", 2.675, 1.5f, 9.999, 1234.5, -0.01),
              "2.68 1.5 10.00 1,235 0.0");
    EXPECT_EQ(Format("{0} {1} {2} {3:0.000}", 0.1f, 0.00001, 100.0, 0.0049), "0.1 1E-05 100 0.005");
    EXPECT_EQ(Format(Culture("de"), "{0:N1}", 1234567.25), "1.234.567,3");
    EXPECT_EQ(Format(Culture("fr"), "{0:n0}", 12345), "12\u00A0345");
    for (const char* bad : {"{", "}", "{1}", "{a}", "{0:Q}", "{-1}"})
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
}

// Each culture writes numbers as its locale data says, inheriting what it leaves out from the cultures it stands
// for or descends from: its own pattern (Hindi groups by three, then by two), a parent named in the data (Spanish in
// Mexico writes as Latin America does, not as Spain), a bundle that stands for another (Chinese in Taiwan, Uzbek in
// Afghanistan), the root's separators.
TEST(Cultures, WriteNumbersAsTheirDataSays) {
    const std::pair<const char*, const char*> cases[] = {
        {"hi", "12,34,567.3"},    {"en-IN", "12,34,567.3"}, {"de-CH", "1’234’567.3"}, {"zh-TW", "1,234,567.3"},
        {"es", "1.234.567,3"},    {"pt-PT", "1 234 567,3"}, {"uz-AF", "1.234.567,3"}, {"ar", "1,234,567.3"},
        {"es-MX", "1,234,567.3"}, {"", "1,234,567.3"},
    };
    for (const auto& [name, written] : cases)
        EXPECT_EQ(Format(Culture(name), "{0:N1}", 1234567.25), written) << name;
}

TEST(Cultures, HaveCanonicalNamesAndParents) {
    EXPECT_EQ(Culture("pt_br").Name(), "pt-BR");
    EXPECT_EQ(Culture("pt-br").Parent().Name(), "pt");
    EXPECT_EQ(Culture("zh-hk").Parent().Name(), "zh-Hant");
    EXPECT_TRUE(Culture("pt").Parent().IsInvariant());
    EXPECT_EQ(Culture("tr").ToUpper("i"), "İ");
    EXPECT_FALSE(Culture::TryCreate("not a name"));
}

TEST(Texts, SplitParseAndEncode) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_TRUE(EqualsIgnoreCase("ÉCOLE", "école"));
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "+-1", "3000000000"})
        EXPECT_FALSE(TryParseInt(bad)) << bad;

    EXPECT_EQ(ToUtf16("é😀\xFF"), u"é😀\uFFFD");
    EXPECT_EQ(ToUtf8(u"é😀"), "é😀");
    EXPECT_EQ(PercentEncode("a b/é~"), "a%20b%2F%C3%A9~");
    EXPECT_EQ(PercentDecode("%C3%a9+%zz%"), "é+%zz%");
    // FB FF FE splits into the six-bit values 62, 63, 63 and 62, the two digits that differ in the
    // URL alphabet, so FromBase64 has to read both alphabets.
    for (const auto& [bytes, text] : {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
        EXPECT_EQ(FromBase64(ToBase64Url(bytes)), bytes);
    }
    EXPECT_FALSE(FromBase64("Z!=="));
}

TEST(Digests, MatchThePublishedValuesAndGzipRefusesDamage) {
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(ToHex(Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));

    const std::string plain(100'000, 'x');
    const std::string packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed), plain);
    // Gzip ends with a checksum and the unpacked length, so a missing last byte must be noticed
    // although the compressed data are complete.
    EXPECT_FALSE(Gunzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(Gunzip(packed, plain.size() - 1));

    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::TryParse("{" + ToUpper(guid.ToString()) + "}"), guid);
    EXPECT_FALSE(Guid::TryParse(guid.ToString() + "0"));
}

} // namespace
} // namespace VORN
