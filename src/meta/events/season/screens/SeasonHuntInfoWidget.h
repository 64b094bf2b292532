#pragma once

#include "meta/events/season/screens/SeasonInfoWidget.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class SeasonHuntTokenImageLoader;

/// A tip with the season's token beside it.
class SeasonHuntInfoWidget final : public SeasonInfoWidget {
public:
    void Init(std::string headerKey, std::string descKey) override;

private:
    VORN_REFLECTED;

    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
};

} // namespace VORN::Tarnox
