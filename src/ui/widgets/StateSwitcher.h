#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

struct TransformState {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
};

struct RectTransformState {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 AnchoredPosition;
    float Z = 0;
    Vec2 SizeDelta;
    Vec2 Pivot{0.5f};
    Quat Rotation;
    Vec3 Scale{1};
    int SiblingIndex = 0;
};

struct ImageState {
    Ref<Image> Target; ///< An image that has taken its place is left alone.
    VORN::Color Color;
    Shared<VORN::Sprite> Sprite;
};

/// One object's look in one state. What was not captured is left as it is.
struct BaseState {
    void Save(SceneObject& target);
    void Apply(SceneObject& target) const;

    std::string StateID;
    bool ActiveSelf = true;
    Shared<TransformState> Placement; ///< For an object without a rectangle.
    Shared<RectTransformState> Rectangle;
    Shared<ImageState> Picture;
};

/// Named looks of a group of objects, for wired events to switch between.
class StateSwitcher : public Component {
public:
    struct State {
        std::string StateName;
        std::string StateID;
    };
    struct StateTarget {
        void Save(const std::string& stateID);
        void Apply(const std::string& stateID) const;

        Ref<SceneObject> Target;
        std::vector<BaseState> States;
    };

    /// Both take the first that matches; without one nothing happens.
    void SwitchState(const std::string& stateName);
    void SwitchStateUsingID(const std::string& stateID);

    const std::string& CurrentStateID() const { return _currentStateID; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<StateTarget>& Targets() const { return _targets; }

    // For authoring.
    /// Captures every target as it is now.
    void AddState(std::string stateName);
    void SaveState(const State& state);
    void DeleteState(State state);
    void AddTarget(Ref<SceneObject> target) { _targets.push_back({target, {}}); }
    void DeleteTarget(const SceneObject* target);
    /// Drops the targets that no longer exist.
    void ValidateTargets() { DeleteTarget(nullptr); }

private:
    VORN_REFLECTED;

    std::vector<State> _states;
    std::vector<StateTarget> _targets;
    std::string _currentStateID;
};

} // namespace VORN::Tarnox
