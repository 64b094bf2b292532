/*
 * Checks the collection helpers: the intrusive linked list, the list functions, the dictionary
 * stored as two parallel lists and the type-keyed Context, along with two small helpers for
 * toggles and switch statements. The tests need no engine and share no state; most of them walk
 * one object through a series of calls, so later expectations depend on the earlier steps.
 */
#include "foundation/collections/Context.h"
#include "foundation/collections/Dictionaries.h"
#include "foundation/collections/DoubleLinkedList.h"
#include "foundation/collections/ILink.h"
#include "foundation/collections/ListExtensions.h"
#include "foundation/common/NumericToggle.h"
#include "foundation/common/SwitchDefaultException.h"
#include "json/JsonApi.h"

#include <gmock/gmock.h>

namespace VORN {
namespace {

using testing::ElementsAre;

// The list keeps pointers to these objects and hands the same pointers back, so a link must
// outlive its stay in a list. The empty braces in Link a{{}, 'a'} initialise the ILink base.
struct Link : ILink<Link> {
    char Name = 0;
};

std::string Names(const DoubleLinkedList<Link>& list) {
    std::string names;
    for (const Link& link : list) {
        names += link.Name;
    }
    return names;
}

TEST(DoubleLinkedList, AppendPutsTheOtherListInFront) {
    Link a{{}, 'a'}, b{{}, 'b'}, c{{}, 'c'}, d{{}, 'd'};
    DoubleLinkedList<Link> list, other;
    list.AddLast(&d);
    list.AddFirst(&c);
    other.AddLast(&a);
    other.AddLast(&b);
    list.Append(other);
    EXPECT_EQ(Names(list), "abcd");
    EXPECT_EQ(other.Count(), 0);

    // Append moved b into list, so other may not take it while it is still linked there.
    EXPECT_THROW(other.AddLast(&b), InvalidOperationException);
    list.Remove(&b);
    EXPECT_THROW(list.Remove(&b), InvalidOperationException);
    EXPECT_THROW(other.RemoveFirst(), InvalidOperationException);
    EXPECT_EQ(list.RemoveLast(), &d);
    EXPECT_EQ(Names(list), "ac");
    EXPECT_FALSE(list.Contains(&b));
}

TEST(DoubleLinkedList, KeepsItsLinksSoundAgainstLooseLinksAndNestedWalks) {
    Link a{{}, 'a'}, b{{}, 'b'}, stranger{{}, 's'};
    DoubleLinkedList<Link> list;
    list.AddLast(&a);
    // Both refusals must leave the list as it was, which the first link and the count confirm
    // below.
    EXPECT_THROW(list.AddLast(&a), InvalidOperationException) << "its only link is loose too";
    EXPECT_THROW(list.Remove(&stranger), InvalidOperationException) << "loose, and not this list's";
    EXPECT_EQ(list.PeekFirst(), &a);
    EXPECT_EQ(list.Count(), 1);

    list.AddLast(&b);
    std::string pairs;
    for (const Link& outer : list) {
        for (const Link& inner : list) {
            pairs += {outer.Name, inner.Name, ' '};
        }
    }
    EXPECT_EQ(pairs, "aa ab ba bb ") << "an inner walk does not restart the outer one";
}

TEST(ListExtensions, SearchesSumsAndRemoves) {
    using namespace IListExtensions;
    using namespace ListExtensions;
    using Entry = std::pair<int, float>;
    const std::vector<Entry> entries{{INT32_MAX, 0.5f}, {2, 1}};
    EXPECT_EQ(FindOrDefault(entries, 2, &Entry::first), entries[1]);
    // A key that is not found gives a value-initialised entry, here {0, 0}.
    EXPECT_EQ(FindOrDefault(entries, 3, &Entry::first), Entry());
    // The integer sum wraps on overflow instead of throwing: 2147483647 + 2 becomes -2147483647.
    EXPECT_EQ(Sum(entries, &Entry::first), INT32_MIN + 1);
    EXPECT_EQ(Sum(entries, &Entry::second), 1.5f);

    std::vector list{1, 2, 3, 4};
    // The last element fills the gap, so removing 2 from 1, 2, 3, 4 leaves 1, 4, 3.
    EXPECT_TRUE(RemoveUnordered(list, 2));
    EXPECT_THAT(list, ElementsAre(1, 4, 3));
    // Three elements are left, so index 3 is just past the end.
    EXPECT_THROW(RemoveUnorderedAt(list, 3), ArgumentException);
    EXPECT_EQ(ElementAtOrDefault(list, -1, 9), 9);
    Shuffle(list);
    // The comparison returns a signed number, not a bool; b - a sorts in descending order whatever
    // order Shuffle left.
    Sort(list, [](int a, int b) { return b - a; });
    EXPECT_THAT(list, ElementsAre(4, 3, 1));
}

TEST(SerializableDictionary, LoadsFromParallelLists) {
    using Map = SerializableDictionary<std::string, int>;
    const auto map = JsonApi::Deserialize<Map>(R"({"_keys":["a","b"],"_values":[1,2]})");
    EXPECT_EQ(map->Entries.at("b"), 2);
    map->Entries.erase("a");
    // Rebuilds _keys and _values from Entries, so the erased "a" is gone from both lists.
    map->OnBeforeSerialize();
    EXPECT_EQ(JsonApi::Serialize(map), R"({"_keys":["b"],"_values":[2]})");
    EXPECT_THAT([] { JsonApi::Deserialize<Map>(R"({"_keys":["a","b","c"],"_values":[1,2]})"); },
                testing::ThrowsMessage<Exception>(testing::StartsWith("There are 3 keys and 2 values")));
}

TEST(Context, ANullEntryIsAnEntry) {
    struct Base {};
    struct Derived : Base {};
    Context<Base> context;
    EXPECT_FALSE(context.GetOrDefault<Derived>());
    // The GetOrDefault call above has stored a null entry for Derived. GetOrCreate finds that
    // entry and returns it without calling the factory, until Clear drops it.
    EXPECT_FALSE(context.GetOrCreate<Derived>(New<Derived>));
    context.Clear();
    const auto made = context.GetOrCreate<Derived>(New<Derived>);
    EXPECT_EQ(context.Get<Derived>(), made);
    // Entries are found by their exact type, so the Derived one does not answer for Base.
    EXPECT_FALSE(context.Get<Base>());
}

TEST(NumericToggle, ShowsItsNoteAtTheOriginalValue) {
    NumericIntToggle toggle(3, true, "tuned");
    toggle.SetValue(4);
    EXPECT_FALSE(toggle.ShowInspectorMessage);
    // The original value is the 3 given to the constructor. SetValue(4) hides the note, and being
    // back at 3 shows it again.
    toggle.Reset();
    toggle.OnChanged();
    EXPECT_TRUE(toggle.ShowInspectorMessage);
}

TEST(SwitchDefaultException, NamesTheValue) {
    EXPECT_THAT([] { SwitchDefaultException::Throw(7); },
                testing::ThrowsMessage<SwitchDefaultException>("Add case for '7'."));
}

} // namespace
} // namespace VORN
