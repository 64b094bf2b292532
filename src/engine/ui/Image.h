#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace VORN {

enum class ImageType {
    Auto, ///< Sliced when the sprite has a border, else simple.
    Simple,
    Sliced,
    Filled,
};

/// A radial fill runs clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite in a rectangle; without one, the rectangle in plain colour.
class Image : public Graphic, public ILayoutContent {
public:
    const Shared<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Shared<Sprite> sprite);
    ImageType GetImageType() const { return _type; }
    void SetImageType(ImageType type) { Change(_type, type); }
    /// Shrinks a simple or filled image to the sprite's proportions, about its pivot.
    void SetPreserveAspect(bool preserve) { Change(_preserveAspect, preserve); }

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
    /// 0 fills from the left, from the bottom or clockwise; any other value the opposite way.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { Change(_fillOrigin, origin); }

    /// Sprite pixels to a unit of a sliced border.
    float PixelsPerUnit() const;
    /// Gives the rectangle the sprite's size.
    void SetNativeSize();

    LayoutSizes ContentSizes(int axis) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    Appearance GetAppearance() const override;

private:
    VORN_REFLECTED;

    bool IsSliced() const;
    Rect DrawingRect() const;
    void AddSlices(UIMesh& mesh) const;
    void AddFill(UIMesh& mesh, const Rect& area, const Rect& uv) const;

    Shared<Sprite> _sprite;
    ImageType _type = ImageType::Auto;
    bool _preserveAspect = false;
    float _borderScale = 1;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
};

/// A texture, such as a video or a camera's picture, in a rectangle. Takes a draw of its own.
class RawImage : public Graphic {
public:
    /// Without one the rectangle is drawn in plain colour.
    const Shared<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Shared<Texture> texture) { Change(_texture, std::move(texture)); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { Change(_uvRect, uv); }

protected:
    void PopulateMesh(UIMesh& mesh) override;
    Appearance GetAppearance() const override;

private:
    VORN_REFLECTED;

    Shared<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace VORN
