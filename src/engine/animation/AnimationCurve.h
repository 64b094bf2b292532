#pragma once

#include <optional>
#include <vector>

namespace VORN {

/// What happens past the end of a curve or a clip.
enum class WrapMode {
    Once, ///< A clip stops; a curve keeps its end value.
    Loop,
    PingPong,
    ClampForever, ///< A clip keeps showing its last frame and counts as playing.
};

/// Brings any time into 0..length.
float WrapTime(double time, float length, WrapMode mode);

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// Value per unit of time on either side. Without `InSlope` the key gets one that is smooth and never overshoots;
    /// without `OutSlope` it leaves as it arrived.
    std::optional<float> InSlope;
    std::optional<float> OutSlope;
};

/// A value as a function of time: a cubic spline through keys. Two keys without slopes give a straight line.
struct AnimationCurve {
    std::vector<Keyframe> Keys; ///< In order of time.
    WrapMode Wrap = WrapMode::Once;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    bool IsEmpty() const { return Keys.empty(); }
    float StartTime() const { return IsEmpty() ? 0 : Keys.front().Time; }
    float EndTime() const { return IsEmpty() ? 0 : Keys.back().Time; }

    /// 0 for an empty curve.
    float Evaluate(float time) const;
    /// With 0 at the first key and 1 at the last.
    float EvaluateNormalized(float fraction) const;

    void OnAfterDeserialize();
};

} // namespace VORN
