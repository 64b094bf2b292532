/*
 * Repaints widgets from colour schemas and nested colour records. Data enters as a schema, by ID
 * or as an object, or as a ColorData record; receivers cast it to the type they know and map its
 * fields to graphics through helpers such as ApplyColor. Records nested in a schema go to child
 * receivers with ApplyReceiverData, so one schema can restyle several levels of a widget. A failed
 * cast ends the call before painting, in some receivers with a warning and in others silently. Two
 * thumbnail receivers keep the latest data, so that it can be applied to targets set later.
 */
#include "ui/schemas/ColorReceivers.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "ui/images/GradientImageEffect.h"
#include "ui/images/SquareRepeatImageEffect.h"

namespace VORN::Tarnox {

namespace {

// Returns void, so a guard can warn and leave in one statement.
void Warn(std::string_view message) {
    AppLegacyLoggers::Instance().UI.Warning(message);
}

} // namespace

void ChallengeHeaderWidgetColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void ChallengeHeaderWidgetColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    // One null check covers both a missing schema and one of another type, and it comes before the
    // first ApplyColor so that a header is not left half repainted.
    const auto colors = schema.As<ChallengeWidgetColorSchema>();
    if (!colors)
        return Warn("Attempt to apply a color schema not valid");
    ApplyColor(_background, colors->BackgroundColor);
    ApplyColor(_glow, colors->GlowColor);
    ApplyColor(_bubbleBackground, colors->BubbleBackgroundColor);
    ApplyColor(_beams, colors->StripedBackgroundColor);
    // PrimaryText is applied as a whole font style here, while the score receiver takes just its
    // colour.
    ApplyFontStyle(_headline, colors->PrimaryText);
    ApplyColor(_secondaryHeadline, colors->SecondaryText);
    ApplyReceiverData(_timer, colors->TimerColorData);
    // The effect is called directly, not through a helper, hence the null check. It follows
    // _beams, which takes the same colour.
    if (_repeatingStripes)
        _repeatingStripes->SetColor(colors->StripedBackgroundColor);
}

void ChallengeHeaderScoreWidgetColorSchemaReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void ChallengeHeaderScoreWidgetColorSchemaReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    const auto colors = schema.As<ChallengeWidgetColorSchema>();
    if (!colors)
        return Warn("Attempt to apply a color schema not valid");
    ApplyColor(_scoreCaption, colors->ScoreText);
    // _score is a Graphic, so only the colour inside PrimaryText can be used.
    ApplyColor(_score, colors->PrimaryText.TextColor);
    ApplyColor(_scoreBackground, colors->ScoreBg);
    ApplyColor(_bottomBannerTop, colors->BottomBannerBgTop);
    ApplyColor(_bottomBannerBottom, colors->BottomBannerBgBottom);
}

void ModularBackgroundColorReceiver::ApplySchema(const std::string& schemaID) {
    ApplySchemaObject(GetSchema<ModularBackgroundColorSchema>(schemaID));
}

void ModularBackgroundColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    // A mismatch gives no warning here, unlike in the challenge headers, so a background that
    // keeps its old colours has to be traced from the schema passed in.
    const auto colors = schema.As<ModularBackgroundColorSchema>();
    if (!colors)
        return;
    ApplyColor(_background, colors->Background);
    ApplyColor(_glow, colors->Glow);
    ApplyColor(_rays, colors->Rays);
    ApplyColor(_secondRays, colors->Rays_02);
}

void WorldTourWidgetColorReceiver::ApplySchema(const std::string& schemaID) {
    // The lookup result is painted here and not in an ApplySchemaObject override, which this class
    // does not have.
    const auto colors = GetSchema<ChallengeWidgetColorSchema>(schemaID);
    if (!colors)
        return;
    ApplyReceiverData(_timer, colors->TimerColorData);
    ApplyColor(_secondaryHeadline, colors->SecondaryText);
    // The event colours go through this class's own ApplyColorData, which paints the rest of the
    // widget. If the schema has none, the timer and secondary headline are already recoloured and
    // the rest stays as it was.
    ApplyColorData(colors->EventListColorData);
}

void WorldTourWidgetColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<ChallengeEventWidgetColorData>();
    if (!colors)
        return;
    ApplyColor(_scoreTypeBackground, colors->ScoreTypeBg);
    ApplyColor(_rewardsInfoBackground, colors->RewardsInfoBg);
    ApplyColor(_lockedOverlay, colors->LockedOverlay);
    ApplyColor(_lockedInfoBackground, colors->LockedInfoBg);
    // The background is a receiver of its own and gets the nested striped record whole.
    ApplyReceiverData(_widgetBackground, colors->WidgetBgColorData);
}

void StripedBackgroundColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<StripedBackgroundColorData>();
    if (!colors)
        return Warn(" [StripedBackgroundColorData] Attempt to apply color data that is NULL");
    ApplyColor(_outline, colors->Outline);
    ApplyColor(_shadowBottom, colors->ShadowBottom);
    ApplyColor(_shadowLeft, colors->ShadowLeft);
    ApplyColor(_shadowRight, colors->ShadowRight);
    ApplyColor(_highlightTop, colors->HighlightTop);
    ApplyColor(_backgroundShadow, colors->backgroundShadow);
    ApplyGradients(_gradient, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glow, colors->Glow);
    // Stripes may be drawn by separate graphics, by a repeating effect or by both, so the same
    // colour goes to each. The effect may be null.
    ApplyColors(_stripes, colors->Stripes);
    if (_stripesEffect)
        _stripesEffect->SetColor(colors->Stripes);
}

void TimerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<TimerColorData>();
    if (!colors)
        return Warn(" [TimerColorData] Attempt to apply color data that is NULL");
    ApplyColor(_background, colors->Background);
    // One ClockColor paints the whole list of clock images.
    ApplyColors(_animatedImages, colors->ClockColor);
    ApplyColor(_timerLabel, colors->TimeColor);
    ApplyColor(_endsInLabel, colors->EndsInTimeColor);
}

void DiscountBadgeColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<DiscountBadgeColorData>();
    if (!colors)
        return Warn(" [DiscountBadgeColorData] Attempt to apply color data that is NULL");
    ApplyColors(_backgrounds, colors->Background);
    ApplyColors(_discountLabels, colors->DiscountText);
}

void BackgroundLabelColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<BackgroundLabelColorData>();
    if (!colors)
        return Warn(" [BackgroundLabelColorData] Attempt to apply color data that is NULL");
    ApplyColor(_background, colors->BackgroundColor);
    // TextColor is a LabelFontData, so it needs ApplyFontStyle and a TextLabel, not ApplyColor.
    ApplyFontStyle(_label, colors->TextColor);
}

void ThumbnailColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    const auto colors = data.As<ThumbnailColorData>();
    if (!colors)
        return;
    ApplyColor(_baseBackground, colors->BaseColor);
    ApplyGradients(_gradient, colors->GradientTop, colors->GradientBottom);
    ApplyColor(_glow, colors->Glow);
    ApplyFontStyle(_label, colors->TextFontData);
}

void ThumbnailsColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // Stored without a cast, so null or a record of another type replaces the last one; the type
    // check is left to each thumbnail.
    _latest = data;
    ApplyLatestColorData();
}

// Also to be run after SetColorReceivers, which only swaps the list. Before the first data arrives
// the thumbnails are handed null and ignore it.
void ThumbnailsColorReceiver::ApplyLatestColorData() {
    for (const Ref<ThumbnailColorReceiver>& receiver : _receivers)
        receiver->ApplyColorData(_latest);
}

void ThumbnailsContainerColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // The cast result is stored even when it is null, so wrong data drops the remembered record
    // while the colours already painted stay. Labels set after that get no style until good data
    // comes.
    _latest = data.As<ThumbnailColorData>();
    ApplyLatestColorData();
}

// Data and labels may come in either order, and the second to arrive triggers the painting. If
// data comes first, it finds _labels empty and stops; this call then paints the plate and styles
// the new labels.
void ThumbnailsContainerColorReceiver::SetTextReceivers(std::vector<Ref<TextLabel>> labels) {
    _labels = std::move(labels);
    ApplyLatestColorData();
}

void ThumbnailsContainerColorReceiver::ApplyLatestColorData() {
    // The plate waits for labels too: with data but an empty list, not even _baseBackground is
    // painted.
    if (!_latest || _labels.empty())
        return;
    ApplyColor(_baseBackground, _latest->BaseColor);
    for (const Ref<TextLabel>& label : _labels)
        ApplyFontStyle(label, _latest->TextFontData);
}

void MilestoneColorReceiver::ApplySchema(const std::string& schemaID) {
    // The lookup by ID asks for challenge schemas only, while ApplySchemaObject accepts any schema
    // that offers milestone colours.
    ApplySchemaObject(GetSchema<ChallengeWidgetColorSchema>(schemaID));
}

void MilestoneColorReceiver::ApplySchemaObject(const Shared<UIColorSchema>& schema) {
    if (!schema)
        return;
    // The provider interface is a separate base of the schema object, so a dynamic_cast is needed
    // to cross over to it from UIColorSchema. The raw pointer does not own the schema; the
    // parameter keeps it alive during the call.
    if (const auto* provider = dynamic_cast<const IMilestoneColorDataProvider*>(schema.get()))
        return ApplyColorData(provider->GetMilestoneColorData());
    // Reached only by a schema without the interface; a null one has already left without a log
    // entry.
    EngineLog::Error("schema " + schema->ID + " is not a MilestoneColorData provider");
}

void MilestoneColorReceiver::ApplyColorData(const Shared<ColorData>& data) {
    // A provider may hand over null, since the challenge schema returns ChallengeIcon as it
    // stands. That ends here with the icon unchanged.
    const Shared<MilestoneColorData> colors = data.As<MilestoneColorData>();
    if (!colors)
        return;
    ApplyColor(_iconBrackground.Get(), colors->BgColor);
    ApplyGradients(_iconBackgroundGradient.Get(), colors->BgGradientTop, colors->BgGradientBottom);
}

void MilestoneColorReceiver::ApplyDefaultColors() {
    // Uses the same path as schema colours, so an unset default changes nothing.
    ApplyColorData(_defaultColorData);
}

VORN_REFLECT(ChallengeHeaderWidgetColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_background, _glow, _bubbleBackground, _beams, _headline, _secondaryHeadline, _timer, _repeatingStripes);
}
VORN_REFLECT(ChallengeHeaderScoreWidgetColorSchemaReceiver, UIElementColorReceiver) {
    FIELDS(_scoreCaption, _score, _scoreBackground, _bottomBannerTop, _bottomBannerBottom);
}
VORN_REFLECT(ModularBackgroundColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _glow, _rays, _secondRays);
}
VORN_REFLECT(WorldTourWidgetColorReceiver, UIElementColorReceiver) {
    FIELDS(_timer, _secondaryHeadline, _scoreTypeBackground, _rewardsInfoBackground, _lockedOverlay,
           _lockedInfoBackground, _widgetBackground);
}
VORN_REFLECT(StripedBackgroundColorReceiver, UIElementColorReceiver) {
    FIELDS(_outline, _shadowBottom, _shadowLeft, _shadowRight, _highlightTop, _backgroundShadow, _gradient, _glow,
           _stripes, _stripesEffect);
}
VORN_REFLECT(TimerColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _animatedImages, _timerLabel, _endsInLabel);
}
VORN_REFLECT(DiscountBadgeColorReceiver, UIElementColorReceiver) {
    FIELDS(_backgrounds, _discountLabels);
}
VORN_REFLECT(BackgroundLabelColorReceiver, UIElementColorReceiver) {
    FIELDS(_background, _label);
}
VORN_REFLECT(ThumbnailColorReceiver, UIElementColorReceiver) {
    FIELDS(_baseBackground, _gradient, _glow, _label);
}
VORN_REFLECT(ThumbnailsColorReceiver, UIElementColorReceiver) {
    // _latest is not listed: it is running state that ApplyColorData fills.
    FIELD(_receivers);
}
VORN_REFLECT(ThumbnailsContainerColorReceiver, UIElementColorReceiver) {
    // _labels can be filled through reflection as well as by SetTextReceivers; in the first case
    // the next data paints at once.
    FIELDS(_baseBackground, _labels);
}

VORN_REFLECT(MilestoneColorReceiver, UIElementColorReceiver) {
    // The default colours are reflected too, so they can differ from one widget to another.
    FIELDS(_iconBackgroundGradient, _iconBrackground, _defaultColorData);
}

} // namespace VORN::Tarnox
