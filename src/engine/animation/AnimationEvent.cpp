/*
 * Delivers an event of a clip by calling the method it names, through reflection, on each
 * component of an object that has it. The kind of the method's parameter decides which of the
 * event's values is passed.
 */
#include "engine/animation/AnimationEvent.h"

#include <fmt/format.h>

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "engine/scene/Component.h"

namespace VORN {
namespace {

void Call(Component& component, const AnimationEvent& event) {
    const Instance receiver = component.Reflected();
    const Method* method = receiver.ValueType->FindMethod(event.Call);
    if (!method)
        return;
    const auto invoke = [&](const auto& argument) { method->Invoke(receiver.Address, &argument); };
    if (!method->Parameter)
        return method->Invoke(receiver.Address);

    switch (method->Parameter->Kind) {
    case TypeKind::Float: return invoke(event.Number);
    case TypeKind::Bool: return invoke(event.Number != 0);
    case TypeKind::Enum:
    case TypeKind::Int32: return invoke(RoundToInt(event.Number));
    case TypeKind::String: return invoke(event.Text);
    case TypeKind::Ref: {
        // Without an object the type is Object itself, so there is still a type to upcast from.
        const Instance given = event.Object ? event.Object->Reflected() : Instance{&TypeOf<Object>()};
        return invoke(RefBase(given.ValueType->Upcast(given.Address, *method->Parameter->Element), event.Object));
    }
    default: throw ArgumentException("An animation event has no value for " + event.Call);
    }
}
} // namespace

void AnimationEvent::Send(SceneObject& receiver) const {
    // Goes by index and reads the size anew each time, as a called method may add or remove
    // components. The qualified name is needed because the member `Call` hides the function.
    for (size_t i = 0; i < receiver.Components().size(); ++i)
        Guarded([&] { VORN::Call(*receiver.Components()[i], *this); });
}
VORN_REFLECT(AnimationEvent) {
    FIELDS(Time, Call, Number, Text, Object);
}

} // namespace VORN
