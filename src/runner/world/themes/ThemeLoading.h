#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "runner/world/themes/ThemeConfig.h"
#include "runner/world/themes/ThemeSystemStep.h"

namespace VORN::Tarnox {

/// Loads a city's config, trying each fallback once, and holds it until it is cleaned.
class ThemeLoading final : public ThemeSystemStep {
public:
    static std::string ToConfigAssetId(std::string_view cityId);

    explicit ThemeLoading(std::string_view cityId);

    /// When the city `id` fails, `otherId` is tried.
    void RegisterFallback(std::string_view id, std::string_view otherId);
    float GetLoadingProgress() const { return _loader.GetProgress(); }
    void Clean() override;

    Ref<ThemeConfig> Current;

private:
    void OnExecute() override { _loader.Request(_id); }
    void OnLoaded(Ref<ThemeConfig> config);
    void OnFailed();

    AbstractAssetLoader<ThemeConfig> _loader{this, true};
    std::string _id;
};

} // namespace VORN::Tarnox
