#pragma once

#include "ui/schemas/ThumbnailColorData.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// Paints a plate and its labels, once it has labels.
class ThumbnailsContainerColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;
    void ApplyLatestColorData();
    void SetTextReceivers(std::vector<Ref<TextLabel>> labels);

private:
    VORN_REFLECTED;

    Ref<Graphic> _baseBackground;
    std::vector<Ref<TextLabel>> _labels;
    Shared<ThumbnailColorData> _latest;
};

} // namespace VORN::Tarnox
