#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// The build types in which a debug item hides itself; flags.
enum class DebugItemVisibility {
    None = 0,
    Editor = 1,
    Enterprise = 2,
    AdHoc = 4,
    Compat = 8,
    PerfTest = 16,
    Store = 32
};

/// A developer's item of the debug panel. This build is of the Store type, which hides an item unless its data says
/// otherwise (the panel's items author `hideOn: Editor`).
class BaseDebugItem : public Component {
public:
    static constexpr DebugItemVisibility ThisBuild = DebugItemVisibility::Store;

    /// Deactivates the item when every bit of `buildType` is in its `_hideOn`.
    void HideIfNeeded(DebugItemVisibility buildType);
    void SetHideOn(DebugItemVisibility hideOn) { _hideOn = hideOn; }

protected:
    void OnCreate() override;

private:
    VORN_REFLECTED;

    DebugItemVisibility _hideOn = DebugItemVisibility::Store;
};

} // namespace VORN::Tarnox
