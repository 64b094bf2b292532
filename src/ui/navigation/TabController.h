#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// Beside a radio group: makes the pane of the chosen tab from its template, on demand.
class TabController : public Component {
public:
    /// Once.
    void Initialize();

    std::vector<Ref<SceneObject>> tabDisplayTemplates;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void ChoosePane(int index);

    bool _initializeOnAwake = false;
    bool _silentInitialize = false;
    int _silentInitializeIndex = 0; ///< The tab that it starts on.
    Ref<Transform> _displayRoot;
    bool _chacheNonCurrentDisplays = false;

    std::unordered_map<int, Ref<SceneObject>> _cache;
    Ref<SceneObject> _currentDisplay;
    bool _isInitialized = false;
};

} // namespace VORN::Tarnox
