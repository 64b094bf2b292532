/*
 * Paints one reward tier's segment of the progress bar and its claim label. ApplySchema looks the
 * schema up by ID, styles the label and hands the tier's colours on to ApplyColorData, which can
 * also be called with colour data directly. The parts it paints are the references listed in the
 * reflection block at the end. The code also holds the helper that wraps a reward widget's text
 * getter in a callable.
 */
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"

#include "content/network/NetworkConnectionListener.h"
#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/base/tooltips/TooltipArrowAnchorPosition.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/BaseChallengeRewardWidget.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/economy/RewardsManager.h"
#include "meta/rewards/widgets/OptionalParts.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/RewardTierData.h"
#include "records/channels/LegacyEventLibrary.h"
#include "services/ads/AdManager.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/ChallengeTierColorData.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"
#include "ui/schemas/ColorData.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/ProgressBar.h"

#include <cmath>

namespace VORN::Tarnox {

// ---- colours and markers

void ChallengeTierColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    const auto schema = GetSchema<ChallengeWidgetColorSchema>(schemaID);
    if (!schema)
        return;
    // The label's style comes from the schema itself, not from the colour data, so a direct call
    // of ApplyColorData leaves the label's font alone.
    if (_claimText)
        ApplyFontStyle(_claimText.Get(), schema->ClaimRewardText);
    ApplyColorData(schema->ChallengeTierColorData);
}

void ChallengeTierColorSchemaReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // The base class gets the data first, whatever its type; the bar is painted only when the data
    // is of the tier kind.
    UIElementColorReceiver::ApplyColorData(data);
    const auto colors = data.As<ChallengeTierColorData>();
    if (!colors)
        return;
    ApplyColor(_progressBarFill.Get(), colors->ProgressBarFillColor);
    if (_progressBarOverlay) {
        // A schema without an overlay sprite keeps the sprite already on the image and changes
        // just its colour.
        if (colors->ProgressBarOverlaySprite)
            _progressBarOverlay->SetSprite(colors->ProgressBarOverlaySprite);
        ApplyColor(_progressBarOverlay.Get(), colors->ProgressBarOverlayColor);
    }
}

std::function<std::string()> BaseChallengeRewardWidget::TextOf(std::string (BaseChallengeRewardWidget::*text)() const) {
    return [widget = Ref<BaseChallengeRewardWidget>(this), text] { return widget ? (*widget.*text)() : std::string(); };
}

VORN_REFLECT(ChallengeTierColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_progressBarFill, _progressBarOverlay, _claimText);
}

} // namespace VORN::Tarnox
