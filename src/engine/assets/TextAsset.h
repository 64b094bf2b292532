#pragma once

#include "engine/scene/Object.h"

namespace VORN {

/// The bytes of a ".json" or ".txt" file, or of one that a pack step made, as an asset.
class TextAsset : public NamedObject {
public:
    explicit TextAsset(std::string text = {}) : Text(std::move(text)) {}

    std::string Text;
};

} // namespace VORN
