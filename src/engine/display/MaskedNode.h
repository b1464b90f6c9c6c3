#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A container that shows its children only where a mask picture is opaque. Touches are not
/// limited by the mask, and masks do not nest.
class MaskedNode : public Node {
public:
    explicit MaskedNode(std::string_view texture);

    /// The mask: a hidden child that can be moved, stretched and tweened like any other.
    Image& mask() { return mask_; }

protected:
    void paint(Painter& painter, const Brush& brush) const override;

private:
    Image& mask_;
};

}  // namespace engine
