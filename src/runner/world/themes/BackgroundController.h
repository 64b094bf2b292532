#pragma once

#include "runner/world/themes/BackgroundLayerController.h"

#include <memory>

namespace VORN {
class BoolVariable;
}

namespace VORN::Tarnox {

/// Keeps the current city's skyline at a fixed distance ahead of the runner.
class BackgroundController final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override { _layers.clear(); }
    void LateUpdate() override;
    void HandleThemePrepared(Ref<ThemeConfig> config);

    Ref<BoolVariable> _runPaused;
    Shared<Material> _baseMaterial;
    Shared<Material> _depthMaterial;
    float _distanceFromPlayer = 0;
    std::vector<std::unique_ptr<BackgroundLayerController>> _layers;
};

} // namespace VORN::Tarnox
