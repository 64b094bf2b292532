/*
 * Checks the random generator against a known sequence, and VornRandom against scripted raw
 * values. With the script, each test fixes both the result and the number of raw values drawn,
 * which matters because a saved generator is restored from its seed and draw count.
 */
#include "foundation/random/MTRandomGen.h"
#include "foundation/random/VornRandom.h"

#include <gmock/gmock.h>

#include <deque>

namespace VORN {
namespace {

using testing::ElementsAre;

/// Hands out given values, and throws when asked for more.
struct ScriptedGen : IRandomGen {
    std::deque<std::uint32_t> Values;

    std::uint32_t NextUint() override {
        const std::uint32_t value = Values.at(0);
        Values.pop_front();
        return value;
    }
};

struct ScriptedRandom : testing::Test {
    // Leftover values mean that a method drew fewer than expected, so both too many and too few
    // draws fail the test.
    void TearDown() override { EXPECT_TRUE(Gen->Values.empty()); }

    // Must be declared before Random, which is constructed from it.
    std::shared_ptr<ScriptedGen> Gen = std::make_shared<ScriptedGen>();
    VornRandom Random{Gen};
};

TEST(MTRandomGen, GivesTheKnownSequence) {
    // Seed 0 is replaced by 1337, so both runs give the same sequence.
    for (const std::uint32_t seed : {1337u, 0u}) {
        MTRandomGen gen(seed, 0);
        EXPECT_THAT((std::array{gen.NextUint(), gen.NextUint(), gen.NextUint()}),
                    ElementsAre(2147567593u, 4052455449u, 4190045083u));
        EXPECT_EQ(gen.Seed(), 1337u);
    }
}

TEST(MTRandomGen, ResumesFromSeedAndCount) {
    // The Mersenne Twister renews its state every 624 values. The counts stop on such a border and
    // beyond it, and the 700 further draws cross at least one more.
    for (const int drawn : {624, 1300, 10000}) {
        MTRandomGen original(123554, 0);
        for (int i = 0; i < drawn; ++i) {
            original.NextUint();
        }
        MTRandomGen resumed(original.Seed(), original.SeedIncrement());
        for (int i = 0; i < 700; ++i) {
            ASSERT_EQ(resumed.NextUint(), original.NextUint());
        }
        EXPECT_EQ(resumed.SeedIncrement(), drawn + 700);
    }
    EXPECT_ANY_THROW(MTRandomGen(1, -1));
}

TEST_F(ScriptedRandom, RangesDrawOnlyWhatTheyNeed) {
    // No values are scripted yet, so an empty or reversed range must return its lower bound
    // without drawing.
    EXPECT_EQ(Random.Range(7, 3), 7);
    EXPECT_EQ(Random.Range(2.f, 2.f), 2.f);
    // For a span of 2 the limit is 0xfffffffe, and 0xffffffff is thrown away to keep the odds
    // even. For a span of 3 the limit is 0xffffffff itself, which is a multiple of 3 and gives the
    // lower bound -1.
    Gen->Values = {9, 0xffffffff, 0xfffffffe, 0xffffffff};
    EXPECT_EQ(Random.Range(0, 1), 0);
    EXPECT_EQ(Random.Range(10, 12), 10) << "the first value is above the limit, the second on it";
    EXPECT_EQ(Random.Range(-1, 2), -1);
}

TEST_F(ScriptedRandom, UnitFloatReachesOne) {
    // 0x80000000 is exactly one half, and Bool needs more than that. 0x80000100 is the next value
    // that a float can tell apart.
    Gen->Values = {0xffffffff, 0x80000000, 0x80000100};
    EXPECT_EQ(Random.Value(), 1.f);
    EXPECT_FALSE(Random.Bool());
    EXPECT_TRUE(Random.Bool());
}

TEST_F(ScriptedRandom, ShufflesAndPicks) {
    std::vector list{1, 2, 3, 4};
    // Works from the back: swapping index 3 with 0, 2 with 1 and 1 with 0 gives 4231, 4321 and
    // 3421.
    Gen->Values = {0, 1, 0};
    Random.Shuffle(list);
    EXPECT_THAT(list, ElementsAre(3, 4, 2, 1));

    // Index 1 holds the 4 to avoid, so it is drawn again until index 2 gives 2.
    Gen->Values = {1, 1, 2};
    EXPECT_EQ(Random.RandomElementNoRepeats(list, 4), 2);
    EXPECT_ANY_THROW(Random.RandomElement(std::vector<int>()));
}

TEST_F(ScriptedRandom, PicksByWeight) {
    struct Entry {
        int Weight;
    };
    const std::vector<Entry> entries{{0}, {5}, {0}, {2}};
    // The weights add up to 7: draws 0 to 4 fall to the second entry, 5 and 6 to the fourth.
    Gen->Values = {0, 4, 5};
    EXPECT_EQ(Random.WeightedElement(entries), &entries[1]);
    EXPECT_EQ(Random.WeightedElement(entries), &entries[1]);
    EXPECT_EQ(Random.WeightedElement(entries), &entries[3]);

    EXPECT_EQ(Random.WeightedElement(std::vector<Entry>()), nullptr);
    // A lone entry is returned without a draw, even with weight 0, whereas several entries without
    // weight give null.
    EXPECT_EQ(Random.WeightedElement(std::vector{&entries[0]}), &entries[0]);
    EXPECT_EQ(Random.WeightedElement(std::vector{&entries[0], &entries[2]}), nullptr);
}

} // namespace
} // namespace VORN
