#pragma once

#include "engine/scene/Component.h"

namespace VORN::Tarnox {

/// A mirrored axis uses the wider of its two insets on both sides.
enum class SafeAreaAnchoringType { None, Anchor, AnchorMirrored };

/// Keeps its rectangle, whose parent fills the screen, inside the safe area.
class SafeAreaAnchoring : public Component {
public:
    SafeAreaAnchoringType verticalAnchoring = SafeAreaAnchoringType::None;
    SafeAreaAnchoringType horizontalAnchoring = SafeAreaAnchoringType::None;

private:
    void OnCreate() override;
    void UpdateAnchoring();
};

} // namespace VORN::Tarnox
