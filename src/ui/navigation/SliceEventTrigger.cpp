/*
 * Ties eight events of the Slice on the same object to callbacks set up in data. OnCreate adds one
 * handler to each event, and each handler passes its own type to Execute. Execute then raises the
 * callbacks of the entries in Triggers that carry that type.
 */
#include "ui/navigation/SliceEventTrigger.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/navigation/Slice.h"
#include "ui/transitions/AnimationTargets.h"

namespace VORN::Tarnox {

void SliceEventTrigger::OnCreate() {
    using enum SliceEventTriggerType;
    Slice& slice = *GetComponent<Slice>();
    // The pairs hold references, so the handlers go onto the slice's own events. Two names differ:
    // OnShow runs the OnShown entries and OnHide the OnHidden ones.
    const std::pair<Event<>&, SliceEventTriggerType> points[] = {{slice.OnInitialize, OnInitialize},
                                                                 {slice.OnPrepareShow, OnPrepareShow},
                                                                 {slice.OnShow, OnShown},
                                                                 {slice.OnUpdateContext, OnUpdateContext},
                                                                 {slice.OnViewFullyShown, OnViewFullyShown},
                                                                 {slice.OnPrepareHide, OnPrepareHide},
                                                                 {slice.OnHide, OnHidden},
                                                                 {slice.OnCleanup, OnCleanup}};
    for (const auto& [event, type] : points)
        event.Add(this, [this, type] { Execute(type); });
}

void SliceEventTrigger::Execute(SliceEventTriggerType type) {
    // Entries of the same type run in list order; with none, nothing happens.
    for (const Entry& entry : Triggers) {
        if (entry.EventID == type)
            entry.Callback.Raise();
    }
}

VORN_ENUM(SliceEventTriggerType, OnInitialize, OnPrepareShow, OnShown, OnUpdateContext, OnViewFullyShown, OnPrepareHide,
          OnHidden, OnCleanup);
// EventID starts at zero, which is OnInitialize.
VORN_REFLECT(SliceEventTrigger::Entry) {
    FIELDS(EventID, Callback);
}
VORN_REFLECT(SliceEventTrigger, Component) {
    FIELD(Triggers);
}

} // namespace VORN::Tarnox
