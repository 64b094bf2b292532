/*
 * Exercises object pools through a single pooled template whose probe writes down the messages it
 * gets. The fixture authors and loads the template, and MakePool spawns a pool with the settings a
 * test needs, leaving its template pool in Tokens. Tests then spawn and despawn through the pool
 * or through the global PoolManager and compare identity, counts and messages. Preloading and
 * culling happen in balancing, which works across frames and has to be switched on first.
 */
#include "core/Reflect.h"
#include "foundation/pooling/ITemplateBehaviour.h"
#include "foundation/pooling/PoolManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VORN::PoolTests {

using testing::ElementsAre;
using testing::HasSubstr;

struct PoolProbe : Component, ITemplateBehaviour {
    // Runs on the template, not on its instances: the tests find "i" on the token and never on a
    // spawned copy.
    void Initialize() override { Messages += "i"; }
    void OnSpawned(SpawnPool*) { Messages += "+"; }
    void OnDespawned() { Messages += "-"; }

    std::string Messages;
};
VORN_REFLECT(PoolProbe, Component) {
    // The two methods override nothing, so the pool can reach them only through this registration.
    METHODS(OnSpawned, OnDespawned);
}

struct Pools : EngineTest {
    Pools() {
        Author("Token.template.yaml", "PoolProbe:");
        Token = Assets::Load<Transform>("token");
    }
    // The switch is static and would otherwise stay on for the next test.
    ~Pools() override { PoolManager::SetBalancingEnabled(false); }

    /// A pool at x = 5 with these settings for the token.
    Ref<SpawnPool> MakePool(const std::string& settings = "") {
        const auto pool =
            Spawn("name: ItemsPool\nposition: [5, 0, 0]\nSpawnPool: {sendSpawnMessages: true, templatePoolGroups: "
                  "[{templatePools: [{template: token, " +
                  settings + "}]}]}")
                ->GetComponent<SpawnPool>();
        Tokens = pool->GetTemplatePool(0);
        return pool;
    }

    static std::string MessagesOf(Transform* instance) { return instance->Owner().GetComponent<PoolProbe>()->Messages; }

    Ref<Transform> Token;
    Shared<TemplatePool> Tokens;
};

TEST_F(Pools, ReusesTheInstanceReturnedLast) {
    const auto pool = MakePool();
    // The object is named ItemsPool; the pool drops that ending and is listed as Items.
    EXPECT_EQ(PoolManager::Pools["Items"], pool);
    const auto first = pool->Spawn(Token);
    const auto second = pool->Spawn("Token");
    EXPECT_EQ(first->Name(), "Token(Clone)001");
    EXPECT_EQ(first->Position().x, 5) << "a new one starts at the group";

    // The first instance is returned last and so is the next one handed out.
    pool->Despawn(second);
    PoolManager::Despawn(first);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(PoolManager::Spawn(Token), first);
    // A reused instance spawned through the manager goes to the origin, whereas a new one from the
    // pool itself started at the group's x of 5.
    EXPECT_EQ(first->Position().x, 0);
    EXPECT_EQ(MessagesOf(first), "+-+");
    EXPECT_EQ(MessagesOf(Token), "i");
    EXPECT_THAT(pool->Spawned(), ElementsAre(first));

    // Callers read the templates and the pools; only their owners add them, and the pools are never copied.
    EXPECT_THAT(pool->templates.Keys(), ElementsAre("Token"));
    EXPECT_THAT(pool->templates.Values(), ElementsAre(Token));
    static_assert(TemplatesDict::IsReadOnly());
    static_assert(!std::is_copy_constructible_v<SpawnPoolsDict> && !std::is_copy_assignable_v<SpawnPoolsDict>);
}

TEST_F(Pools, ReportsMisuse) {
    const auto pool = MakePool();
    const auto instance = pool->Spawn(Token);
    pool->Despawn(instance);

    // Three wrong calls leave two lines: one for the instance already returned and one for the
    // group, which was never spawned. One of the two calls with the group therefore passes without
    // a line.
    LogCapture log;
    pool->Despawn(instance);
    pool->Despawn(pool->group);
    PoolManager::Despawn(pool->group);
    EXPECT_THAT(log.Lines, ElementsAre(HasSubstr("SpawnPool Items: Token(Clone)001 has already been despawned. You "
                                                 "cannot despawn something more than once!"),
                                       HasSubstr("not found in SpawnPool")));

    // The destroyed instance is still listed as free. The first Spawn runs into it and throws, but
    // takes it off the list, so the second one succeeds.
    DestroyImmediate(&instance->Owner());
    EXPECT_THROW(pool->Spawn(Token), NullReferenceException);
    EXPECT_TRUE(pool->Spawn(Token));
    // The token already has a template pool, and a second one is refused.
    EXPECT_THROW(pool->CreateTemplatePool(New<TemplatePool>(*Token)), InvalidOperationException);
}

TEST_F(Pools, ALimitRefusesOrRecyclesTheOldest) {
    const auto pool = MakePool("limitInstances: true, limitAmount: 2");
    const auto oldest = pool->Spawn(Token);
    pool->Spawn(Token);
    // At the limit Spawn returns null. With limitFIFO the longest spawned instance is despawned
    // and handed out again, which is why its messages read "+-+".
    EXPECT_FALSE(pool->Spawn(Token));
    Tokens->limitFIFO = true;
    EXPECT_EQ(pool->Spawn(Token), oldest);
    EXPECT_EQ(MessagesOf(oldest), "+-+");
}

TEST_F(Pools, ATemplateHasOnePoolWhicheverIsAsked) {
    const auto items = MakePool();
    // The ending is cut off the name but still accepted in a lookup. Creating the same name
    // without it then collides and returns null.
    const auto widgets = PoolManager::Pools.Create("OffersWidgetPool");
    EXPECT_EQ(widgets->poolName, "OffersWidget");
    EXPECT_TRUE(PoolManager::Pools.ContainsKey("OffersWidgetPool"));
    EXPECT_FALSE(PoolManager::Pools.Create("OffersWidget"));

    // The token's pool belongs to Items, so the instance is counted there although it was asked of
    // widgets and hangs under that group.
    const auto probe = widgets->Spawn(Token->Owner().GetComponent<PoolProbe>());
    EXPECT_EQ(probe->GetTransform().Parent(), widgets->group);
    EXPECT_EQ(items->Count(), 1);

    // Destroying the owner also destroys the instance under the other pool's group.
    PoolManager::Pools.Destroy("Items");
    RunFrames(2);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(PoolManager::TemplatePoolExists(*Token));
}

TEST_F(Pools, DespawnsAfterATimeAndAdoptsPlacedObjects) {
    const auto pool = MakePool();
    const auto placed = Spawn("PreRuntimePoolItem: {poolName: Items, templateName: Token}");
    // The placed object registers itself with the named pool while frames run, not when it is
    // spawned.
    RunFrames();
    EXPECT_EQ(pool->GetTemplate(&placed->GetTransform()), Token);

    // The delay is 0.5 s: after 0.4 s the object is still active, after 0.6 s it is back.
    pool->Despawn(&placed->GetTransform(), 0.5f);
    RunSeconds(0.4f);
    EXPECT_TRUE(placed->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(Pools, BalancingPreloadsWithinItsBudget) {
    MakePool("preloadAmount: 4");
    std::vector<float> progress;
    // With no time to spend, balancing does one step a frame, which makes the counts below exact.
    PoolManager::BalancingBudgetMS = 0;
    // Begun while balancing is disabled, this makes nothing, yet the callback is kept and reports
    // once balancing is enabled.
    PoolManager::BeginBalancing([&](float done) { progress.push_back(done); });
    RunFrames(2);
    EXPECT_EQ(Tokens->totalCount(), 0) << "disabled";

    PoolManager::SetBalancingEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Tokens->totalCount(), 2);
    EXPECT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    // Four instances give steps of a quarter, and the finished run reports 1 once more.
    EXPECT_THAT(progress, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1, 1));
    // Preloaded instances get no spawn or despawn message.
    EXPECT_EQ(MessagesOf(Tokens->despawned().at(3)), "");
}

TEST_F(Pools, CullingWaitsForInstancesToComeBack) {
    const auto pool = MakePool("cullDespawned: true, cullAbove: 1");
    for (int i = 0; i < 3; ++i) {
        pool->Spawn(Token);
    }
    PoolManager::SetBalancingEnabled(true);
    RunFrames(2);
    // All three instances are in use, so there is nothing to cull and the work ends instead of
    // waiting for them.
    EXPECT_FALSE(PoolManager::Working());

    pool->DespawnAll();
    EXPECT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(Tokens->totalCount(), 1);
}

TEST_F(Pools, BalancingRecoversFromLosingItsHost) {
    MakePool("preloadAmount: 9");
    PoolManager::BalancingBudgetMS = 0;
    PoolManager::SetBalancingEnabled(true);
    RunFrames(2);
    // Balancing runs on the default pool. Clearing that pool, or destroying its object below, must
    // end the run and leave the state ready for a new trigger, which then completes all nine.
    PoolManager::GetDefaultSpawnPool()->Clear();
    EXPECT_FALSE(PoolManager::Working());

    PoolManager::TriggerPoolBalancing();
    RunFrames(2);
    DestroyImmediate(&PoolManager::GetDefaultSpawnPool()->Owner());
    EXPECT_FALSE(PoolManager::Working());

    PoolManager::TriggerPoolBalancing();
    EXPECT_TRUE(RunUntil([] { return !PoolManager::Working(); }));
    EXPECT_EQ(Tokens->totalCount(), 9);
}

} // namespace VORN::PoolTests
