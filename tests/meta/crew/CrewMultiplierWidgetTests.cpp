/*
 * Shows the star widget on its own and checks that it lights as many of its three stars as asked,
 * counted from the first and held between 0 and 3.
 */
#include "engine/ui/Image.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "ui/ScreenTest.h"

namespace VORN::Tarnox {
namespace {

using CrewStars = ScreenTest;

TEST_F(CrewStars, ShowAsManyAsTheBonusUpToAllThree) {
    const auto stars = Show<CrewMultiplierWidget>("{Stars: {template: crew_multiplier_stars}}");
    const auto shown = [&] {
        int count = 0;
        for (const char* star : {"Star1", "Star2", "Star3"})
            count += stars->GetTransform().Find(star)->Owner().ActiveSelf() ? 1 : 0;
        return count;
    };
    // One widget serves all pairs, so 0 after 2 also proves that stars go out again; 5 is cut to
    // 3.
    for (const auto [asked, expected] : {std::pair{2, 2}, {0, 0}, {5, 3}, {-1, 0}, {3, 3}}) {
        stars->ShowStars(asked);
        EXPECT_EQ(shown(), expected) << asked;
    }
    stars->ShowStars(1);
    EXPECT_TRUE(stars->GetTransform().Find("Star1")->Owner().ActiveSelf()) << "The first ones show";
}

} // namespace
} // namespace VORN::Tarnox
