#include "engine/render/ShaderVariantCollection.h"

#include "core/Reflect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace VORN {

int ShaderVariantCollection::WarmUp() const {
    int ready = 0;
    for (const ShaderVariant& variant : Variants) {
        std::vector<PropertyId> keywords(variant.Keywords.begin(), variant.Keywords.end());
        std::ranges::sort(keywords); // as a material keeps them
        keywords.erase(std::ranges::unique(keywords).begin(), keywords.end());
        ready += RenderPipeline::WarmUp(*Shader::Find(variant.Shader), keywords, variant.Textured);
    }
    return ready;
}

VORN_REFLECT(ShaderVariant) {
    FIELDS(Shader, Keywords, Textured);
}

VORN_REFLECT(ShaderVariantCollection, Object) {
    FIELDS(Variants);
}

} // namespace VORN
