#pragma once

namespace VORN {

/// Something that wants a call in every frame without being a component. Implement it on a `Trackable`.
class ITickable {
public:
    virtual ~ITickable() = default;

    /// For its own users; the scheduler ticks it regardless.
    virtual bool IsTickable() const = 0;
    /// Times are in seconds. The last one is real time, but 0 while game time stands still.
    virtual void OnTick(bool isApplicationFocused, bool isApplicationPaused, float deltaTime, float unscaledDeltaTime,
                        float unscaledDeltaTimeWhilePlaying) = 0;
};

} // namespace VORN
