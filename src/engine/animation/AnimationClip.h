#pragma once

#include "core/Math.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Ease.h"

#include <string>
#include <vector>

namespace VORN {

class SceneObject;

struct ClipKey {
    float Time = 0;
    Vec4 Value;               ///< As many lanes as the property has; a rotation is x, y, z, w.
    Ease Pace = Ease::Linear; ///< Of the way to this key from the one before.
};

/// The keys of one property of one object.
struct ClipTrack {
    /// Names joined by '/', from the animated object down; empty for that object itself.
    std::string Path;
    /// "Position", "Rotation" (a quaternion), "EulerAngles" or "Scale", all local; "Active"; "BlendShape.N" (0 to 100);
    /// or "Component.Field". A suffix such as ".y" or ".a" keys just that lane.
    std::string Property;
    std::vector<ClipKey> Keys; ///< In order of time.
    bool Stepped = false;      ///< Holds each value until the next key.

    Vec4 Sample(float time, bool isRotation) const;
};

/// Keyed motion that an Animator or an Animation plays. It comes from a model (`file#clip`) or from a data file, and
/// is shared by all who play it.
class AnimationClip : public DataAsset {
public:
    std::vector<ClipTrack> Tracks;
    std::vector<AnimationEvent> Events;
    WrapMode Wrap = WrapMode::Once;
    float Length = 0;    ///< Seconds; `OnAfterDeserialize` extends it to the last key and event.
    bool Legacy = false; ///< Made for the simple player and not for an Animator.

    bool IsLooping() const { return Wrap == WrapMode::Loop || Wrap == WrapMode::PingPong; }

    /// Appends the events passed in going forwards from one time to another, both counted on through the loops. An
    /// event at `from` itself counts only when playing starts there.
    void CollectEvents(double from, double to, bool starting, bool looping,
                       std::vector<const AnimationEvent*>& into) const;

    /// Puts keys and events in order, drops the keys that change nothing and settles `Length`. Call it after filling
    /// in a clip. Throws FormatException for a lane of "Rotation" keyed beyond 1, a turn in degrees keyed as a
    /// quaternion's part.
    void OnAfterDeserialize();
};

} // namespace VORN
