/*
 * Rebuilds the visible list of camera presets from a hidden template and passes the entries'
 * clicks on as events that carry the preset's name. The list itself neither loads nor deletes
 * anything; that is left to whoever listens.
 */
#include "tools/debug/AnimPreviewerCameraPresetsScrollView.h"

#include "core/Reflect.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "tools/debug/AnimationPreviewerParts.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::SetActive;

void AnimPreviewerCameraPresetsScrollView::Fill(const std::vector<AnimationPreviewerCameraPreset>& presets) {
    // The exchange empties _items before the first Destroy, so the loop walks a detached list.
    // Entries that are already gone are skipped.
    for (const Ref<AnimPreviewerPresetItem>& item : std::exchange(_items, {}))
        if (item)
            Destroy(&item->Owner());
    _cameraPresets.clear();
    if (!_scrollView || !_entryTemplate)
        return;
    _entryTemplate->SetActive(false);
    for (const AnimationPreviewerCameraPreset& preset : presets) {
        const Ref<SceneObject> entry = Instantiate(_entryTemplate.Get(), _scrollView.Get());
        entry->SetName(preset.Name);
        entry->SetActive(true);
        const Ref<AnimPreviewerPresetItem> item = entry->GetComponent<AnimPreviewerPresetItem>();
        if (!item)
            continue;
        // Both callbacks go through this component, so listeners subscribe once here and stay
        // subscribed when a refill replaces the entries.
        item->Setup(preset.Name, {this, [this](std::string name) { OnSelectionChanged.Raise(name); }},
                    {this, [this](std::string name) { OnSelectionDeleted.Raise(name); }});
        _items.push_back(item);
        _cameraPresets.push_back(preset.Name);
    }
}

VORN_REFLECT(AnimPreviewerCameraPresetsScrollView, Component) {
    FIELDS(_scrollView, _entryTemplate);
}

} // namespace VORN::Tarnox
