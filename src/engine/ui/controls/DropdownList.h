#pragma once

#include "engine/ui/controls/Selectable.h"

namespace VORN {

class TextLabel;

/// One of several texts. A click opens a copy of its list over all else on the canvas; a click elsewhere closes it.
class DropdownList : public Selectable {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Closes the list and keeps the index within range, raising nothing.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Raises `OnValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return _overlay; }
    void Show();
    void Hide();
    void OnPointerClick(const PointerEventData& pointer) override;

    EngineEvent<int> OnValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void AddItems(SceneObject& list);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<TextLabel> _caption;
    Ref<SceneObject> _list; ///< Inactive. Its first `Button`, with a label below it, is repeated for each option.
    Ref<SceneObject> _overlay;
};

} // namespace VORN
