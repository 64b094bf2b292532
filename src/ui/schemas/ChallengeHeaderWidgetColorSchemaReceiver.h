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
    Ref<UIElementColorReceiver> _timer;
    Ref<SquareRepeatImageEffect> _repeatingStripes;
};

} // namespace VORN::Tarnox
