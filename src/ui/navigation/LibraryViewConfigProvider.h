#pragma once

#include "ui/navigation/AddressableMultiViewConfigProvider.h"
#include "ui/navigation/ViewConfigProvider.h"

namespace VORN::Tarnox {

/// Answers inside the call for a view of the `ViewConfigLibrary`, and loads any other.
class LibraryViewConfigProvider final : public ViewConfigProvider {
public:
    void LoadView(const std::string& id, OnDone onDone) override;
    void UnloadView(const std::string& id) override { _fallback.UnloadView(id); }

private:
    AddressableMultiViewConfigProvider _fallback;
};

} // namespace VORN::Tarnox
