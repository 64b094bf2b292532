#include "engine/assets/Assets.h"
#include "engine/render/RenderSettings.h"
#include "game_support/GameTest.h"
#include "profile/ProfileModel.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "runner/world/ShaderConstants.h"
#include "runner/world/effects/ThemeEffectGreenJam.h"

namespace VORN::Tarnox {
namespace {

class GreenJam : public GameTest {
protected:
    GreenJam() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static float Greening() {
        return RenderSettings::Current().Globals.GetFloat(ShaderConstants::_AlternateColorRatio);
    }
};

TEST_F(GreenJam, TheVergeIsAsGreenAsTheTourAndGreyWithoutIt) {
    const auto tour = New<ChallengeInstanceData>();
    for (int tier = 0; tier < 8; ++tier) {
        tour->RewardTiers.push_back(New<RewardTierData>());
        tour->RewardTiers.back()->State = tier < 3 ? RewardState::Claimed : RewardState::Locked;
    }
    Profile().Challenge->ChallengeInstances["city_bali"] = tour;
    const Ref<ThemeEffectGreenJam> effect = Instantiate(Assets::Load<ThemeEffectGreenJam>("effect_green_jam_bali"));
    EXPECT_FLOAT_EQ(Greening(), 0.375f);

    // The tour is over and gone from the profile: the next showing starts grey, not where the tour had left it.
    Profile().Challenge->RemoveChallenge("city_bali");
    effect->Owner().SetActive(false);
    effect->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(Greening(), 0);
}

} // namespace
} // namespace VORN::Tarnox
