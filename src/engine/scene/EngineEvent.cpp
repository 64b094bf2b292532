/*
 * Turns wiring such as `target.Method` into stored calls and later makes them. Reading settles the
 * receiver, the function and the one source of its argument: the event's value, a fixed value or a
 * fixed object. Invoke relies on that choice and checks no types again.
 */
#include "engine/scene/EngineEvent.h"

#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace VORN {
namespace {

// An exact name wins over a setter: `Enabled` finds `SetEnabled` only if there is no method
// `Enabled`.
const Method* FindMethodOrSetter(Object& target, const std::string& name) {
    const Type& type = *target.Reflected().ValueType;
    const Method* method = type.FindMethod(name);
    return method ? method : type.FindMethod("Set" + name);
}

/// A scene object stands for itself and for everything on it.
void Bind(StoredCall& call, Object& target, const std::string& name) {
    // The object comes before its components, and the first candidate with a match takes the call.
    // Without a match `Function` stays null, which is what the caller tests.
    std::vector<Ref<Object>> candidates{&target};
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        const auto parts = object->GetComponents<Object>();
        candidates.insert(candidates.end(), parts.begin(), parts.end());
    }
    for (const Ref<Object>& candidate : candidates) {
        call.Target = candidate;
        call.Function = FindMethodOrSetter(*candidate, name);
        if (call.Function)
            return;
    }
}

StoredCall ReadCall(const DataNode& node, DataReader& reader, const Type* eventType) {
    if (node.IsMap())
        reader.RejectUnknownKeys(node, {"call", "value"});
    DataNode target = node.IsMap() ? reader.Require(node, "call") : node;
    // The last dot splits, so the target may contain dots itself: `Menu.Panel.Open` calls `Open`
    // on `Menu.Panel`.
    const size_t dot = target.Text.rfind('.');
    if (dot == std::string::npos)
        reader.Fail(node, "a call is written target.Method");
    const std::string name = target.Text.substr(dot + 1);
    target.Text.resize(dot);

    StoredCall call;
    if (const auto object = reader.Read<Ref<Object>>(target))
        Bind(call, *object, name);
    if (!call.Function)
        reader.Fail(node, fmt::format("'{}' has no method '{}'", target.Text, name));

    const Type* parameter = call.Function->Parameter;
    const DataNode* value = node.Find("value");
    if (!parameter) {
        if (value)
            reader.Fail(node, fmt::format("'{}' takes no value", name));
    } else if (!value) {
        // The types must be identical, as the event's value is passed on by bare address without
        // conversion. An event without a value has a null type, which never matches.
        if (parameter != eventType)
            reader.Fail(node, fmt::format("'{}' needs a value of type {}", name, parameter->DisplayName()));
        call.TakesEventValue = true;
    } else if (parameter->Kind == TypeKind::Ref) {
        RefBase reference;
        reader.Read(*value, *parameter, &reference);
        // `ObjectConstant` is typed as Object, so the address is first taken to the whole object
        // and then to its Object base.
        const Instance given = parameter->Element->MostDerived(reference.Address());
        call.ObjectConstant = static_cast<Object*>(given.ValueType->Upcast(given.Address, TypeOf<Object>()));
    } else if (parameter->Create) {
        const std::shared_ptr<void> constant = parameter->Create();
        reader.Read(*value, *parameter, constant.get());
        call.Constant = constant;
    } else {
        reader.Fail(node, fmt::format("a {} cannot be a fixed value", parameter->DisplayName()));
    }
    return call;
}

} // namespace

void StoredCall::Invoke(const void* eventValue) const {
    if (!Target)
        return;
    void* receiver = Target->Reflected().Address;
    // A function without a parameter also leaves here, with a null argument.
    if (TakesEventValue || Constant || !Function->Parameter)
        return Function->Invoke(receiver, TakesEventValue ? eventValue : Constant.get());

    RefBase argument;
    if (ObjectConstant) {
        const Instance given = ObjectConstant->Reflected();
        // The parameter's type may lie at another address within the object than Object does,
        // hence the upcast from the most derived type.
        argument = {given.ValueType->Upcast(given.Address, *Function->Parameter->Element), ObjectConstant};
    }
    Function->Invoke(receiver, &argument);
}

std::vector<StoredCall> StoredCall::ReadList(const DataNode& node, DataReader& reader, const Type* eventType) {
    std::vector<StoredCall> calls;
    for (const DataNode& entry : node.AsList())
        calls.push_back(ReadCall(entry, reader, eventType));
    return calls;
}

VORN_REFLECT(StoredCall) {
    FIELDS(Target, ObjectConstant);
}

} // namespace VORN
