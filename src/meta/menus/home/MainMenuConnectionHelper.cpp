/*
 * Adds up the time without a network frame by frame and raises one UserWarning when the threshold
 * is reached. A single frame with the network available clears both the time and the flag, which
 * arms the next warning.
 */
#include "meta/menus/home/MainMenuConnectionHelper.h"

#include "content/device/AppNetwork.h"
#include "core/Reflect.h"
#include "foundation/common/SystemProvider.h"
#include "records/AppCore.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/localization/LocalizationHelper.h"

namespace VORN::Tarnox {

void MainMenuConnectionHelper::Update() {
    if (AppCore::Network().IsAvailable()) {
        _offlineTime = 0;
        _hasNotifiedOffline = false;
        return;
    }
    _offlineTime += Time::UnscaledDeltaTime();
    // The order matters: below the threshold the exchange is not evaluated, so the flag stays
    // unset. The first frame at 6 seconds gets the old false and warns; later frames get true and
    // return.
    if (_offlineTime < _offlineTimeThreshold || std::exchange(_hasNotifiedOffline, true))
        return;
    SystemProvider::Instance()->GetSystem<LegacyEventLibrary>()->UserWarning->Raise(
        {.Header = LocalizationHelper::GetUIDropdownText(ConnectionError),
         .Description = LocalizationHelper::GetUIDropdownText(CheckSettings)});
}
VORN_REFLECT(MainMenuConnectionHelper, Component) {
    FIELD(_offlineTimeThreshold);
}

} // namespace VORN::Tarnox
