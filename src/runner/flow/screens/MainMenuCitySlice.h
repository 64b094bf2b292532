#pragma once

#include "meta/menus/home/BaseMainMenuSlice.h"
#include "records/challenges/ChallengeSetEntry.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class VORNButton;
class ChallengeHeaderWidget;
class ChallengeInstanceData;
class ChallengeSuccessBanner;

/// "ui_main_menu_city_view": the home screen of a challenge's city. Over the runner idling in the city it shows the
/// challenge's header, what the challenge asks (a banner chosen by its success parameter), Play, and a back button
/// that travels home through the loading screen and ends the city's challenge.
class MainMenuCitySlice final : public BaseMainMenuSlice {
public:
    struct SuccessBannerMapping {
        ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
        bool RequiresGameDataKey = false; ///< Needs the UI data's "tap to play" tip; without it no further banner.
        Ref<ChallengeSuccessBanner> BannerTemplate;
    };

    void PrepareShow() override;
    void ViewFullyShown() override;
    void PrepareHide() override;

    void HandleBackButtonPressed();
    /// Home again: no challenge is current any more.
    static void HandleLoadCitySuccess();

private:
    VORN_REFLECTED;

    void ClearBanners();

    Ref<ChallengeHeaderWidget> _challengeHeader;             ///< May be unset.
    Ref<Transform> _successBannerRoot;                       ///< Unset: no banner.
    std::vector<SuccessBannerMapping> _successBannerMapping; ///< Walked in order; several may match.
    Ref<VORNButton> _backButton;
    Shared<ChallengeInstanceData> _challengeInstance;  ///< Current when the screen was prepared; may be null.
    std::vector<Ref<ChallengeSuccessBanner>> _banners; ///< Those of the showing.
};

} // namespace VORN::Tarnox
