#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/cities/MapCity.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeRequirements.h"
#include "records/requirements/RequirementData.h"
#include "records/requirements/RequirementsCollection.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

/// The whole start-up.
class ManagersAtStart : public GameTest {};

// The challenges are initialised after the cities and the multipliers, so a challenge that a load builds for the
// "default" city goes to the city featured that day rather than to the built-in one, at the loaded multiplier.
TEST_F(ManagersAtStart, ANewChallengeOfTheDefaultCityGoesToTheOneFeaturedThatDay) {
    StartClock = DateTime(2026, 12, 31, 10, 0, 0, DateTimeKind::Utc);
    LaunchReturning();
    FinishStartUp();
    ASSERT_TRUE(AppManagers::Cities().FeaturedCity());
    EXPECT_EQ(AppManagers::Cities().FeaturedCity()->ID, "bali");
    const auto daily = AppManagers::Challenges().GetChallenge("dailyChallenge");
    ASSERT_TRUE(daily && daily->Requirements && daily->Requirements->Progress);
    std::vector<std::string> cities;
    for (const auto& condition : daily->Requirements->Progress->Data)
        if (condition && condition->Type == RequirementType::City)
            cities.push_back(condition->Value);
    EXPECT_THAT(cities, testing::ElementsAre("bali"));
    EXPECT_EQ(daily->MultiplierOnStart, AppManagers::ScoreMultiplier().BaseMultiplier());
}

} // namespace
} // namespace VORN::Tarnox
