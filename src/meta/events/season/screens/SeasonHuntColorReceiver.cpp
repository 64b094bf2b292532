/*
 * Hands the season's list of UI colours to each of its receivers in turn. The receivers are set up
 * as a reflected field, and the whole list goes to each, so that each can pick its own entry.
 */
#include "meta/events/season/screens/SeasonHuntColorReceiver.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/economy/season/SeasonHunt.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/text/UITimeUpdater.h"

namespace VORN::Tarnox {

// --- Colours ---------------------------------------------------------------------------------------------------------

void SeasonHuntColorReceiver::ApplyColors(const SeasonHuntData& data) const {
    for (const ColorReceiver& receiver : _colorReceivers)
        receiver.ApplyColor(data.UIColors);
}

VORN_REFLECT(SeasonHuntColorReceiver, Component) {
    FIELDS(_colorReceivers);
}

} // namespace VORN::Tarnox
