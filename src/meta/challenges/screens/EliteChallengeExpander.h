#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "meta/challenges/screens/ChallengeTierColorSchemaReceiver.h"

namespace VORN {

class LayoutElement;
} // namespace VORN

namespace VORN::Tarnox {

class ScrollListSnapping;

/// Opens the elite tiers below the header once the player joins: its height grows from nothing to the description
/// and the tiers, while the list keeps what the player sees in place.
class EliteChallengeExpander : public Component {
public:
    void Setup(int tierCount, Ref<ScrollListSnapping> scrollRect);
    void Expand();
    /// Where the elite entries go.
    const Ref<Transform>& Root() const { return _content; }
    float Height() const;

private:
    VORN_REFLECTED;

    void Apply(float value);

    Ref<LayoutElement> _layout;
    Ref<Transform> _content;
    float _expandTime = 0.4f;   ///< Seconds of real time of the opening; 0 opens at once.
    float _widgetSize = 0;      ///< Height of one elite tier entry, in units; 0 or more.
    float _descriptionSize = 0; ///< Height of the description, in units; 0 or more.
    AnimationCurve _animation;  ///< The share of the full height by the opening's progress; empty is linear.
    float _value = 0;           ///< The opening's progress, 0 to 1.
    int32_t _tierCount = 0;
    Ref<ScrollListSnapping> _scrollRect;
    float _startScrollPos = 0;
};

} // namespace VORN::Tarnox
