/*
 * Gets shader variants compiled ahead of use: each is turned from names into a shader and a
 * keyword list, then handed to RenderPipeline, and the collection counts those that come out
 * ready.
 */
#include "engine/render/ShaderVariantCollection.h"

#include "core/Reflect.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace VORN {

int ShaderVariantCollection::WarmUp() const {
    // An exception from one variant leaves the count, so those after it are not tried.
    return static_cast<int>(
        std::ranges::count_if(Variants, [](const ShaderVariant& variant) { return WarmUp(variant); }));
}

bool ShaderVariantCollection::WarmUp(const ShaderVariant& variant) {
    std::vector<PropertyId> keywords(variant.Keywords.begin(), variant.Keywords.end());
    std::ranges::sort(keywords); // as a material keeps them
    // Only neighbours are compared, so the sort must come first: A, B, A becomes A, A, B and then
    // A, B.
    keywords.erase(std::ranges::unique(keywords).begin(), keywords.end());
    return RenderPipeline::WarmUp(*Shader::Find(variant.Shader), keywords, variant.Textured);
}

VORN_REFLECT(ShaderVariant) {
    FIELDS(Shader, Keywords, Textured);
}

VORN_REFLECT(ShaderVariantCollection, Object) {
    FIELDS(Variants);
}

} // namespace VORN
