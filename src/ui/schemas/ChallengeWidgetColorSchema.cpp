/*
 * Registers the challenge schema's own fields with reflection over UIColorSchema; the second C++
 * base, IMilestoneColorDataProvider, is not named in the registration.
 */
#include "ui/schemas/ChallengeWidgetColorSchema.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(ChallengeWidgetColorSchema, UIColorSchema) {
    FIELDS(BackgroundColor, StripedBackgroundColor, GlowColor, PrimaryText, BubbleBackgroundColor, SecondaryText,
           TimerColorData, ScoreBg, ScoreText, BottomBannerBgTop, BottomBannerBgBottom, ClaimRewardText, ChallengeIcon,
           ChallengeTierColorData, EventListColorData);
}

} // namespace VORN::Tarnox
