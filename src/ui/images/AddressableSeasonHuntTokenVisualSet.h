#pragma once

#include "ui/images/AddressableItemVisualSet.h"

namespace VORN::Tarnox {

/// The look of the running season's token: its `SeasonTokenId`, else "default".
class AddressableSeasonHuntTokenVisualSet : public AddressableItemVisualSet {
public:
    static constexpr std::string_view DefaultId = "default";
    std::string GetVisualsId() const override;
};

} // namespace VORN::Tarnox
