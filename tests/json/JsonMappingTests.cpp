#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/Reflect.h"
#include "support/LogCapture.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/JsonApi.h"
#include "json/JsonFileSerializer.h"
#include "json/JsonKey.h"
#include "json/JsonReferenceException.h"
#include "json/JsonReflectionException.h"
#include "json/JsonSerializationException.h"
#include "json/JsonSerializeKeyOnly.h"
#include "json/SerializeFile.h"
#include "json/SerializedAs.h"
#include "json/SerializedSizeLimit.h"
#include "json/SizeLimitException.h"
#include "json/mapping/DateTimeRfc3339Serializer.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/text/JsonParser.h"
#include "json/text/StringCache.h"

#include <gmock/gmock.h>

namespace VORN::JsonMappingTests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

enum class Size { Small, Big };
VORN_ENUM(Size, Small, Big);

struct Item {
    std::string ID;
    int Count = 1;
    Size Kind = Size::Small;
    std::vector<std::string> Tags;
    std::string Note;
};
VORN_REFLECT(Item) {
    FIELD(ID, JsonKey());
    FIELD(Count);
    FIELD(Kind, EnumAsString());
    FIELD(Tags);
    FIELD(Note, IgnoreIfDefault());
}

struct Sparse {
    int Number = 0;
    bool Flag = false;
    Size Named = Size::Small;
    Size Numbered = Size::Small;
    std::optional<int> Maybe;
    std::optional<std::vector<int>> List;
    std::optional<std::string> Text;
};
VORN_REFLECT(Sparse) {
    FIELD(Number, IgnoreIfDefault());
    FIELD(Flag, IgnoreIfDefault());
    FIELD(Named, IgnoreIfDefault(), EnumAsString());
    FIELD(Numbered, IgnoreIfDefault());
    FIELD(Maybe, IgnoreIfDefault());
    FIELD(List, IgnoreIfDefault());
    FIELD(Text, IgnoreIfDefault());
}

struct Animal {
    virtual ~Animal() = default;
    int Legs = 4;
    int Cached = 0;
    static inline int Population = 0;
    Ref<JsonContext> Job;
};
VORN_REFLECT(Animal) {
    FIELD(Legs, SerializedAs("legs"));
    FIELD(Cached, NotSerialized());
    FIELDS(Population, Job);
}

class Bird : public Animal {
    VORN_REFLECTED;
    bool _flies = true;
};
VORN_REFLECT(Bird, Animal) {
    FIELDS(_flies);
}

struct Limited {
    std::string Cut, Strict;
    OrderedMap<Size, Size> Named;
};
VORN_REFLECT(Limited) {
    FIELD(Cut, SerializedSizeLimit(4));
    FIELD(Strict, SerializedSizeLimit(4, true));
    FIELD(Named, EnumAsString());
}

struct Shop {
    Shared<Item> Featured;
    std::vector<Shared<Item>> Bundle;
    std::vector<Shared<Item>> Stock;
};
VORN_REFLECT(Shop) {
    FIELD(Featured, JsonSerializeKeyOnly());
    FIELD(Bundle, JsonSerializeKeyOnly());
    FIELD(Stock);
}

struct Ranked {
    int Level = 7;
    Size Tier = Size::Big;
};
VORN_REFLECT(Ranked) {
    FIELD(Level, JsonSerializeKeyOnly());
    FIELD(Tier, JsonSerializeKeyOnly());
}

struct Node {
    std::string Name;
    Shared<Node> Next;
    int Notified = 0;

    static inline int Notifications = 0;
    void OnAfterDeserialize() { Notified = ++Notifications; }
};
VORN_REFLECT(Node) {
    FIELDS(Name, Next);
}

struct Chapter {
    Shared<Item> Prize;
};
VORN_REFLECT(Chapter) {
    FIELD(Prize, SerializeFile("prize"));
}

struct Book {
    Shared<Item> Cover;
    Chapter First;
};
VORN_REFLECT(Book) {
    FIELD(Cover, JsonSerializeKeyOnly());
    FIELD(First, SerializeFile("first"));
}

/// Has no constructor that reading could run.
struct Pinned {
    explicit Pinned(int count) : Count(count), Spare(count) {}
    int Count;
    int Spare;
};
VORN_REFLECT(Pinned) {
    FIELDS(Count, Spare);
}

/// Another such record, which only reading its holder makes.
struct Tethered {
    explicit Tethered(int count) : Count(count), Spare(count) {}
    int Count;
    int Spare;
};
VORN_REFLECT(Tethered) {
    FIELDS(Count, Spare);
}

/// Holds such a record, and a list of them.
struct PinnedHolder {
    Shared<Tethered> Inner;
    std::vector<Shared<Tethered>> Others;
};
VORN_REFLECT(PinnedHolder) {
    FIELDS(Inner, Others);
}

/// Holds such a record by value, away from the zeros that reading starts it from.
struct PinnedByValue {
    Pinned Held{7};
};
VORN_REFLECT(PinnedByValue) {
    FIELDS(Held);
}

/// Reads a value that is not a record.
template <class T>
T Read(std::string_view json) {
    return *JsonApi::Deserialize<T>(json);
}

TEST(JsonMapping, WritesFieldsInOrderAndReadsLeniently) {
    EXPECT_EQ(JsonApi::Serialize(Item{"a", 3, Size::Big, {"x", "y"}}),
              R"({"ID":"a","Count":3,"Kind":"Big","Tags":["x","y"]})");

    const auto item =
        JsonApi::Deserialize<Item>(R"({"ID":"a",,"Count":null,"count":9,"Kind":"big","Tags":"x, y","Other":1})");
    EXPECT_EQ(JsonApi::Serialize(item), R"({"ID":"a","Count":1,"Kind":"Big","Tags":["x","y"]})");
}

TEST(JsonMapping, ARecordWithoutADefaultConstructorStartsZeroFilled) {
    const auto pinned = JsonApi::Deserialize<Pinned>(R"({"Count":4})");
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->Count, 4);
    EXPECT_EQ(pinned->Spare, 0);

    const auto holder = JsonApi::Deserialize<PinnedHolder>(R"({"Inner":{"Spare":2},"Others":[{"Count":5}]})");
    ASSERT_TRUE(holder && holder->Inner);
    EXPECT_EQ(holder->Inner->Count, 0);
    EXPECT_EQ(holder->Inner->Spare, 2);
    ASSERT_EQ(holder->Others.size(), 1u);
    ASSERT_TRUE(holder->Others[0]);
    EXPECT_EQ(holder->Others[0]->Count, 5);

    const auto byValue = JsonApi::Deserialize<PinnedByValue>(R"({"Held":{"Count":4}})");
    ASSERT_TRUE(byValue);
    EXPECT_EQ(byValue->Held.Count, 4);
    EXPECT_EQ(byValue->Held.Spare, 0);
    EXPECT_EQ(JsonApi::Deserialize<PinnedByValue>("{}")->Held.Spare, 7) << "a missing key keeps the default";
}

TEST(JsonMapping, ABrokenTextGivesNullOrDefaults) {
    EXPECT_FALSE(JsonApi::Deserialize<Item>("{"));
    EXPECT_FALSE(JsonApi::Deserialize<JsonDict>("x"));
    EXPECT_FALSE(JsonApi::Deserialize<std::vector<int>>("["));
    EXPECT_EQ(std::static_pointer_cast<Item>(JsonApi::Deserialize("{", TypeOf<Item>()))->Count, 1);
    EXPECT_EQ(JsonApi::Deserialize<JsonDict>(R"({"a":1})")->GetInt("a"), 1);
}

TEST(JsonMapping, ConvertsValues) {
    EXPECT_THAT(Read<std::vector<int>>(R"([2.5,3.5,"12",true,3000000000,"x",{}])"), ElementsAre(2, 4, 12, 1, 0, 0, 0));
    EXPECT_THAT(Read<std::vector<int>>(R"("1, 2,3")"), ElementsAre(1, 2, 3));
    EXPECT_THAT(Read<std::vector<int>>("7"), ElementsAre(7));
    EXPECT_THAT(Read<std::vector<std::string>>("[1.5,true,3]"), ElementsAre("1.5", "True", "3"));
    EXPECT_THAT(Read<std::vector<Size>>(R"(["BIG","1",2,"7x","Huge",1.0])"),
                ElementsAre(Size::Big, Size::Big, Size{2}, Size::Small, Size::Small, Size::Small));
    EXPECT_THAT((Read<OrderedMap<Size, int>>(R"({"1":5,"Huge":6,"small":7})")),
                ElementsAre(Pair(Size::Big, 5), Pair(Size::Small, 7)));
    EXPECT_EQ(JsonApi::Serialize(OrderedMap<Size, float>{{Size::Big, 0.5f}}), R"({"1":0.5})");

    const Guid guid = Guid::NewGuid();
    EXPECT_THAT(Read<std::vector<Guid>>(JsonApi::Serialize(std::vector{guid})), ElementsAre(guid));
}

TEST(JsonMapping, RefusesWhatDoesNotFit) {
    EXPECT_THAT([] { Read<Sparse>(R"({"Flag":1})"); },
                ThrowsMessage<FormatException>("Cannot translate value 1 to a bool"));
    EXPECT_THAT([] { Read<Limited>(R"({"Named":"x"})"); },
                ThrowsMessage<FormatException>("Cannot translate value x to a Dictionary"));
    EXPECT_THROW(Read<Node>(R"({"Next":[]})"), FormatException);
    EXPECT_THROW((Read<std::map<int, int>>(R"({"x":1})")), FormatException);
    EXPECT_THAT([] { JsonApi::Serialize(std::uint64_t{1}); },
                ThrowsMessage<JsonSerializationException>("ulongs are not supported."));

    struct Undescribed {};
    EXPECT_THROW(JsonApi::Serialize(Undescribed{}), JsonReflectionException);
}

TEST(JsonMapping, DatesKeepTheirInstantInAnyZone) {
    const DateTime instant(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    const std::string text = R"(["2024-01-02T03:04:05Z","2024-01-02T03:04:05.5Z","0001-01-01T00:00:00Z"])";
    for (const char* zone : {"UTC0", "EET-2", "EST5"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(JsonApi::Serialize(std::vector{instant, instant.AddSeconds(0.5).ToLocalTime(), DateTime()}), text);
        const auto dates = Read<std::vector<DateTime>>(text);
        EXPECT_EQ(dates[0].Kind(), DateTimeKind::Local);
        EXPECT_EQ(JsonApi::Serialize(dates), text);
    }

    LogCapture log;
    EXPECT_THAT(Read<std::vector<DateTime>>(R"(["2024-01-02"])"), ElementsAre(DateTime::MinValue()));
    EXPECT_EQ(log.Lines.size(), 3u);
    EXPECT_THROW(Read<std::vector<DateTime>>("[1]"), FormatException);
}

TEST(JsonMapping, LeavesOutDefaults) {
    EXPECT_EQ(JsonApi::Serialize(Sparse{.Text = ""}), R"({"Numbered":0})");
    EXPECT_EQ(JsonApi::Serialize(Sparse{1, true, Size::Big, Size::Big, 0, std::vector<int>(), "t"}),
              R"({"Number":1,"Flag":true,"Named":"Big","Numbered":1,"Maybe":0,"List":[],"Text":"t"})");
}

TEST(JsonMapping, WritesByDynamicTypeAndReadsByDeclaredType) {
    const Shared<Animal> bird = New<Bird>();
    EXPECT_EQ(JsonApi::Serialize(bird), R"({"legs":4,"_flies":true})");

    JsonContext context;
    const auto animal =
        JsonApi::Deserialize<Animal>(R"({"legs":2,"_flies":false,"Cached":1,"Population":9})", &context);
    EXPECT_EQ(JsonApi::Serialize(animal), R"({"legs":2})");
    EXPECT_EQ(animal->Cached, 0);
    EXPECT_EQ(animal->Job.Get(), &context);

    context.IncludeStatics = true;
    context.ShouldFilterField = [](const JsonFieldInfo& field) { return field.SerializedName == "legs"; };
    EXPECT_EQ(JsonApi::Serialize(animal, &context), R"({"Population":0})");
}

TEST(JsonMapping, LimitsTheSizeOfTexts) {
    LogCapture log;
    EXPECT_EQ(JsonApi::Serialize(Limited{"ébcdef", "ébcd", {{Size::Big, Size::Small}}}),
              R"({"Cut":"\u00e9bcd","Strict":"\u00e9bcd","Named":{"Big":"Small"}})");
    EXPECT_THAT(log.Lines, ElementsAre(HasSubstr("Json - Truncating field value due to limit (4)")));
    EXPECT_THAT([] { JsonApi::Serialize(Limited{.Strict = "abcdef"}); },
                ThrowsMessage<SizeLimitException>(HasSubstr("Size: 6\nLimit: 4")));
}

TEST(JsonMapping, PreparesNestedTypes) {
    JsonClassInfo::DiscardClassInfoCache();
    JsonApi::PrepareReflectionForSerialization({&TypeOf<Shop>(), &TypeOf<Node>()});
    EXPECT_TRUE(JsonClassInfo::IsClassInfoCached(TypeOf<Item>()));
    EXPECT_TRUE(JsonParser::CommonStrings().GetValue("Tags"));
}

TEST(JsonContext, BindsKeysWhenTheReadEnds) {
    const auto shop = JsonApi::Deserialize<Shop>(R"({"Featured":"b","Bundle":"a, b","Stock":[{"ID":"a"},{"ID":"b"}]})");
    EXPECT_EQ(shop->Featured, shop->Stock[1]);
    EXPECT_EQ(shop->Bundle, shop->Stock);
    EXPECT_THAT(JsonApi::Serialize(shop), testing::StartsWith(R"({"Featured":"b","Bundle":["a","b"],)"));

    shop->Stock.pop_back();
    EXPECT_THAT([&] { JsonApi::Serialize(shop); },
                ThrowsMessage<JsonReferenceException>("Json references object Item with key b which doesn't exist."));
    JsonContext tolerant;
    tolerant.TolerateBlindReferencesOnSerialize = true;
    EXPECT_THROW(Read<Shop>(JsonApi::Serialize(shop, &tolerant)), JsonReferenceException);
}

TEST(JsonContext, AByKeyValueFieldIsLeftAtZero) {
    // Bound newest first, whether the read ends or the job resolves what it can.
    const auto newestFirst = ElementsAre("Json: Unsupported data type in Settings: VORN.JsonMappingTests.Size",
                                         "Json: Unsupported data type in Settings: Int32");
    LogCapture log;
    const Ranked ranked = Read<Ranked>(R"({"Level":3,"Tier":"Big"})");
    EXPECT_EQ(ranked.Level, 0);
    EXPECT_EQ(ranked.Tier, Size::Small);
    EXPECT_THAT(std::exchange(log.Lines, {}), newestFirst);

    JsonContext context;
    context.BeginDeserialize();
    const auto partial = JsonApi::Deserialize<Ranked>(R"({"Level":3,"Tier":"Big"})", &context);
    context.ResolveKnownReferences();
    EXPECT_EQ(partial->Level, 0);
    EXPECT_THAT(std::exchange(log.Lines, {}), newestFirst);
    context.EndDeserialize();
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST(JsonContext, RefusesTwoRecordsWithOneKey) {
    JsonContext context;
    JsonContext earlier = context.Duplicate();
    JsonApi::Deserialize<Item>(R"({"ID":"b"})", &context);
    JsonApi::Deserialize<Item>(R"({"ID":"b"})", &earlier);
    EXPECT_THAT([&] { JsonApi::Deserialize<Item>(R"({"ID":"b"})", &context); },
                ThrowsMessage<JsonReferenceException>(
                    "JsonObjectStore already contains the VORN.JsonMappingTests.Item with key b"));
    EXPECT_EQ(Read<std::vector<Item>>("[{},{}]").size(), 2u) << "records without a key are not filed";
}

TEST(JsonContext, ResolvesReferencesFromSeveralSources) {
    JsonContext context;
    context.BeginDeserialize();
    const auto shop = JsonApi::Deserialize<Shop>(R"({"Featured":"x","Bundle":"x, y","Stock":[{"ID":"x"}]})", &context);
    EXPECT_THAT(context.CollectUnknownReferences(), ElementsAre(Pair(&TypeOf<Item>(), ElementsAre("y"))));
    context.ResolveKnownReferences();
    EXPECT_TRUE(shop->Featured);
    EXPECT_TRUE(shop->Bundle.empty());

    JsonApi::Deserialize<Item>(R"({"ID":"y"})", &context);
    context.EndDeserialize();
    EXPECT_EQ(shop->Bundle.at(1)->ID, "y");
}

TEST(JsonContext, NotifiesInnerRecordsFirstEvenWhenAMapMovedThem) {
    JsonDict json;
    for (int i = 0; i < 40; ++i) {
        json[std::to_string(i)] = JsonDict{{"Next", JsonDict()}};
    }
    const auto nodes = JsonApi::ReflectionDeserializeDom<OrderedMap<int, Node>>(json);
    ASSERT_EQ(nodes->size(), 40u);
    for (const auto& [key, node] : *nodes) {
        EXPECT_EQ(node.Notified, node.Next->Notified + 1);
    }
}

TEST(JsonContext, GuardsItsBatches) {
    EXPECT_THROW(JsonContext().EndSerialize(), JsonSerializationException);
    JsonContext reading;
    reading.BeginDeserialize();
    EXPECT_THROW(reading.Serialize(Item()), JsonSerializationException);

    const auto loop = New<Node>();
    loop->Next = loop;
    EXPECT_THAT([&] { JsonApi::Serialize(loop); },
                ThrowsMessage<JsonSerializationException>("Nesting depth must be less than 100"));
    loop->Next = nullptr;
}

TEST(JsonCustomSerializer, TakesOverExactTypes) {
    struct BirdSerializer : JsonCustomSerializer {
        JsonDict Serialize(const void*, JsonContext&) override { return {{"tweet", true}}; }
    };
    JsonContext context;
    context.CustomSerializers.AddSerializer<Bird>(std::make_shared<BirdSerializer>());
    context.CustomSerializers.AddSerializer<DateTime>(std::make_shared<DateTimeRfc3339Serializer>());

    EXPECT_EQ(JsonApi::Serialize(std::vector<Shared<Animal>>{New<Bird>(), New<Animal>()}, &context),
              R"([{"tweet":true},{"legs":4}])");
    const std::vector dates{DateTime(2021, 3, 7, 9, 5, 1, DateTimeKind::Utc)};
    EXPECT_EQ(*context.Deserialize<std::vector<DateTime>>(context.Serialize(dates)), dates);
    EXPECT_EQ(*context.Deserialize<DateTime>(JsonDict{{"rfc3339", "never"}}), DateTime::UnixEpoch());
    EXPECT_THROW(context.Deserialize<Bird>(JsonDict()), InvalidOperationException);
}

TEST(JsonFileSerializer, SplitsARecordIntoFiles) {
    OrderedMap<std::string, std::string> files;
    const JsonFileSerializer serializer(
        [&](const std::string& name) { return files.contains(name) ? std::optional(files[name]) : std::nullopt; },
        [&](const std::string& name, const std::string& text) { files[name] = text; });
    const auto read = [&] {
        return std::static_pointer_cast<Book>(serializer.DeserializeFromMultipleFiles(TypeOf<Book>(), "book"));
    };

    const auto prize = New<Item>("gold", 7);
    const Book book{prize, {prize}};
    serializer.SerializeToMultipleFiles(TypeOf<Book>(), &book, "book");
    EXPECT_THAT(
        files, ElementsAre(Pair("book", R"({"Cover":"gold"})"), Pair("first", "{}"), Pair("prize", HasSubstr("gold"))));
    const auto loaded = read();
    EXPECT_EQ(loaded->First.Prize->Count, 7);
    EXPECT_EQ(loaded->Cover, loaded->First.Prize);

    files.clear();
    EXPECT_EQ(read()->First.Prize->Count, 1);
    EXPECT_THROW(JsonApi::Serialize(book), JsonSerializationException);
}

} // namespace VORN::JsonMappingTests
