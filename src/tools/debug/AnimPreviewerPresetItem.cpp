/*
 * Links one list entry's two buttons to the callbacks its list hands over. The buttons are wired
 * when the component is created, while the name and callbacks arrive later through Setup, so a
 * click looks up whatever Setup stored last.
 */
#include "tools/debug/AnimPreviewerPresetItem.h"

#include "core/Reflect.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "tools/debug/AnimationPreviewerParts.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

using AnimPreviewerParts::SetText;

void AnimPreviewerPresetItem::OnCreate() {
    if (_selectButton)
        _selectButton->OnClick.Add(this, &AnimPreviewerPresetItem::Selected);
    if (_deleteButton)
        _deleteButton->OnClick.Add(this, &AnimPreviewerPresetItem::Deleted);
}

void AnimPreviewerPresetItem::OnDestroy() {
    // Both buttons drop their handlers here, so neither can call into a destroyed entry.
    if (_selectButton)
        _selectButton->OnClick.RemoveAll(this);
    if (_deleteButton)
        _deleteButton->OnClick.RemoveAll(this);
}

// May be called again on the same entry: name, callbacks and label are all replaced.
void AnimPreviewerPresetItem::Setup(std::string preset, Delegate<std::string> onSelected,
                                    Delegate<std::string> onDeleted) {
    _cameraPreset = std::move(preset);
    _onSelectedCallback = std::move(onSelected);
    _onDeletedCallback = std::move(onDeleted);
    SetText(_text, _cameraPreset);
}

void AnimPreviewerPresetItem::Selected() {
    // Until Setup has run the callback is empty, and the click does nothing.
    if (_onSelectedCallback)
        _onSelectedCallback(_cameraPreset);
}

void AnimPreviewerPresetItem::Deleted() {
    if (_onDeletedCallback)
        _onDeletedCallback(_cameraPreset);
}

VORN_REFLECT(AnimPreviewerPresetItem, Component) {
    FIELDS(_selectButton, _deleteButton, _text);
    METHODS(Selected, Deleted);
}

} // namespace VORN::Tarnox
