#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// Paints a reward widget with the entry of a list whose state matches, else the one marked as default.
// TODO(season-hunt): the season's tier widgets' own parts (stripes, glow); only the background, label and overlay.
class SkinnedRewardWidgetColorReceiver final : public UIElementColorReceiver {
public:
    void ApplyStateColorData(std::span<const Shared<StateColorData>> data, SkinState currentState) override;

private:
    VORN_REFLECTED;

    Ref<Graphic> _background;
    Ref<TextLabel> _label;
    Ref<Graphic> _overlay;
};

} // namespace VORN::Tarnox
