#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN {
class CanvasGroup;
}

namespace VORN::Tarnox {

class RootPropagator : public Component {};

/// Copies a value that a clip or a tween animates to a list of members, whenever it has changed.
template <class T>
class BasePropagator : public RootPropagator {
public:
    static void Describe(TypeBuilder<BasePropagator>& type) {
        type.template Base<RootPropagator>();
        FIELD(_members);
    }

protected:
    virtual bool HasPropertiesChanged() const = 0;
    virtual void Sync() = 0;

    std::vector<Ref<T>> _members;

private:
    void Start() override { Sync(); }
    void LateUpdate() override {
        if (HasPropertiesChanged())
            Sync();
    }
};

class AlphaPropagator : public BasePropagator<CanvasGroup> {
public:
    float Alpha = 1; ///< Snaps to 0 or 1 within 0.01.

private:
    bool HasPropertiesChanged() const override { return Alpha != _pushed; }
    void Sync() override;

    float _pushed = 1;
};

/// Passes on its own object's local scale and world rotation.
class ScaleRotationPropagator : public BasePropagator<RectTransform> {
    bool HasPropertiesChanged() const override;
    void Sync() override;

    Vec3 _pushedScale;
    Quat _pushedRotation;
};

/// Places its object, a child of a canvas, at a share of that canvas's size from the centre.
class NormalizedPositionController : public Component {
public:
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);

private:
    void OnCreate() override;

    Ref<RectTransform> _canvasRect;
    Vec2 _position;
};

class NormalizedPositionPropagator : public BasePropagator<NormalizedPositionController> {
public:
    Vec2 Position() const { return {XPositionNormalized, YPositionNormalized}; }
    /// Takes effect at once.
    void SetPosition(Vec2 position);

    float XPositionNormalized = 0;
    float YPositionNormalized = 0;

private:
    bool HasPropertiesChanged() const override { return Position() != _pushed; }
    void Sync() override;

    Vec2 _pushed;
};

/// Names the animation that goes with a panel. Only for authoring.
class SlicePanel : public Component {
public:
    const std::string& GetPanelAnimationAssociationType() const { return PanelAnimationAssociation; }

    std::string PanelAnimationAssociation;
};

/// Lists a slice's panels and propagators. Only for authoring.
class AnimationPropagator : public Component {
public:
    std::vector<Ref<SlicePanel>> Panels;
    std::vector<Ref<RootPropagator>> Propagators;
};

} // namespace VORN::Tarnox
