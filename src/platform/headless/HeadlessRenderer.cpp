/*
 * Hands out its own texture ids and keeps only the sources, until a capture needs real textures
 * and translates the ids of its draw list into those of the real renderer.
 */
#include "platform/headless/HeadlessRenderer.h"

#include <limits>

namespace platform {

namespace {

constexpr TextureId kNoSuchTexture = std::numeric_limits<TextureId>::max();

}  // namespace

void HeadlessRenderer::loseContext() {
    if (surface_) surface_->loseContext();
}

TextureId HeadlessRenderer::createTexture(TextureSource source) {
    // Ids start at 1, because realTexture passes 0 through untranslated.
    textures_[++lastTexture_].source = std::move(source);
    return lastTexture_;
}

void HeadlessRenderer::destroyTexture(TextureId texture) {
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    if (found->second.real) real_->destroyTexture(*found->second.real);
    textures_.erase(found);
}

Pixels HeadlessRenderer::capture(const DrawList& list) {
    // The surface is made first because the renderer is built on it.
    if (!real_) real_.emplace(surface_.emplace(screen_), screen_);

    DrawList translated = list;
    for (Batch& batch : translated.batches) {
        batch.texture = realTexture(batch.texture);
        if (batch.mask) batch.mask->texture = realTexture(batch.mask->texture);
    }
    return real_->capture(translated);
}

TextureId HeadlessRenderer::realTexture(TextureId texture) {
    if (texture == 0) return 0;
    const auto found = textures_.find(texture);
    if (found == textures_.end()) return kNoSuchTexture;

    auto& [source, real] = found->second;
    // A source becomes a real texture once, at the first capture that uses it; later captures
    // reuse its id.
    if (!real) real = real_->createTexture(source);
    return *real;
}

}  // namespace platform
