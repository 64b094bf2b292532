#pragma once

#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

class BackgroundLabelColorReceiver;
class StripedBackgroundColorReceiver;
struct SkinRewardColorData;

/// Paints a skinned reward widget (a calendar's day, say) from a `SkinRewardColorData`: its striped background, its
/// label on a background, its body text and its overlay. Each part may be unset.
class SkinnedRewardWidgetColorReceiver final : public UIElementColorReceiver {
public:
    /// Anything but a `SkinRewardColorData` is forgotten, with a warning.
    void ApplyColorData(const Shared<ColorData>& data) override;
    /// The first entry whose state matches; without one nothing changes.
    void ApplyStateColorData(std::span<const Shared<StateColorData>> data, SkinState currentState) override;

    const Shared<SkinRewardColorData>& Applied() const { return _applied; }

private:
    VORN_REFLECTED;

    void Apply(const Shared<SkinRewardColorData>& data, bool throughReceivers);

    Ref<StripedBackgroundColorReceiver> _defaultBackgroundReceiver;
    Ref<BackgroundLabelColorReceiver> _labelDisplayReceiver;
    Ref<TextLabel> _bodyText;
    Ref<Graphic> _overlay;
    Shared<SkinRewardColorData> _applied;
};

} // namespace VORN::Tarnox
