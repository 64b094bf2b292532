/*
 * Pins down the JSON reader and writer: which loose input is accepted, where a failure is located,
 * and how values are written so that they read back. Most cases pass through the static JsonApi
 * calls, whose success flag, error index and error snippet describe the latest read and so are
 * checked right after it. The later tests cover the containers, namely the getters' defaults, the
 * order of members after removals, and lookup in the string cache.
 */
#include "support/LogCapture.h"
#include "json/JsonApi.h"
#include "json/JsonSerializationException.h"
#include "json/mapping/JsonContext.h"
#include "json/text/JsonReader.h"
#include "json/text/StringCache.h"
#include "json/text/StringCacheCharTokenBuilder.h"

#include <gmock/gmock.h>

namespace VORN {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Rewrite(std::string_view json) {
    return JsonApi::SerializeDom(JsonApi::DeserializeDom(json));
}

// Joins the names in iteration order without a separator, so the tests that use it keep to
// one-letter names.
std::string Names(const JsonDict& dict) {
    std::string names;
    for (const JsonMember& member : dict) {
        names += member.Name;
    }
    return names;
}

TEST(JsonText, ReadsHandEditedText) {
    // A repeated name keeps its first place but takes the last value. Commas may be missing or
    // doubled, and text after the first complete value is ignored. An unknown escape loses both
    // the backslash and the character after it, so \x41 leaves "41". Hex of up to eight digits is
    // read as a signed 32-bit number, which turns 0xFFFFFFFF into -1, while nine digits give
    // 4294967296.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
        {R"({,"a" : 1,, "b":[,1 2,] "c":null,})", R"({"a":1,"b":[1,2],"c":null})"},
        {"\t[ {} [] ]\r\n trailing", "[{},[]]"},
        {"truex", "true"},
        {"12 abc", "12"},
        {R"("\x41 \u0041\/\b\t\"\\ \é")", R"("41 A/\b\t\"\\ ")"},
        {"[0x10,0xFFFFFFFF,0x100000000]", "[16,-1,4294967296]"},
        {"[-.5,1.5e3,1e3,1.,-0.25,007]", "[-0.5,1500,1000,1,-0.25,7]"},
        {"[9223372036854775807,-9223372036854775808]", "[9223372036854775807,-9223372036854775808]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewrite(text), expected) << text;
        EXPECT_TRUE(JsonApi::LastDecodeSuccessful()) << text;
    }
}

TEST(JsonText, KeepsTheKindOfANumber) {
    using enum JsonValue::Kind;
    // For hex the number of digits decides, not the value: 0x000000010 is also 16, but its nine
    // digits make it an Int64. Decimal integers are Int64 even when small, and a fraction of zero
    // still makes a Double.
    for (const auto [text, kind] :
         {std::pair{"0x10", Int32}, {"0x000000010", Int64}, {"10", Int64}, {"10.0", Double}}) {
        EXPECT_EQ(JsonApi::DeserializeDom(text).GetKind(), kind) << text;
    }
}

TEST(JsonText, FailsAtTheRightIndex) {
    // The index counts UTF-16 units: in the fourth case the bracket, the quote and é take one each
    // and the emoji two, which gives 5. A bad number is reported at its end, so 12abc fails at 5,
    // and the integer one above the 64-bit maximum fails at 19, its length. A leading point is
    // refused here, although -.5 is accepted inside a list.
    const std::pair<const char*, int> cases[] = {
        {"   ", 0},     {R"({"a":)", 5}, {R"({"a":[1, }]})", 8}, {R"(["é😀)", 5},   {"nul", 0},
        {".5", 0},      {"12abc", 5},    {R"("\u12)", 3},        {R"("\u004")", 3}, {"9223372036854775808", 19},
        {"1.0e999", 7}, {"[-]", 2},
    };
    for (const auto [text, index] : cases) {
        EXPECT_TRUE(JsonApi::DeserializeDom(text).IsNull()) << text;
        EXPECT_EQ(JsonApi::GetLastErrorIndex(), index) << text;
    }
    // Checked apart from the table, because here the success flag is what matters rather than an
    // index.
    JsonApi::DeserializeDom("");
    EXPECT_FALSE(JsonApi::LastDecodeSuccessful()) << "an empty text is no read";
}

TEST(JsonText, ReportsAFailure) {
    LogCapture log;
    JsonApi::DeserializeDom(R"({"a":)");
    JsonApi::DeserializeDom(R"("\u00g0")");
    // The first read logs one line and the second logs two, the hex complaint coming before the
    // general failure.
    EXPECT_THAT(log.Lines, ElementsAre(HasSubstr("Failed to parse Json at index 5 / 5 \n\"{\"a\":\" --> \"\" <-- \"\""),
                                       HasSubstr("Invalid Hex char g (103)"), HasSubstr("Failed to parse Json")));

    // The snippet is cut short: it holds 18 of the text's 31 characters.
    JsonApi::DeserializeDom("[1?3456789012345678901234567890");
    EXPECT_EQ(JsonApi::GetLastErrorSnippet(), "[1?345678901234567");
}

TEST(JsonText, LimitsNesting) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed and one level more is not. A million levels must end as a
    // failed read instead of exhausting the stack.
    EXPECT_TRUE(JsonReader(nested(JsonReader::MaximumDepth)).Read());
    EXPECT_FALSE(JsonReader(nested(JsonReader::MaximumDepth + 1)).Read());
    EXPECT_FALSE(JsonReader(nested(1'000'000)).Read());
}

TEST(JsonText, WritesOnlyAscii) {
    const JsonValue text = "é😀\v\x7f/";
    EXPECT_EQ(JsonApi::SerializeDom(text), R"("\u00e9\ud83d\ude00\u000b\u007f/")");
    EXPECT_EQ(JsonApi::DeserializeDom(JsonApi::SerializeDom(text)), text);
    // The space keeps the two halves from forming a pair, and each must survive reading and
    // writing unchanged.
    EXPECT_EQ(Rewrite(R"("\ud83d \ude00")"), R"("\ud83d \ude00")") << "lone surrogates";
    // Each broken sequence becomes one replacement character. \xe2 announces two more bytes, but
    // the z that follows is not swallowed.
    EXPECT_EQ(JsonApi::SerializeDom("a\xff\xe2z"), R"("a\ufffd\ufffdz")");
}

TEST(JsonText, WritesNumbersThatReadBack) {
    // Exponents are used below 0.0001 and from 1E+15 upwards, so the 15-digit integer is still
    // written in full. 0.1f is widened to double first, which exposes its float rounding, and 0.1
    // + 0.7 needs 17 digits to read back as the same double.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {1e15, "1E+15"},
        {0.1f, "0.10000000149011612"},
        {0.1 + 0.7, "0.79999999999999993"},
        {123456789012345, "123456789012345"},
    };
    for (const auto [number, text] : cases) {
        EXPECT_EQ(JsonApi::SerializeDom(number), text);
        EXPECT_EQ(JsonApi::DeserializeDom(text).ToDouble(), number);
    }
    EXPECT_THROW(JsonApi::SerializeDom(JsonList{std::nan("")}), JsonSerializationException);
    EXPECT_THROW(JsonApi::SerializeDom(HUGE_VAL), JsonSerializationException);
}

TEST(JsonText, IndentsOnRequest) {
    JsonContext context;
    context.RemoveWhitespace = false;
    // An empty object still gets a line break between its braces, whereas an empty list stays on
    // one line. BeautifyJson below puts a space after the colon and must pass over brackets and
    // escaped quotes inside strings.
    EXPECT_EQ(
        JsonApi::SerializeDom(JsonDict{{"b", JsonList{true, nullptr}}, {"c", JsonDict()}, {"d", JsonList()}}, &context),
        "{\n\t\"b\":[\n\t\ttrue,\n\t\tnull\n\t],\n\t\"c\":{\n\t},\n\t\"d\":[]\n}");
    EXPECT_EQ(JsonApi::BeautifyJson(R"({"k":["a\",{\\",2]})"), "{\n\t\"k\": [\n\t\t\"a\\\",{\\\\\",\n\t\t2\n\t]\n}");
}

TEST(JsonDict, GettersConvertOrGiveTheDefault) {
    JsonDict dict = JsonDict::Deserialize(R"({"n":2.5,"s":" 7 ","b":1,"big":3000000000,"null":null,"l":[null]})");
    // Numbers are truncated and numeric strings are parsed, spaces included. 3000000000 does not
    // fit an int, so GetInt gives the default while GetInt64 gives the value. A null counts as 0
    // for GetInt, not as the default, and GetBool does not accept the number 1.
    EXPECT_EQ(dict.GetInt("n", -1), 2);
    EXPECT_EQ(dict.GetInt("s", -1), 7);
    EXPECT_EQ(dict.GetInt("big", -1), -1);
    EXPECT_EQ(dict.GetInt64("big", -1), 3000000000);
    EXPECT_EQ(dict.GetInt("null", -1), 0);
    EXPECT_EQ(dict.GetFloat("l", -1), -1);
    EXPECT_FALSE(dict.GetBool("b", false));
    EXPECT_EQ(dict.GetString("n", "none"), "none");
    EXPECT_EQ(dict.GetString("null", "none"), "");
    // A null inside a list gives the default, unlike the null member above, which gave an empty
    // string. An index past the end throws instead of falling back.
    EXPECT_EQ(dict.GetList("l").GetString(0, "none"), "none");
    EXPECT_THROW(dict.GetList("l").GetInt(1), ArgumentException);

    // GetDict leaves the object unchanged when the name is missing. GetOrCreateDict adds the
    // member once and then returns the same one, and an existing null is not replaced but makes
    // GetOrCreateList throw.
    EXPECT_TRUE(dict.GetDict("new").empty());
    EXPECT_FALSE(dict.Contains("new"));
    EXPECT_EQ(&dict.GetOrCreateDict("new"), &dict.GetOrCreateDict("new"));
    EXPECT_THROW(dict.GetOrCreateList("null"), ArgumentException);

    EXPECT_TRUE(JsonDict::Deserialize("[1,2]").empty());
    EXPECT_FALSE(JsonList::ParseString("{}"));
}

TEST(JsonDict, NewNamesTakeFreedPlacesLastFreedFirst) {
    JsonDict dict{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    dict.Remove("b");
    dict.Remove("d");
    dict.Remove("a");
    // The places of b, d and a were freed in that order, so X takes a's, then Y takes d's and Z
    // takes b's. With no free place left, W goes to the end, which gives XZcYeW.
    dict["X"] = 1;
    EXPECT_EQ(Names(dict), "Xce");
    dict["Y"] = 1;
    dict["Z"] = 1;
    dict["W"] = 1;
    EXPECT_EQ(Names(dict), "XZcYeW");
}

TEST(JsonDict, LargeObjectsFindEveryMember) {
    JsonDict dict;
    for (int i = 0; i < 300; ++i) {
        dict[std::to_string(i)] = i;
    }
    for (int i = 0; i < 300; i += 3) {
        dict.Remove(std::to_string(i));
    }
    dict["0"] = 0;
    // Removed multiples of three must stay missing, 0 must be found again after being added back,
    // and the copy read from text must answer exactly as the edited one does.
    for (const JsonDict& each : {dict, JsonDict::Deserialize(dict.Serialize())}) {
        for (int i = 0; i < 300; ++i) {
            EXPECT_EQ(each.GetInt(std::to_string(i), -1), i % 3 != 0 || i == 0 ? i : -1);
        }
    }
}

TEST(StringCache, FindsWholeTextsOnly) {
    StringCache cache;
    cache.Add("AbcdefghijKlmnopqrstUvwxy");
    EXPECT_THAT(cache.GetValue("AbcdefghijKlmnopqrstUvwxy"),
                testing::Pointee(testing::Eq("AbcdefghijKlmnopqrstUvwxy")));
    // These twenty characters are the start of the stored text, yet a beginning alone must not
    // count as a match.
    EXPECT_FALSE(cache.GetValue("AbcdefghijKlmnopqrst"));

    StringCacheCharTokenBuilder builder;
    for (const char c : std::string_view("Abcdefghij")) {
        // AddKey reports true on the tenth character, when the key is complete. That key then
        // finds an entry in the cache although the stored text is longer.
        EXPECT_EQ(builder.AddKey(c), c == 'j');
    }
    EXPECT_TRUE(cache.Get(builder.GetKey()));
}

} // namespace
} // namespace VORN
