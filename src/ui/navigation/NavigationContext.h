#pragma once

#include "core/Exception.h"
#include "engine/scene/Object.h"
#include "ui/navigation/StateInfo.h"
#include <typeindex>
#include <unordered_map>

namespace VORN::Tarnox {

class ViewConfig;

/// One navigation: its target and its payloads, at most one of each exact type. The history keeps it for as long as
/// its view can be returned to.
class NavigationContext {
public:
    explicit NavigationContext(std::string viewConfigId) : ViewConfigId(std::move(viewConfigId)) {}
    explicit NavigationContext(Tarnox::ViewConfig& viewConfig);
    virtual ~NavigationContext() = default;

    /// With the view's default payloads filled in later. `stateInfo` may be empty.
    static Shared<NavigationContext> Build(std::string viewConfigId, Shared<StateInfo> stateInfo = nullptr);
    static Shared<NavigationContext> Build(Tarnox::ViewConfig& viewConfig, Shared<StateInfo> stateInfo = nullptr);

    /// Stores it under its dynamic type, in place of an earlier one. Empty stores nothing.
    void Set(Shared<StateInfo> value);
    template <class T>
    void SetAs(Shared<T> value) {
        _payloads[typeid(T)] = std::move(value);
    }
    /// Empty unless a payload is stored under exactly `T`.
    template <class T>
    Shared<T> TryGet() const {
        const auto found = _payloads.find(typeid(T));
        return found == _payloads.end() ? nullptr : found->second.template As<T>();
    }
    /// Throws when there is none.
    template <class T>
    Shared<T> Get() const {
        if (!_payloads.contains(typeid(T)))
            throw KeyNotFoundException("The navigation carries no " + Demangle(typeid(T).name()));
        return TryGet<T>();
    }

    void ApplyDefaults() { ShouldApplyDefaults = true; }
    /// Adds the view's default payloads of the types that are not there yet.
    void ApplyDefaultContextsFrom(const Tarnox::ViewConfig* viewConfig);
    const std::string& ViewName() const { return ViewConfigId; }

    Ref<Tarnox::ViewConfig> ViewConfig; ///< Null until the view is loaded.
    std::string ViewConfigId;
    bool ShouldApplyDefaults = false;

private:
    std::unordered_map<std::type_index, Shared<StateInfo>> _payloads;
};

} // namespace VORN::Tarnox
