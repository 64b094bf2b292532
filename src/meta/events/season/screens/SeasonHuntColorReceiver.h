#pragma once

#include "ui/schemas/ColorReceiver.h"
#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/widgets/BaseProgressWidget.h"
#include <vector>

namespace VORN {

class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class CitiesManager;
class RichTextLocalized;
class SeasonHunt;
class SeasonHuntTokenImageLoader;
class UITimeIndicator;
class UITimeUpdater;
class SeasonHuntData;

/// Paints its graphics with the season's colours, each receiver by its own index.
class SeasonHuntColorReceiver final : public Component {
public:
    /// A receiver whose index is past the list keeps its colours.
    void ApplyColors(const SeasonHuntData& data) const;

private:
    VORN_REFLECTED;

    std::vector<ColorReceiver> _colorReceivers;
};

} // namespace VORN::Tarnox
