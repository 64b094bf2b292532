#pragma once

#include "engine/scene/Component.h"

namespace VORN {

/// Despawns its object when the particle system on it has stopped.
class ParticleSystemRecycler final : public Component {
private:
    void OnCreate() override;
};

} // namespace VORN
