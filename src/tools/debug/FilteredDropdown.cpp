/*
 * Narrows a dropdown to the options that contain a typed text, while the selection follows its
 * option by text and not by place. Setup must come first: it fills the full list, from which each
 * filtering starts afresh, and connects both controls. The current list, index and selected text
 * change together, and listeners hear of a selection only when filtering drops the selected option
 * or the user picks one.
 */
#include "tools/debug/FilteredDropdown.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/ui/controls/DropdownList.h"
#include "engine/ui/controls/InputField.h"
#include "tools/debug/AnimationPreviewerParts.h"

#include <algorithm>

namespace VORN::Tarnox {

using AnimPreviewerParts::SetText;

// Selects the first entry without raising OnSelectionChanged, so a caller that needs the initial
// choice must take it for itself.
void FilteredDropdown::Setup(std::vector<std::string> options) {
    SetText(_headline, _initialText);
    _allOptions = std::move(options);
    _currentOptions.clear();
    if (!_defaultOption.empty())
        _currentOptions.push_back(_defaultOption);
    _currentOptions.insert(_currentOptions.end(), _allOptions.begin(), _allOptions.end());
    // An empty list without a default has nothing to select.
    _currentSelectionIndex = _currentOptions.empty() ? -1 : 0;
    _currentSelection = _currentOptions.empty() ? std::string() : _currentOptions.front();
    if (_filterInput) {
        // Removing before adding keeps a single subscription when Setup runs again.
        _filterInput->OnValueChanged.RemoveAll(this);
        _filterInput->OnValueChanged.Add(this, &FilteredDropdown::Filter);
    }
    if (_dropdown) {
        _dropdown->OnValueChanged.RemoveAll(this);
        _dropdown->OnValueChanged.Add(this, &FilteredDropdown::Select);
    }
    Show();
}

void FilteredDropdown::OnCreate() {
    if (!_dropdown)
        _dropdown = Owner().GetComponentInChildren<DropdownList>(true);
    if (!_filterInput)
        _filterInput = Owner().GetComponentInChildren<InputField>(true);
}

void FilteredDropdown::OnDestroy() {
    if (_filterInput)
        _filterInput->OnValueChanged.RemoveAll(this);
    if (_dropdown)
        _dropdown->OnValueChanged.RemoveAll(this);
}

void FilteredDropdown::Show() {
    if (!_dropdown)
        return;
    _dropdown->SetOptions(_currentOptions);
    // Set silently, so that showing the list does not come back through Select. The index is -1
    // for an empty list and is raised to 0 for the control.
    _dropdown->SetValueWithoutNotify(std::max(_currentSelectionIndex, 0));
}

void FilteredDropdown::Filter(const std::string& text) {
    std::vector<std::string> options;
    if (!_defaultOption.empty())
        options.push_back(_defaultOption);
    // The match is by letter case and anywhere in the option. An empty text matches all, which
    // brings the full list back.
    for (const std::string& option : _allOptions)
        if (option.find(text) != std::string::npos)
            options.push_back(option);
    // When nothing matches, the default entry alone does not count as a result, and the previous
    // list and selection stay.
    if (options.empty() || (options.size() == 1 && !_defaultOption.empty()))
        return;
    _currentOptions = std::move(options);
    const auto kept = std::ranges::find(_currentOptions, _currentSelection);
    if (kept != _currentOptions.end()) {
        // Only the place has changed, so no event. With default "Any" and options "idle", "run",
        // "jump", a selected "jump" moves from index 3 to 1 when the filter is "jum".
        _currentSelectionIndex = static_cast<int>(kept - _currentOptions.begin());
    } else {
        _currentSelectionIndex = 0;
        _currentSelection = _currentOptions.front();
        OnSelectionChanged.Raise(_currentSelection);
    }
    Show();
}

void FilteredDropdown::Select(int index) {
    // The index refers to the filtered list, not to the full one.
    if (index < 0 || index >= static_cast<int>(_currentOptions.size()))
        return;
    _currentSelectionIndex = index;
    _currentSelection = _currentOptions[static_cast<size_t>(index)];
    OnSelectionChanged.Raise(_currentSelection);
}

bool FilteredDropdown::IsDefaultSelected() const {
    // Setup and Filter both put the default first, so index 0 means the default whenever there is
    // one.
    return !_defaultOption.empty() && _dropdown && _dropdown->Value() == 0;
}

VORN_REFLECT(FilteredDropdown, Component) {
    FIELDS(_headline, _dropdown, _filterInput, _initialText, _defaultOption);
}

} // namespace VORN::Tarnox
