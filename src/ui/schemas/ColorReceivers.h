/*
 * Declares the receivers that turn colour schemas and records into painted widgets, behind the one
 * UIElementColorReceiver interface. Some take a whole schema, by ID or as an object; others take
 * only a nested record and can be driven by a parent through references such as _timer and
 * _widgetBackground. Targets are mostly reflected fields without a setter. The two thumbnail
 * containers differ: their targets can be replaced while running, so they also remember the last
 * data.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

// Each paints from one type of schema or colour data, and leaves its graphics alone when given another or none.

class ChallengeHeaderWidgetColorSchemaReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<Graphic> _glow;
    Ref<Graphic> _bubbleBackground;
    Ref<Graphic> _beams;
    Ref<TextLabel> _headline;
    Ref<Graphic> _secondaryHeadline;
    // Typed as the base class, so any receiver fits, but only one that accepts TimerColorData will
    // react.
    Ref<UIElementColorReceiver> _timer;
    // Optional; takes the same colour as _beams.
    Ref<SquareRepeatImageEffect> _repeatingStripes;
};

class ChallengeHeaderScoreWidgetColorSchemaReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _scoreCaption;
    // Takes the colour of PrimaryText but not its font style.
    Ref<Graphic> _score;
    Ref<Graphic> _scoreBackground;
    Ref<Graphic> _bottomBannerTop;
    Ref<Graphic> _bottomBannerBottom;
};

// Paints from a ModularBackgroundColorSchema and passes over any other without a warning.
class ModularBackgroundColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<Graphic> _glow;
    Ref<Graphic> _rays;
    Ref<Graphic> _secondRays;
};

// Works in two stages: the timer and secondary headline come from the schema, the rest from its
// nested event record. Passing that record alone to ApplyColorData leaves the timer and headline
// as they are.
class WorldTourWidgetColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<UIElementColorReceiver> _timer;
    Ref<Graphic> _secondaryHeadline;
    Ref<Graphic> _scoreTypeBackground;
    Ref<Graphic> _rewardsInfoBackground;
    Ref<Graphic> _lockedOverlay;
    Ref<Graphic> _lockedInfoBackground;
    // Has to accept StripedBackgroundColorData, the type of the record it is given.
    Ref<UIElementColorReceiver> _widgetBackground;
};

class StripedBackgroundColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _outline;
    Ref<Graphic> _shadowBottom;
    Ref<Graphic> _shadowLeft;
    Ref<Graphic> _shadowRight;
    Ref<Graphic> _highlightTop;
    Ref<Graphic> _backgroundShadow;
    Ref<GradientImageEffect> _gradient;
    Ref<Graphic> _glow;
    // These and _stripesEffect share the single Stripes colour, so either way of drawing stripes
    // can be used.
    std::vector<Ref<Graphic>> _stripes;
    Ref<SquareRepeatImageEffect> _stripesEffect;
};

class TimerColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    std::vector<Ref<Graphic>> _animatedImages;
    Ref<Graphic> _timerLabel;
    Ref<Graphic> _endsInLabel;
};

// Spreads one background colour and one text colour over two lists, so a badge can be built from
// several pieces.
class DiscountBadgeColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    std::vector<Ref<Graphic>> _backgrounds;
    std::vector<Ref<Graphic>> _discountLabels;
};

class BackgroundLabelColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<TextLabel> _label;
};

// Ignores missing data without a warning, so ThumbnailsColorReceiver can pass on null before it
// has any data and not fill the log.
class ThumbnailColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _baseBackground;
    Ref<GradientImageEffect> _gradient;
    Ref<Graphic> _glow;
    Ref<TextLabel> _label;
};

/// Passes colour data on to thumbnails, which may be made later.
class ThumbnailsColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;
    // Call this after SetColorReceivers to paint thumbnails made since the last data came.
    void ApplyLatestColorData();
    // Replaces the whole list and paints nothing by itself.
    void SetColorReceivers(std::vector<Ref<ThumbnailColorReceiver>> receivers) { _receivers = std::move(receivers); }

private:
    VORN_REFLECTED;

    std::vector<Ref<ThumbnailColorReceiver>> _receivers;
    // Kept as the base type, since the thumbnails check the type themselves.
    Shared<ColorData> _latest;
};

/// Paints a plate and its labels, once it has labels.
class ThumbnailsContainerColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;
    void ApplyLatestColorData();
    // Replaces the labels and, unlike SetColorReceivers, paints at once if data is held and the
    // list is not empty.
    void SetTextReceivers(std::vector<Ref<TextLabel>> labels);

private:
    VORN_REFLECTED;

    Ref<Graphic> _baseBackground;
    std::vector<Ref<TextLabel>> _labels;
    // Null until data of this type arrives, and null again after data of another type.
    Shared<ThumbnailColorData> _latest;
};

/// Colours a milestone's icon background from a challenge's schema, or from its own colours.
class MilestoneColorReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    /// Takes the milestone colours of a schema that has them; any other is logged and changes nothing.
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;
    /// Takes only `MilestoneColorData`.
    void ApplyColorData(const Shared<ColorData>& data) override;
    // Puts back the widget's own colours, for instance after a schema has changed them.
    void ApplyDefaultColors();

private:
    VORN_REFLECTED;

    Ref<GradientImageEffect> _iconBackgroundGradient;
    Ref<Image> _iconBrackground; ///< A colour with alpha 0 hides it.
    Shared<MilestoneColorData> _defaultColorData;
};

} // namespace VORN::Tarnox
