/*
 * Adds speed times frame time to an offset on each update and hands it to the material. At a speed
 * of 0.5, two seconds add 1, a whole texture size.
 */
#include "runner/world/effects/TextureOffsetAnimation.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace VORN::Tarnox {

void TextureOffsetAnimation::OnCreate() {
    _material = GetComponent<Renderer>()->OwnMaterial();
    _material->SetMainTextureOffset(_offset);
}

void TextureOffsetAnimation::Update() {
    _offset += _speed * Time::DeltaTime();
    _material->SetMainTextureOffset(_offset);
}

VORN_REFLECT(TextureOffsetAnimation, Component) {
    FIELDS(_speed, _offset);
}

} // namespace VORN::Tarnox
