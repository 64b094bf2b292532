#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

class ChallengeData;
class ChallengeInstanceData;
struct ChallengeUIData;
class ImageLoader;

/// How every challenge screen names a challenge and picks its pictures: from its UI data, else from its target city,
/// else as the daily challenge. Texts are in the current language at the moment of the call.
namespace ChallengeUIHelper {

std::string GetChallengeTitle(const ChallengeUIData* ui, std::string_view targetCity, bool popup);
std::string GetChallengeTitle(const ChallengeInstanceData& challengeInstanceData);
std::string GetChallengeTitle(const ChallengeData& challengeData);
std::string GetChallengeTitlePopup(const ChallengeInstanceData& challengeInstanceData);
std::string GetChallengeTabTitle(const ChallengeInstanceData& challengeInstanceData);
std::string GetHeaderIconId(const ChallengeInstanceData& challengeInstanceData);
std::string GetPopupIconId(const ChallengeInstanceData& challengeInstanceData);
/// Requests the popup icon into `loader`, which may be null.
void LoadPopupIcon(const ChallengeInstanceData& challengeInstanceData, ImageLoader* loader);
std::string GetEventWidgetIconId(const ChallengeInstanceData& challengeInstanceData);
std::string GetLoadingScreenIconId(const ChallengeInstanceData& challengeInstanceData);
/// "icon_city_<city>_01"; "default" or empty stands for the featured city, else the built-in one.
std::string GetCityIconId(std::string_view targetCity);

} // namespace ChallengeUIHelper
} // namespace VORN::Tarnox
