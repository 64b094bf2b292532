#pragma once

#include "core/Reflect.h"
#include "engine/scene/Component.h"
#include "meta/base/tooltips/TooltipData.h"

namespace VORN::Tarnox {

class DetectClickWidget;
class MoveableTooltipBehaviour;
class TooltipParentContainerBehaviour;
class VORNButton;

/// Base of the speech bubbles. Instances come from the tooltip manager's pool and go back there.
class TooltipTemplate : public Component {
public:
    virtual std::string ContextName() const = 0;
    virtual std::string TooltipId() const = 0;
    virtual TooltipLocation Location() const { return TooltipLocation::Other; }
    /// Whether `Initialize` can show that kind of data.
    virtual bool Accepts(const Shared<Tarnox::TooltipData>& data) const = 0;
    virtual void Initialize(Shared<Tarnox::TooltipData> data) = 0;
    virtual void OnTooltipClicked() {}

    /// Moves it there at the end of the frame, so that it is drawn over its anchor's neighbours.
    void ReParentTo(Transform& parent);
    void HideMe();

    int TooltipInstanceId = 0;

protected:
    void OnDisable() override;

private:
    Routine MoveUnder(Ref<Transform> parent);

    Ref<TooltipParentContainerBehaviour> _parentBehavior;
};

} // namespace VORN::Tarnox
