#pragma once

#include "ui/schemas/ThumbnailColorReceiver.h"
#include "ui/schemas/UIElementColorReceiver.h"

namespace VORN::Tarnox {

/// Passes colour data on to thumbnails, which may be made later.
class ThumbnailsColorReceiver : public UIElementColorReceiver {
public:
    void ApplyColorData(const Shared<ColorData>& data) override;
    void ApplyLatestColorData();
    void SetColorReceivers(std::vector<Ref<ThumbnailColorReceiver>> receivers) { _receivers = std::move(receivers); }

private:
    VORN_REFLECTED;

    std::vector<Ref<ThumbnailColorReceiver>> _receivers;
    Shared<ColorData> _latest;
};

} // namespace VORN::Tarnox
