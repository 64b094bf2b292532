#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Camera;
} // namespace VORN

namespace VORN::Tarnox {

class MeshBoardPreview;
class MeshCharacterPreview;
class MeshTokenBoostPreview;
struct ProductData;

/// Shows the main reward item of a product in the one of its previews that fits the item's type.
class MeshPreviewController final : public Component {
public:
    /// Activates the fitting preview and gives it the item; never deactivates one. Other items show nothing.
    void ShowFromRewardItem(const ProductData& product);

private:
    VORN_REFLECTED;

    Ref<MeshCharacterPreview> _characterWidget;
    Ref<MeshBoardPreview> _boardWidget;
    Ref<MeshTokenBoostPreview> _tokenBoostWidget;
    Ref<Camera> _renderCamera;
};

} // namespace VORN::Tarnox
