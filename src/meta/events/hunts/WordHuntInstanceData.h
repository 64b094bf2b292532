/*
 * Ties the shared spelling logic to the daily hunt's own letter count.
 */
#pragma once

#include "meta/events/hunts/BaseWordHuntInstanceData.h"

namespace VORN::Tarnox {

struct WordHuntInstanceData final : BaseWordHuntInstanceData {
    int CurrentLetterIndex() const override;
};

} // namespace VORN::Tarnox
