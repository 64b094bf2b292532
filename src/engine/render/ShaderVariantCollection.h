#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace VORN {

/// One way a shader is drawn with: its keywords, and whether a main texture is bound.
struct ShaderVariant {
    std::string Shader;                ///< The name that materials give, such as "ui" for shader_ui.glsl.
    std::vector<std::string> Keywords; ///< In any order.
    bool Textured = true;
};

/// The variants that the game draws with early, so that they can be compiled before they are first needed. An asset,
/// shared like any other. Main thread only.
class ShaderVariantCollection : public NamedObject {
public:
    /// Compiles every variant now on the current display. Returns how many are ready; with drawing off, none.
    /// A shader that does not exist throws, one that does not compile is logged and left out.
    int WarmUp() const;
    /// The same for one variant: whether it is ready.
    static bool WarmUp(const ShaderVariant& variant);

    std::vector<ShaderVariant> Variants;
};

} // namespace VORN
