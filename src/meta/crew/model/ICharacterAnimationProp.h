#pragma once

#include "meta/crew/model/CharacterGraphics.h"

namespace VORN::Tarnox {

/// Something that an outfit brings along, and that fixes itself to the model.
class ICharacterAnimationProp {
public:
    virtual void Initialize(CharacterGraphics& graphics) = 0;
    virtual void Refresh(CharacterGraphics& graphics) = 0;
    virtual void Cleanup() = 0;

protected:
    ~ICharacterAnimationProp() = default;
};

} // namespace VORN::Tarnox
