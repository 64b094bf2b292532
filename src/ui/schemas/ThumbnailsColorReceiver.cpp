/*
 * Passes one piece of colour data to a list of thumbnail receivers and keeps it for receivers set
 * later.
 */
#include "ui/schemas/ThumbnailsColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"

namespace VORN::Tarnox {

void ThumbnailsColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    _latest = data;
    ApplyLatestColorData();
}

// SetColorReceivers does not call this, so a caller that swaps the list must do so for the new
// thumbnails to be coloured.
void ThumbnailsColorReceiver::ApplyLatestColorData() {
    for (const Ref<ThumbnailColorReceiver>& receiver : _receivers)
        receiver->ApplyColorData(_latest);
}
VORN_REFLECT(ThumbnailsColorReceiver, UIElementColorReceiver) {
    FIELD(_receivers);
}

} // namespace VORN::Tarnox
