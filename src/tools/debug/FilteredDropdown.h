#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextLabel.h"

#include <string>
#include <vector>

namespace VORN {
class DropdownList;
class InputField;
} // namespace VORN

namespace VORN::Tarnox {

/// A dropdown with a text filter: typing narrows the options to those that hold the text.
class FilteredDropdown : public Component {
public:
    void Setup(std::vector<std::string> options);
    void SetDefaultOption(std::string option) { _defaultOption = std::move(option); }
    bool IsDefaultSelected() const;
    const std::string& CurrentSelection() const { return _currentSelection; }
    int CurrentSelectionIndex() const { return _currentSelectionIndex; }
    const std::vector<std::string>& CurrentOptions() const { return _currentOptions; }

    void Filter(const std::string& text);
    void Select(int index);

    Event<std::string> OnSelectionChanged;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    VORN_REFLECTED;

    void Show();

    Ref<TextLabel> _headline;
    Ref<DropdownList> _dropdown;  ///< Unset: the first below.
    Ref<InputField> _filterInput; ///< Unset: the first below.
    std::string _initialText = "Select something";
    std::string _defaultOption;
    std::vector<std::string> _allOptions;
    std::vector<std::string> _currentOptions;
    std::string _currentSelection;
    int _currentSelectionIndex = -1; ///< -1 with nothing to select.
};

} // namespace VORN::Tarnox
