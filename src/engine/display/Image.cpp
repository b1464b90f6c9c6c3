/*
 * Fetches textures by name and paints them before whatever the base node paints.
 */
#include "engine/display/Image.h"

#include "engine/Runtime.h"
#include "engine/assets/AssetManager.h"

namespace engine {

void Image::setTexture(std::string_view name) {
    texture_ = runtime().assets().getTexture(name);
}

void Image::paint(Painter& painter, const Brush& brush) const {
    if (texture_) painter.picture(*texture_, brush);
    Node::paint(painter, brush);
}

}  // namespace engine
