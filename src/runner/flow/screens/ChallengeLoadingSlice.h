#pragma once

#include "ui/navigation/Slice.h"

#include <span>
#include <string>
#include <vector>

namespace VORN::Tarnox {

class ImageLoader;
class ProgressBar;
class RichTextLocalized;
class ChallengeInstanceData;
struct ChallengeUIData;
struct TravelingStateInfo;

/// "ui_city_loading_view": shown while the world changes to another city, on the way to a challenge or back. It shows
/// the city's picture, a title, a line about the trip and a tip, waits a moment, has the city loaded while its bar
/// fills, then opens the city's home (or the world tour on the way back) and tells the sender whether the city came.
class ChallengeLoadingSlice final : public Slice {
public:
    static constexpr const char* TravelingKey = "ui.loading.travelingTo";
    static constexpr const char* ReturningKey = "ui.loading.returningTo";
    static constexpr const char* LoadingKey = "ui.common.loading";
    static constexpr const char* ReturningImageId = "logo_tarnox_ploders";
    static constexpr const char* FallbackLoadingTip = "loadingTips.tip_01.tip";

    void PrepareShow() override;
    void UpdateSlice() override;
    void PrepareHide() override;

    /// Whether the city asked for is another than the one shown when the screen opened.
    bool IsChangingCity() const;

    std::string GetLocalizedHeader() const;
    std::string GetLocalizedTravelingText() const;
    std::string GetLocalizedTip() const;

private:
    VORN_REFLECTED;

    void TryToLoadCity();
    void HandleTravelCompleted(const std::string& city);
    std::string GetRandomLoadingTip() const;
    /// A uniformly drawn one of `keys`, else `fallback`.
    static std::string GetRandomLocalizationKey(std::span<const std::string> keys, std::string fallback);

    Ref<RichTextLocalized> _headerLabel;  ///< May be unset.
    Ref<RichTextLocalized> _loadingLabel; ///< May be unset.
    Ref<RichTextLocalized> _tipLabel;     ///< May be unset.
    Ref<ImageLoader> _mainImageLoader;    ///< May be unset.
    Ref<ProgressBar> _progressBar;        ///< May be unset.
    float _minTimeToShow = 0;             ///< Seconds of real time before the load starts; 0 or less starts it at once.
    Shared<ChallengeInstanceData> _currentChallenge; ///< Null on a trip without any challenge.
    Shared<ChallengeUIData> _uiData;                 ///< Null when the game data does not describe the challenge.
    Shared<TravelingStateInfo> _stateInfo;
    std::string _currentCityID;
    std::string _requestCityID;
    std::string _currentTipKey;
    std::string _currentTravelToKey; ///< Empty for none.
    std::string _currentReturnToKey; ///< Empty for none.
    bool _isReturning = false;
    float _waited = -1; ///< Real seconds waited so far; below 0 while nothing waits.
    bool _loadingStarted = false;
};

} // namespace VORN::Tarnox
