#pragma once

#include "records/content/KeyReference.h"
#include "records/content/TypedKeyReferences.h"
#include "records/economy/ProductGroupData.h"
#include "records/economy/UpgradesList.h"

namespace VORN::Tarnox {

struct BoostsData {
    Shared<ProductGroupData> SingleUseGroup() const { return KeyReference<ProductGroupData>::Get(SingleUseGroupId); }

    std::string SingleUseGroupId;                           ///< The group of power-ups used up in one run.
    std::vector<Shared<Tarnox::UpgradesList>> UpgradesList; ///< One for each power-up that can be raised.
};

} // namespace VORN::Tarnox
