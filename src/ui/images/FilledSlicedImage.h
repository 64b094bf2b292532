#pragma once

#include "engine/ui/Image.h"

namespace VORN::Tarnox {

/// An image that is sliced and filled at once: its end caps keep their shape, and the moving edge cuts the picture.
/// It fills along x or y, by the fill fields alone; its type and aspect settings play no part.
class FilledSlicedImage : public Image {
public:
    /// The fill methods that it fills by; each value is the index of its axis.
    enum class FilledSlicedMethod { Horizontal = 0, Vertical = 1 };

protected:
    void PopulateMesh(UIMesh& mesh) override;
};

} // namespace VORN::Tarnox
