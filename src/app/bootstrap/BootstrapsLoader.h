#pragma once

#include "app/bootstrap/BootstrapAsync.h"

namespace VORN::Tarnox {

class BootstrapItemStateInfoAsync;
class ViewConfig;

/// Opens the loading view and, once that has been drawn, creates the pipeline.
class BootstrapsLoader : public Component {
private:
    VORN_REFLECTED;
    void Start() override { StartRoutine(Load()); }
    Routine Load();
    void OnBootstrapComplete();

    Ref<BootstrapAsync> _bootstrapsTemplate;
    Ref<ViewConfig> _loadingViewConfig; ///< May be unset.
    Shared<BootstrapItemStateInfoAsync> _loadingSliceContext;
    Ref<BootstrapAsync> _bootstrap; ///< Made from the template.
};

} // namespace VORN::Tarnox
