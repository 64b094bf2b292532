/*
 * Copies the chosen sides of the source's size delta on each update and keeps its own value for
 * the others.
 */
#include "ui/widgets/CopyRect.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "foundation/pooling/PoolManager.h"
#include "ui/UIHelper.h"

namespace VORN::Tarnox {

void CopyRect::Update() {
    // With 100 x 40 here, 300 x 80 at the source and only the width copied, the result is 300 x
    // 40.
    const Vec2 own = GetRectTransform().SizeDelta(), source = _sourceRect->SizeDelta();
    GetRectTransform().SetSizeDelta({_copyWidth ? source.x : own.x, _copyHeight ? source.y : own.y});
}
VORN_REFLECT(CopyRect, Component) {
    FIELDS(_sourceRect, _copyWidth, _copyHeight);
}

} // namespace VORN::Tarnox
