#pragma once

#include "meta/base/banners/Dropdown.h"

namespace VORN::Tarnox {

class WordHuntModel;
class WordHuntStateWidget;
struct BaseWordHuntInstanceData;

/// The banner of a letter just collected: the word with the letters found so far picked out.
class WordHuntProgressDropdown final : public Dropdown {
public:
    void Initialize(Shared<WordHuntModel> state, const BaseWordHuntInstanceData* instanceData);
    /// Shows only the word's progress.
    void Initialize(const std::string& currentWord, int letterIndex);

private:
    VORN_REFLECTED;

    Ref<WordHuntStateWidget> _wordHuntStateWidget;
};

} // namespace VORN::Tarnox
