#pragma once

namespace VORN::Tarnox {

class PowerEffect;

struct CustomHoverboardPowerMapping {
    std::string Id;
    Ref<Tarnox::PowerEffect> PowerEffect;
};

} // namespace VORN::Tarnox
