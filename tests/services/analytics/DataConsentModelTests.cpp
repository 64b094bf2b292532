/*
 * Checks how the consent model derives the current age from the age entered and the registration
 * date, and that a denied tracking status outweighs consent already given.
 */
#include "records/AppCore.h"
#include "records/analytics/DataConsentModel.h"
#include "records/time/AppTime.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

TEST(DataConsentModel, TheEnteredAgeGrowsByWholeYears) {
    DateTime::SetClock([] { return DateTime(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc); });
    const struct {
        int Entered, DaysAgo, Now;
    } cases[] = {{15, 364, 15}, {15, 365, 16}, {15, -400, 15}, {199, 1461, 200}};
    // After 364 days 15 stays 15, and after 365 it is 16. A registration date 400 days ahead does
    // not lower the age, and 199 plus four years stops at 200.
    for (const auto& c : cases) {
        DataConsentModel model;
        model.Age = c.Entered;
        model.RegistrationDate = AppCore::Time().ClientToday().AddDays(-c.DaysAgo);
        EXPECT_EQ(model.GetAge(), c.Now) << c.DaysAgo << " days ago";
    }
    // The clock is shared by the whole process, so the fixed one is removed.
    DateTime::SetClock({});
}

TEST(DataConsentModel, RefusedTrackingOverridesGivenConsent) {
    DataConsentModel model;
    model.SetConsent(ConsentStatus::Given);
    EXPECT_TRUE(model.IsConsentGiven());
    model.SetATTAuthorizationStatus(
        Ads::ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusDenied);
    EXPECT_FALSE(model.IsConsentGiven());
}

} // namespace
} // namespace VORN::Tarnox
