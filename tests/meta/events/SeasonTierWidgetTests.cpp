/*
 * Exercises a season row's reward slot and the receiver that applies a reward skin's state entry,
 * on live objects inside a launched game. Each test places its own copy of the slot, drives it
 * through SetData or ApplyStateColorData, then compares what the widget or receiver reports with
 * the scene tree or the spawn pool. The game must have reached its main menu before a slot is
 * placed, which the fixture's constructor ensures.
 */
#include "engine/assets/Assets.h"
#include "foundation/pooling/PoolManager.h"
#include "foundation/pooling/SpawnPool.h"
#include "game_support/GameTest.h"
#include "meta/events/season/SkinnedRewardWidgetColorReceiver.h"
#include "meta/events/season/screens/SeasonRewardItemWidget.h"
#include "packer/Yaml.h"
#include "records/economy/RewardItemData.h"
#include "ui/schemas/SkinRewardColorData.h"

namespace VORN::Tarnox {
namespace {

/// A season row's reward slot, among the game's image systems, which its reward containers need.
class SeasonRewardItems : public GameTest {
protected:
    SeasonRewardItems() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    /// A live copy of the shipped slot, with `widget` settings added to its own.
    static Ref<SceneObject> Place(const std::string& widget = {}) {
        // The counter outlives a single test, so ids never repeat within a run: the first call
        // registers season_reward_item_test_1, the next season_reward_item_test_2.
        static int count = 0;
        const std::string id = "season_reward_item_test_" + std::to_string(++count);
        // The settings are appended as further top-level YAML keys, and the template has to be
        // added under this id before Load asks for it.
        Assets::Add(id + ".template.yaml", ParseYaml("template: season_reward_item\n" + widget, id + ".template.yaml"));
        return Instantiate(Assets::Load<SceneObject>(id));
    }

    void Frames(int count) { Game->Frames(count); }

    /// The decorations placed under the row's sparkle parent, active or not.
    static std::vector<Ref<Transform>> Decorations(const SceneObject& item) {
        // Only direct children of "Sparkles" count, so a decoration with nested parts is still one
        // entry; the null check covers a transform without a parent.
        std::vector<Ref<Transform>> found;
        for (const Ref<Transform>& part : item.GetComponentsInChildren<Transform>(true))
            if (part->Parent() && part->Parent()->Owner().Name() == "Sparkles")
                found.push_back(part);
        return found;
    }
};

TEST_F(SeasonRewardItems, ASpecialTiersDecorationsComeFromTheWidgetsPoolAndGoBackToItWhenClaimed) {
    const Ref<SceneObject> item =
        Place("SeasonRewardItemWidget: {useSpawnPool: true, spawnPoolName: season_reward_sparkles}");
    const Ref<SeasonRewardItemWidget> widget = item->GetComponent<SeasonRewardItemWidget>();
    const RewardItemData coins(RewardType::Currency, "Coins", 250);

    // The first flag marks the reward as claimed, the second the tier as special.
    widget->SetData(coins, false, true, nullptr, nullptr);
    const Ref<SpawnPool> pool = PoolManager::Pools.TryGetValue("season_reward_sparkles");
    ASSERT_TRUE(pool);
    ASSERT_EQ(Decorations(*item).size(), 1u);
    // Held across the claim so that the later checks can tell this very object from a fresh copy.
    const Ref<Transform> sparkle = Decorations(*item).front();
    EXPECT_TRUE(pool->IsSpawned(sparkle.Get()));
    EXPECT_TRUE(sparkle->Owner().ActiveSelf());

    // Claimed: the sparkle goes back to the pool rather than being destroyed, and the next special tier reuses it.
    widget->SetData(coins, true, false, nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(widget->SpecialVisualCount(), 0);
    ASSERT_TRUE(sparkle);
    EXPECT_FALSE(pool->IsSpawned(sparkle.Get()));
    widget->SetData(coins, false, true, nullptr, nullptr);
    ASSERT_EQ(Decorations(*item).size(), 1u);
    EXPECT_EQ(Decorations(*item).front(), sparkle);
}

TEST_F(SeasonRewardItems, WithoutAPoolEachSpecialTierMakesItsDecorationsOnceAndClaimingRemovesThem) {
    const Ref<SceneObject> item = Place();
    const Ref<SeasonRewardItemWidget> widget = item->GetComponent<SeasonRewardItemWidget>();
    const RewardItemData coins(RewardType::Currency, "Coins", 250);

    widget->SetData(coins, false, true, nullptr, nullptr);
    // Repeating the same state must not stack decorations: the count stays 1, not 2.
    widget->SetData(coins, false, true, nullptr, nullptr);
    EXPECT_EQ(widget->SpecialVisualCount(), 1) << "placed once";
    widget->SetData(coins, true, false, nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(widget->SpecialVisualCount(), 0);
    // The widget's count alone would not reveal a decoration it had dropped but left in the scene.
    EXPECT_TRUE(Decorations(*item).empty());
}

TEST_F(SeasonRewardItems, ARewardSkinTakesTheEntryOfItsStateAndKeepsItsLookForAStateLeftOut) {
    const Ref<SkinnedRewardWidgetColorReceiver> receiver = Place()->AddComponent<SkinnedRewardWidgetColorReceiver>();
    const auto entry = [](SkinState state, bool useAsDefault) {
        auto data = New<SkinRewardColorData>();
        data->State = state;
        data->UseAsDefault = useAsDefault;
        return data;
    };
    const Shared<SkinRewardColorData> locked = entry(SkinState::Locked, true);
    const Shared<SkinRewardColorData> owned = entry(SkinState::Owned, false);
    // The default entry comes first, so picking the first or the default one for Owned would show
    // up as locked.
    const std::vector<Shared<StateColorData>> schema{locked, owned};

    receiver->ApplyStateColorData(schema, SkinState::Owned);
    EXPECT_EQ(receiver->Applied(), owned);
    // The default mark is the designer's; a state without an entry changes nothing.
    receiver->ApplyStateColorData(schema, SkinState::Current);
    EXPECT_EQ(receiver->Applied(), owned);
    // Shows that the ignored state did not leave the receiver stuck on its earlier entry.
    receiver->ApplyStateColorData(schema, SkinState::Locked);
    EXPECT_EQ(receiver->Applied(), locked);
}

} // namespace
} // namespace VORN::Tarnox
