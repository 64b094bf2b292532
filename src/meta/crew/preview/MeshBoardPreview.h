/*
 * Binds the generic mesh preview to boards. The base reaches the image through the `RenderImage`
 * interface, while `BoardImage` gives the same object by its concrete type; both need
 * `_renderImage` to be set.
 */
#pragma once

#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/crew/preview/MeshPreview.h"
#include "records/crew/BoardUpgradeIdentifier.h"

namespace VORN::Tarnox {

class MeshBoardPreview final : public MeshPreview<BoardUpgradeIdentifier> {
public:
    void SetData(const BoardUpgradeIdentifier& board) override;
    IContentRenderImage& RenderImage() override { return *_renderImage; }
    HoverboardRenderImage& BoardImage() const { return *_renderImage; }

private:
    VORN_REFLECTED;

    Ref<HoverboardRenderImage> _renderImage;
};

} // namespace VORN::Tarnox
