#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "tools/debug/AnimPreviewerPresetItem.h"
#include "tools/debug/AnimationPreviewer.h"
#include "tools/debug/AnimationPreviewerCameraPreset.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

class AnimPreviewerCameraPresetsScrollView;

/// The load dialog's list of presets, made anew from its template on each fill.
class AnimPreviewerCameraPresetsScrollView : public Component {
public:
    void Fill(const std::vector<AnimationPreviewerCameraPreset>& presets);

    Event<std::string> OnSelectionChanged;
    Event<std::string> OnSelectionDeleted;

private:
    VORN_REFLECTED;

    Ref<Transform> _scrollView;      ///< The list's content, where the entries go.
    Ref<SceneObject> _entryTemplate; ///< With an AnimPreviewerPresetItem; stays hidden.
    std::vector<std::string> _cameraPresets;
    std::vector<Ref<AnimPreviewerPresetItem>> _items;
};

} // namespace VORN::Tarnox
