/*
 * Requests a city's config by id, with other cities as fallbacks, and reports the outcome to the
 * theme system and the step sequence. Fallbacks must be registered before the step is executed.
 */
#include "runner/world/themes/ThemeLoading.h"

#include "core/EngineLog.h"
#include "core/Text.h"
#include "runner/world/themes/ThemeSystem.h"

namespace VORN::Tarnox {

std::string ThemeLoading::ToConfigAssetId(std::string_view cityId) {
    return ToLower(cityId) + "_config";
}

ThemeLoading::ThemeLoading(std::string_view cityId) : _id(ToConfigAssetId(cityId)) {
    _loader.OnRequestSuccess.Add(this, &ThemeLoading::OnLoaded);
    _loader.OnRequestError.Add(this, &ThemeLoading::OnFailed);
}

void ThemeLoading::RegisterFallback(std::string_view id, std::string_view otherId) {
    // An empty id or a city falling back to itself, in whatever case, adds nothing to try.
    if (!id.empty() && !otherId.empty() && !EqualsIgnoreCase(id, otherId)) {
        _loader.RegisterAssetFallback(ToConfigAssetId(id), ToConfigAssetId(otherId));
    }
}

void ThemeLoading::Clean() {
    // The handlers go before the request, so clearing it can't call back into this step.
    _loader.OnRequestSuccess.Clear();
    _loader.OnRequestError.Clear();
    _loader.ClearFallbacks();
    _loader.ClearRequest();
}

void ThemeLoading::OnLoaded(Ref<ThemeConfig> config) {
    // Set before Finish, because the steps that follow read it.
    Current = config;
    ThemeSystem::Instance().NotifyThemeLoaded(config);
    Finish();
}

void ThemeLoading::OnFailed() {
    EngineLog::Error(fmt::format("Neither '{}' nor any of its fallbacks could be loaded", _id));
    Finish(false);
}

} // namespace VORN::Tarnox
