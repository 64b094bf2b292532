/*
 * Fills the hint's two texts from a milestone provider. `SetData` stores the provider and runs
 * `UpdateVisuals`, which reaches the header and description through virtual methods, so a subclass
 * can replace either text alone.
 */
#include "runner/powers/revive/BaseReviveHintDisplay.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/MilestoneProvider.h"

namespace VORN::Tarnox {

void BaseReviveHintDisplay::SetData(Shared<MilestoneProvider> provider) {
    _provider = std::move(provider);
    UpdateVisuals();
}

void BaseReviveHintDisplay::SetActive(bool active) {
    _visualsRoot->SetActive(active);
}

bool BaseReviveHintDisplay::HasMilestoneData() const {
    return _provider && _provider->data;
}

// Needs a provider, since both updates read from it unchecked.
void BaseReviveHintDisplay::UpdateTexts() {
    UpdateHeader();
    UpdateDescription();
}

// A missing provider hides the root, but a later one does not show it again; that takes
// `SetActive`.
void BaseReviveHintDisplay::UpdateVisuals() {
    if (!_provider)
        return _visualsRoot->SetActive(false);
    UpdateTexts();
}

void BaseReviveHintDisplay::UpdateHeader() {
    SetHeaderText(_provider->GetLocalizedReviveHintHeadline());
}

void BaseReviveHintDisplay::UpdateDescription() {
    SetDescriptionText(_provider->GetLocalizedReviveHintDescription());
}

void BaseReviveHintDisplay::SetHeaderText(const std::string& text) {
    _headerText->SetText(text);
}

void BaseReviveHintDisplay::SetDescriptionText(const std::string& text) {
    _descriptionText->SetText(text);
}

VORN_REFLECT(BaseReviveHintDisplay, Component) {
    FIELDS(_visualsRoot, _headerText, _descriptionText);
}

} // namespace VORN::Tarnox
