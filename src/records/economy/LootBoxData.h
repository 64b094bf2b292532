#pragma once

#include "core/Ref.h"
#include "records/economy/LootTableData.h"

namespace VORN::Tarnox {

struct LootBoxData {
    const std::string& JsonKey() const { return ID; }
    Shared<LootTableData> LootTable() const;

    std::string ID;          ///< Unique; what products, rewards and queues name.
    std::string Name;        ///< A text key.
    std::string VisualId;    ///< Names the box's look.
    std::string LootTableId; ///< Required; an unknown table opens the box to nothing, logged.
};

} // namespace VORN::Tarnox
