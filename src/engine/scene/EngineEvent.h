#pragma once

#include "core/Event.h"
#include "core/Reflect.h"
#include "engine/assets/DataReader.h"
#include "engine/scene/Object.h"

namespace VORN {

/// One call that a designer wired to an event.
struct StoredCall {
    Ref<Object> Target;
    const Method* Function = nullptr;
    std::shared_ptr<const void> Constant; ///< The argument, when it is a fixed value.
    Ref<Object> ObjectConstant;           ///< The argument, when it is a fixed object; clones remap it.
    bool TakesEventValue = false;

    /// Does nothing once the target is gone.
    void Invoke(const void* eventValue) const;
    /// Reads a call or a list of them. `eventType` is null for an event without a value.
    static std::vector<StoredCall> ReadList(const DataNode& node, DataReader& reader, const Type* eventType);
};

/// An event that is a field of a component or asset: it makes the calls wired in data, then calls the listeners that
/// code added. It carries one value or none. See docs/authoring.md for the wiring.
template <class... Value>
class EngineEvent : public Event<Value...> {
    static_assert(sizeof...(Value) <= 1);

public:
    void Raise(const Value&... value) const {
        const void* address = nullptr;
        ((address = &value), ...);
        for (const StoredCall& call : _calls)
            call.Invoke(address);
        Event<Value...>::Raise(value...);
    }

    bool HasListeners() const { return !_calls.empty() || Event<Value...>::HasListeners(); }

    static void Describe(TypeBuilder<EngineEvent>& type) {
        FIELD(_calls);
        type.Attribute(ReadWith(+[](EngineEvent& event, const DataNode& node, DataReader& reader) {
            const Type* valueType = nullptr;
            ((valueType = &TypeOf<Value>()), ...);
            event._calls = StoredCall::ReadList(node, reader, valueType);
        }));
    }

    // Listeners belong to one instance: a copy, as in a cloned template, takes only the wired calls.
    EngineEvent() = default;
    EngineEvent(const EngineEvent& other) : Event<Value...>(), _calls(other._calls) {}
    EngineEvent(EngineEvent&&) = default;
    EngineEvent& operator=(EngineEvent&&) = default;
    EngineEvent& operator=(const EngineEvent& other) {
        _calls = other._calls;
        return *this;
    }

private:
    std::vector<StoredCall> _calls;
};

} // namespace VORN
