/*
 * Switches a tier's label between its index and its gift badge. Both roots are set on each call,
 * so a label reused for another tier keeps nothing of the earlier one.
 */
#include "meta/events/season/screens/SeasonHuntTierLabel.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- Label and looks -------------------------------------------------------------------------------------------------

void SeasonHuntTierLabel::SetData(const SeasonHuntTier& tier) {
    const bool gift = tier.IsGift();
    if (_giftRoot)
        _giftRoot->SetActive(gift);
    if (_labelRoot)
        _labelRoot->SetActive(!gift);
    // Written for gifts too; the roots alone decide which of the two is shown.
    if (_tierIndexText)
        _tierIndexText->SetText(std::to_string(tier.TierIndex));
}

VORN_REFLECT(SeasonHuntTierLabel, Component) {
    FIELDS(_tierIndexText, _labelRoot, _giftRoot);
}

} // namespace VORN::Tarnox
