/*
 * Turns one look of a row on or off as a group and passes the tier on to its label. The row holds
 * several such groups and picks among them by State.
 */
#include "meta/events/season/screens/SeasonHuntTierVisuals.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void SeasonHuntTierVisuals::SetActive(bool enabled) const {
    for (const Ref<SceneObject>& element : Elements)
        if (element)
            element->SetActive(enabled);
    // The label is toggled on its own, so it need not be listed in Elements.
    if (Label)
        Label->Owner().SetActive(enabled);
}

void SeasonHuntTierVisuals::UpdateLabel(const SeasonHuntTier& tier) const {
    if (Label)
        Label->SetData(tier);
}
VORN_REFLECT(SeasonHuntTierVisuals) {
    FIELDS(State, Label, Elements);
}

} // namespace VORN::Tarnox
