#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/widgets/ChallengeDropdown.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/Milestone.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

class ChallengeBanner : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("frames 60");
    }

    /// The first milestone that the daily challenge gives a run, the elite part's when asked.
    static Shared<Milestone> DailyMilestone(bool elite) {
        ChallengeManager& challenges = AppManagers::Challenges();
        const auto milestones = challenges.GetChallengeMilestones(*challenges.GetChallenge("dailyChallenge"));
        for (const Shared<Milestone>& milestone : milestones.value_or(Milestones{}))
            if ((milestone->Priority == 1) == elite)
                return milestone;
        return nullptr;
    }

    /// A milestone of a challenge that is played only where it is travelled to, as the run would give it.
    static Shared<Milestone> CityMilestone(std::string_view id, bool ownText) {
        auto milestone = New<Milestone>();
        milestone->Target = 1000;
        milestone->ChallengeID = std::string(id);
        milestone->DisplayData = New<MilestoneDisplayData>(*AppManagers::Challenges().GetMilestoneDisplayData(id));
        if (!ownText)
            milestone->DisplayData->DropdownTextKey.clear();
        return milestone;
    }

    /// The banner's text once the milestone is reached, empty when no banner drops.
    std::string BannerFor(const Shared<Milestone>& milestone) {
        AppManagers::Run().OnMilestoneCompleted.Raise(milestone);
        for (int frame = 0; frame < 2 * Driver::FramesPerSecond; ++frame) {
            Game->Frames(1);
            if (const Ref<ChallengeDropdown> banner = Scene::FindComponent<ChallengeDropdown>();
                banner && banner->Owner().ActiveInHierarchy()) {
                Game->Frames(Driver::FramesPerSecond / 2);
                return Game->Tree();
            }
        }
        return {};
    }
};

TEST_F(ChallengeBanner, NamesTheChallengeUnlessItIsTheDefaultOne) {
    const struct {
        const char* Name;
        Shared<Milestone> Reached;
        const char* Text;
    } cases[] = {
        {"daily", DailyMilestone(false), "Daily reward reached!"},
        {"elite", DailyMilestone(true), "Elite Challenge open!"},
        {"city", CityMilestone("city_bali", true), "Reward of Bali reached!"},
        {"city without a text of its own", CityMilestone("city_newyork", false), "Reward of New York reached!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(c.Reached);
        EXPECT_THAT(BannerFor(c.Reached), HasSubstr(c.Text));
        Game->Frames(6 * Driver::FramesPerSecond);
    }
}

TEST_F(ChallengeBanner, ARivalsMilestoneDropsNoBanner) {
    auto rival = New<Milestone>();
    rival->Target = 500;
    rival->DisplayData = New<MilestoneDisplayData>();
    EXPECT_EQ(BannerFor(rival), "");
    // The panel is willing: a challenge's milestone after it does drop one.
    EXPECT_THAT(BannerFor(DailyMilestone(false)), HasSubstr("Daily reward reached!"));
}

} // namespace
} // namespace VORN::Tarnox
