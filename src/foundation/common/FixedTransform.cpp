#include "foundation/common/FixedTransform.h"

#include "core/Reflect.h"

namespace VORN {

void FixedTransform::LateUpdate() {
    Transform& transform = GetTransform();
    if (_fixPosition) {
        _localPosition ? transform.SetLocalPosition(_position) : transform.SetPosition(_position);
    }
    if (_fixRotation) {
        _localRotation ? transform.SetLocalEulerAngles(_rotation) : transform.SetEulerAngles(_rotation);
    }
    if (_fixScale) {
        transform.SetLocalScale(_scale);
    }
}

VORN_REFLECT(FixedTransform, Component) {
    FIELDS(_fixPosition, _localPosition, _position, _fixRotation, _localRotation, _rotation, _fixScale, _scale);
}

} // namespace VORN
