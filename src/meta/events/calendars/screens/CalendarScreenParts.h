/*
 * Small inline helpers for the clock, log, texts, object switching and tooltips of the calendar
 * screens. A tooltip is known by an int id, with INT_MIN for none: ShowTooltip returns that when
 * it has nothing to show, and HideTooltipInstance puts it back.
 */
#pragma once

#include "core/DateTime.h"
#include "foundation/logging/ILogChannel.h"
#include "foundation/logging/Log.h"
#include "foundation/logging/LogChannels.h"
#include "meta/base/tooltips/GenericTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/time/AppTime.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/SkinRewardColorData.h"
#include "ui/schemas/StateColorData.h"

#include <climits>
#include <string>
#include <utility>
#include <vector>

/// What the calendar's screens share; for their sources alone.
namespace VORN::Tarnox::CalendarScreenParts {

inline DateTime Now() {
    return AppCore::Time().ClientTime();
}

inline Log& UiLog() {
    static Log log = LogChannels::Engine("UI", LogLevel::Error | LogLevel::Warning);
    return log;
}

inline LocalizationManager& Texts() {
    return AppManagers::Localization();
}

inline void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// A vector of derived pointers does not convert to a vector of base pointers, so a new one is
// built element by element, in the same order.
inline std::vector<Shared<StateColorData>> AsStates(const std::vector<Shared<SkinRewardColorData>>& entries) {
    return {entries.begin(), entries.end()};
}

// The id is reset before HideTooltip runs, so a second call does nothing.
inline void HideTooltipInstance(int& instanceId) {
    if (instanceId != INT_MIN)
        AppManagers::Tooltips().HideTooltip(std::exchange(instanceId, INT_MIN));
}

inline int ShowTooltip(Transform* anchor, Transform* container, std::string text) {
    if (!anchor || !container || text.empty())
        return INT_MIN;
    return AppManagers::Tooltips().ForceShowTooltip(
        TooltipIdentifier::GenericDismissable, *anchor, *container,
        GenericTooltip::CreateData([text = std::move(text)] { return text; }, TooltipArrowAnchor::BottomCenter));
}

} // namespace VORN::Tarnox::CalendarScreenParts
