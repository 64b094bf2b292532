/*
 * Fills the language confirmation from the ChangeLanguagePopupStateInfo that ChangeLanguageSlice
 * queues with the navigation: first the picture, then the texts and buttons.
 */
#include "meta/menus/settings/ChangeLanguagePopupSlice.h"

#include "content/device/AppLanguage.h"
#include "core/EngineLog.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/menus/settings/ChangeLanguagePopupStateInfo.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/BaseLocalized.h"

namespace VORN::Tarnox {

void ChangeLanguagePopupSlice::SetDialogContentFromContext() {
    const auto info = Payload<ChangeLanguagePopupStateInfo>();
    if (!info) {
        // Without the info there is neither a language nor any text to show, so the popup queues
        // its own way back and skips the rest.
        EngineLog::Warning("No state info given to ChangeLanguagePopup. Closing immediately");
        return UIManager::Navigation().QueueGoBackNavigation();
    }
    // The picture's id is built from the culture's name: fr gives lang_fr_cm.
    _imageLoader->Request(Format("lang_{0}_cm", info->language.Name()));
    SetDialogContentFromStateInfo(*info);
}
VORN_REFLECT(ChangeLanguagePopupSlice, UIDialogWindow) {
    FIELD(_imageLoader);
}

} // namespace VORN::Tarnox
