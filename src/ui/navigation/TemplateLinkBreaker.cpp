/*
 * Logs an error naming the component when `Start` runs, which makes a breaker left on a template
 * visible in the game's log; it changes nothing else.
 */
#include "ui/navigation/TemplateLinkBreaker.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/UIManager.h"
#include "ui/transitions/AnimationTargets.h"

namespace VORN::Tarnox {

void TemplateLinkBreaker::Start() {
    AppLegacyLoggers::Instance().UI.Error("TemplateLinkBreaker on '" + Name() + "' is used outside of editing.");
}
VORN_REFLECT(TemplateLinkBreaker, Component) {}

} // namespace VORN::Tarnox
