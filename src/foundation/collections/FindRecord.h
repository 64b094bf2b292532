#pragma once

#include "core/Ref.h"

#include <algorithm>
#include <vector>

namespace VORN {

/// The first record of the list that `matches` accepts, or null. Null entries, which data may hold, are skipped.
template <class T, class Predicate>
Shared<T> FindRecord(const std::vector<Shared<T>>& records, Predicate matches) {
    const auto found =
        std::ranges::find_if(records, [&](const Shared<T>& record) { return record && matches(*record); });
    return found == records.end() ? nullptr : *found;
}

} // namespace VORN
