#pragma once

#include "engine/scene/Component.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/ICharacterAnimationProp.h"

namespace VORN::Tarnox {

/// The root of an outfit's props: stands for all those below it.
class CharacterAnimationPropSet final : public Component, public ICharacterAnimationProp {
public:
    void Initialize(CharacterGraphics& graphics) override;
    void Refresh(CharacterGraphics& graphics) override;
    void Cleanup() override;

private:
    std::vector<Ref<ICharacterAnimationProp>> _props;
};

} // namespace VORN::Tarnox
