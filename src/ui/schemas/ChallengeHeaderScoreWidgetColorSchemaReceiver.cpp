/*
 * Colours the score part of a challenge header from a ChallengeWidgetColorSchema. ApplySchema
 * looks the schema up by ID and hands it to ApplySchemaObject, which does the painting, so both
 * ways in share one type check and one mapping.
 */
#include "ui/schemas/ChallengeHeaderScoreWidgetColorSchemaReceiver.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"

namespace VORN::Tarnox {
namespace {

void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}
} // namespace

void ChallengeHeaderScoreWidgetColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void ChallengeHeaderScoreWidgetColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    // A lookup that found nothing and a schema of another type both give null here, which ends in
    // a warning and no repainting.
    const auto colors = schema.As<ChallengeWidgetColorSchema>();
    if (!colors)
        return Warn("Attempt to apply a color schema not valid");
    ApplyColor(_scoreCaption, colors->ScoreText);
    // Only the colour is taken from PrimaryText, as _score is a Graphic and not a TextLabel; the
    // headline receiver applies the whole style.
    ApplyColor(_score, colors->PrimaryText.TextColor);
    ApplyColor(_scoreBackground, colors->ScoreBg);
    ApplyColor(_bottomBannerTop, colors->BottomBannerBgTop);
    ApplyColor(_bottomBannerBottom, colors->BottomBannerBgBottom);
}
VORN_REFLECT(ChallengeHeaderScoreWidgetColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_scoreCaption, _score, _scoreBackground, _bottomBannerTop, _bottomBannerBottom);
}

} // namespace VORN::Tarnox
