#pragma once

#include "core/Event.h"

namespace VORN {

struct IAsset;

using AssetEvent = Event<IAsset*>;

/// An asset that announces when it has been checked.
struct IAsset {
    AssetEvent OnValidated;
};

} // namespace VORN
