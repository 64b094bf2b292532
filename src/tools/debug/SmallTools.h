#pragma once

#include "engine/scene/Component.h"
#include "foundation/common/SystemProvider.h"
#include "meta/menus/notifications/DeviceNotification.h"
#include "platform/Input.h"

#include <string>

namespace VORN {
class EventChannel;
class Shader;
class Texture;
} // namespace VORN

namespace VORN::Tarnox {

/// A reminder that a developer fills by hand; its icon is ignored.
class DebugDeviceNotification : public DeviceNotification {
public:
    /// `deliveryTime` is the date's raw value, in ticks.
    void SetDeliveryTime(int64_t deliveryTime) { DeviceNotification::SetDeliveryTime(DateTime(deliveryTime)); }
    using DeviceNotification::SetDeliveryTime;
    void SetIcon(std::string /*icon*/) override {}
};

/// Standing by for the run's debug keys; in this build it does nothing.
class RunDebugSystem : public AssetSystem {
public:
    struct InputEventWrapper {
        Key KeyCode = Key::Other;
        Ref<EventChannel> Event;
        std::string SpawnID;
    };

    void UpdateRun() {}

private:
    VORN_REFLECTED;
};

enum class PlacementLocationType { Default, Top, Back };

/// Where the chunk-building tools would place a piece; no behaviour.
class ToolboxTemplate : public Component {
public:
    PlacementLocationType PlacementLocation = PlacementLocationType::Default;
    std::string TransformParentPath;
    std::string ToolboxHierarchyPath;
    bool RequireSelectedChunk = true;

private:
    VORN_REFLECTED;
};

/// A shader and a texture for trying materials by hand; no behaviour.
class MaterialPermutationTester : public Component {
private:
    VORN_REFLECTED;

    Shared<Shader> _shader;
    Shared<Texture> _texture;
};

} // namespace VORN::Tarnox
