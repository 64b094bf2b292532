/*
 * Gathers the colours of the challenge widgets in one schema, from which several receivers take
 * the fields they need. It also hands out its icon colours through an interface, so a milestone
 * receiver can use them without knowing the schema's type.
 */
#pragma once

#include "ui/schemas/ChallengeEventWidgetColorData.h"
#include "ui/schemas/ChallengeTierColorData.h"
#include "ui/schemas/IMilestoneColorDataProvider.h"
#include "ui/schemas/MilestoneColorData.h"
#include "ui/schemas/TimerColorData.h"
#include "ui/schemas/UIColorSchema.h"
#include "ui/text/LabelFontData.h"

namespace VORN::Tarnox {

struct ChallengeWidgetColorSchema : UIColorSchema, IMilestoneColorDataProvider {
    Shared<MilestoneColorData> GetMilestoneColorData() const override { return ChallengeIcon; }

    Color BackgroundColor = Colors::Clear;
    // Starts white, unlike the clear colours around it, so beams and stripes are not hidden when
    // it is left unset.
    Color StripedBackgroundColor = Colors::White;
    Color GlowColor = Colors::Clear;
    LabelFontData PrimaryText;
    Color BubbleBackgroundColor = Colors::Clear;
    Color SecondaryText = Colors::Clear;
    // The type is qualified because the field bears the same name and would otherwise clash with
    // it inside the struct.
    Shared<Tarnox::TimerColorData> TimerColorData;
    Color ScoreBg = Colors::Clear;
    Color ScoreText = Colors::Clear;
    Color BottomBannerBgTop = Colors::Clear;
    Color BottomBannerBgBottom = Colors::Clear;
    LabelFontData ClaimRewardText;
    Shared<MilestoneColorData> ChallengeIcon;
    Shared<Tarnox::ChallengeTierColorData> ChallengeTierColorData;
    Shared<ChallengeEventWidgetColorData> EventListColorData;
};

} // namespace VORN::Tarnox
