#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"

#include <string>

namespace VORN::Tarnox {

class VORNButton;

/// One preset of the load dialog's list: its name, and buttons that pick it or delete it.
class AnimPreviewerPresetItem : public Component {
public:
    void Setup(std::string preset, Delegate<std::string> onSelected, Delegate<std::string> onDeleted);
    void Selected();
    void Deleted();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    Ref<VORNButton> _selectButton;
    Ref<VORNButton> _deleteButton;
    Ref<TextLabel> _text;
    std::string _cameraPreset;
    Delegate<std::string> _onSelectedCallback;
    Delegate<std::string> _onDeletedCallback;
};

} // namespace VORN::Tarnox
