/*
 * Declares the receiver for the score part of a challenge header, which takes a schema by ID or as
 * an object.
 */
#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class ChallengeHeaderScoreWidgetColorSchemaReceiver : public UIElementColorReceiver {
public:
    void ApplySchema(const std::string& schemaID) override;
    void ApplySchemaObject(const Shared<UIColorSchema>& schema) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _scoreCaption;
    // Held as a Graphic, so it gets a colour but no font style.
    Ref<Graphic> _score;
    Ref<Graphic> _scoreBackground;
    Ref<Graphic> _bottomBannerTop;
    Ref<Graphic> _bottomBannerBottom;
};

} // namespace VORN::Tarnox
