#pragma once

#include "core/Event.h"
#include "core/Math.h"
#include "engine/scene/Object.h"

namespace VORN {
class Camera;
class EventChannel;
class Transform;
} // namespace VORN

namespace VORN::Tarnox {

class CameraConfig;

/// Where the camera wants to be. Modifiers write it each frame, and the camera eases toward it.
struct CameraContext {
    Ref<VORN::Camera> Camera;
    Vec3 Focus;            ///< What the camera looks at, from its own position.
    Ref<Transform> Anchor; ///< The runner.
    Vec3 Position;
    Vec3 FocusOffset;
    float FieldOfView = 0;
    Vec3 Speed;
};

/// One step in working out the camera's place.
class CameraModifier : public DataAsset {
public:
    /// How far below and above its usual height over the runner a clamped camera may be.
    static constexpr float FrameCapYMin = -25;
    static constexpr float FrameCapYMax = 0;

    /// Whether it changed the context.
    virtual bool Apply(CameraContext& context) = 0;

    Ref<CameraConfig> Config; ///< The one that is applying it.

protected:
    static Vec3 AddBias(Vec3 position, Vec3 bias) { return position * bias; }
    Vec3 BasePosition(const CameraContext& context) const;
    Vec3 ClampPosition(Vec3 position, const CameraContext& context) const;
};

/// One way of filming the runner.
class CameraConfig final : public DataAsset {
public:
    void ApplyModifiers(CameraContext& context);

    int Priority = 0;   ///< Of several that are switched on, the lowest wins.
    Vec3 Speed{1};      ///< How fast the camera follows on each axis, in shares of the gap a second.
    Vec3 Offset{1};     ///< From the runner.
    Vec3 OffsetBias{1}; ///< Scales the resulting position.
    float FieldOfView = 68;
    bool ApplyInstantly = false; ///< May take over in mid-air; others wait for the landing.

private:
    VORN_REFLECTED;

    /// Applied in order; the first must set the position.
    std::vector<Ref<CameraModifier>> _modifiers;
};

/// A config that can be switched on and off.
class CameraConfigWrapper : public Trackable {
public:
    virtual ~CameraConfigWrapper() = default;

    virtual void Initialize() { SetIsActive(false); }
    virtual void Uninitialize() {}

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    Ref<CameraConfig> Config;
    Event<Ref<CameraConfig>> StateChanged;

private:
    bool _isActive = false;
};

/// One that channels switch.
class CameraConfigEventWrapper final : public CameraConfigWrapper {
public:
    void Initialize() override;
    void Uninitialize() override;

private:
    VORN_REFLECTED;

    Ref<EventChannel> _onEvent;
    Ref<EventChannel> _offEvent;
};

/// A piece of the route, such as a tunnel, that has a say in where the camera goes while the runner is inside.
class ICameraEnvironment {
public:
    /// Whether it changed the context.
    virtual bool Apply(CameraContext& context) = 0;

protected:
    ~ICameraEnvironment() = default;
};

/// Asks the registered environments in turn, until one applies.
class CameraEnvironmentModifier final : public CameraModifier {
public:
    /// Registering twice changes nothing.
    void Register(Ref<ICameraEnvironment> environment);
    void Unregister(Ref<ICameraEnvironment> environment);
    bool Apply(CameraContext& context) override;

private:
    std::vector<Ref<ICameraEnvironment>> _environments;
};

} // namespace VORN::Tarnox
