/*
 * Builds navigation contexts, which hold at most one payload per type. Both Build overloads let
 * the defaults in first and then set the caller's payload.
 */
#include "ui/navigation/NavigationContext.h"

#include "core/Reflect.h"
#include "ui/navigation/DefaultNavigationContextBase.h"
#include "ui/navigation/ViewConfig.h"
#include "ui/navigation/ViewConfigId.h"

namespace VORN::Tarnox {

namespace {

Shared<NavigationContext> Fill(Shared<NavigationContext> context, Shared<StateInfo> stateInfo) {
    context->ApplyDefaults();
    context->Set(std::move(stateInfo));
    return context;
}
} // namespace

NavigationContext::NavigationContext(Tarnox::ViewConfig& viewConfig)
    : ViewConfig(&viewConfig), ViewConfigId(viewConfig.Name()) {}

Shared<NavigationContext> NavigationContext::Build(std::string viewConfigId, Shared<StateInfo> stateInfo) {
    return Fill(New<NavigationContext>(std::move(viewConfigId)), std::move(stateInfo));
}

Shared<NavigationContext> NavigationContext::Build(Tarnox::ViewConfig& viewConfig, Shared<StateInfo> stateInfo) {
    return Fill(New<NavigationContext>(viewConfig), std::move(stateInfo));
}

void NavigationContext::Set(Shared<StateInfo> value) {
    // The key is the typeid of the object, so a second payload of a type replaces the first. Null
    // is ignored, which lets Build pass on a missing payload.
    if (const StateInfo* payload = value.get())
        _payloads[typeid(*payload)] = std::move(value);
}

void NavigationContext::ApplyDefaultContextsFrom(const Tarnox::ViewConfig* viewConfig) {
    if (!viewConfig)
        return;
    for (const auto& producer : viewConfig->DefaultContexts) {
        const Shared<StateInfo> payload = producer->GetStateInfo();
        const StateInfo& made = *payload;
        // Unlike Set, this keeps an entry that is already there: a default never replaces a
        // payload, and of two producers of one type the first wins.
        _payloads.try_emplace(typeid(made), payload);
    }
}

} // namespace VORN::Tarnox
