/*
 * Keeps each texture's source beside its OpenGL name, so that all of them can be uploaded again
 * into a new context. Every public call that touches OpenGL binds the context first, which
 * rebuilds the pipeline and the textures when the surface asks for it. Drawing and capturing then
 * share one painting path: clear the target, hand over the vertices, and draw batch by batch. A
 * texture that could not be uploaded has the name zero, and batches that need it are skipped.
 */
#include "platform/gles/GlesRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>

namespace platform {

namespace {

// The ids handed out begin at 1, so 0 stays free for the white pixel, which serves as the mask of
// a batch without one.
constexpr TextureId kWhite = 0;
constexpr GLenum kContextLost = 0x0507;  // GL_CONTEXT_LOST, which the 3.0 header lacks
// Pictures are read in bands to keep memory low: one 1024 pixels wide needs 256 KiB at a time,
// whatever its height.
constexpr int kRowsAtOnce = 64;

std::vector<TextureLevel> whitePixel() {
    return {levelOf({.width = 1, .height = 1, .rgba = {255, 255, 255, 255}})};
}

// Sizes are halved and rounded down, but not below 1, as OpenGL wants of mipmaps: 5x1 is followed
// by 2x1, then 1x1. Nothing may follow 1x1, which would otherwise count as its own half.
bool halves(const TextureLevel& smaller, const TextureLevel& larger) {
    return smaller.width == std::max(1, larger.width / 2) &&
           smaller.height == std::max(1, larger.height / 2) &&
           std::max(larger.width, larger.height) > 1;
}

/// The levels that the driver will take: from the first that is small enough, while each is sound.
std::span<const TextureLevel> usableLevels(const std::vector<TextureLevel>& levels) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    const auto first = std::ranges::find_if(levels, [limit](const TextureLevel& level) {
        return std::min(level.width, level.height) > 0 &&
               std::max(level.width, level.height) <= limit;
    });
    // With a limit of 2048 and widths of 4096, 2048, 1024 and 500, all square, this takes 2048 and
    // 1024: 4096 is too large, and 500 is not half of 1024.
    auto end = first;
    while (end != levels.end() && (end == first || halves(*end, end[-1]))) ++end;
    return {first, end};
}

bool fill(GLint index, const TextureLevel& level) {
    std::vector<std::uint8_t> band;
    for (int top = 0; top < level.height; top += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, level.height - top);
        // The last band may be shorter, as 36 rows after 64 for a height of 100. Each call to
        // readRows has to go on where the last one stopped, since it is told no position.
        band.resize(static_cast<std::size_t>(level.width) * rows * 4);
        if (!level.readRows(band)) return false;
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, top, level.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
    return true;
}

// Gives zero if no level is usable or one cannot be read to its end. It changes the texture bound
// to the active unit, so whoever draws afterwards must bind their own.
GLuint upload(const TextureSource& source) {
    const std::vector<TextureLevel> offered = source();
    const auto levels = usableLevels(offered);
    if (levels.empty()) return 0;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // This fixes the number of levels and all their sizes, derived from the first, which is why
    // levels that do not halve were cut off before.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width,
                   levels[0].height);
    for (GLint index = 0; const TextureLevel& level : levels) {
        if (fill(index++, level)) continue;
        glDeleteTextures(1, &name);
        return 0;
    }
    // The same filter for one level as for many: a software driver compiles a shader for each kind.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void clearTo(GLfloat grey) {
    glClearColor(grey, grey, grey, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Aims drawing at the picture's place in the target: white there, black around it.
void prepareTarget(Extent screen, Extent target) {
    // The box is measured from the top, but OpenGL counts from the bottom. A 640x480 picture in a
    // 640x501 window has 10 rows above it, so its bottom is at 501 - 10 - 480 = 11.
    const Letterbox box = Letterbox::of(screen, target);
    const int bottom = target.height - box.top - box.size.height;
    glViewport(box.left, bottom, box.size.width, box.size.height);
    // glClear heeds the scissor and not the viewport. The test must be off for black to reach the
    // bars, and on again for white to stay within the picture.
    glDisable(GL_SCISSOR_TEST);
    if (box.size != target) {
        clearTo(0);
        glScissor(box.left, bottom, box.size.width, box.size.height);
        glEnable(GL_SCISSOR_TEST);
    }
    clearTo(1);
}

Pixels readTarget(Extent size) {
    const auto row = static_cast<std::ptrdiff_t>(size.width) * 4;
    // Four bytes a pixel make every row a multiple of OpenGL's default packing alignment of 4, so
    // the rows lie without gaps.
    Pixels pixels{size.width, size.height, std::vector<std::uint8_t>(row * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());

    // OpenGL's rows run from the bottom.
    for (auto top = pixels.rgba.begin(), bottom = pixels.rgba.end() - row; top < bottom;
         top += row, bottom -= row) {
        std::swap_ranges(top, top + row, bottom);
    }
    return pixels;
}

}  // namespace

GlesRenderer::GlesRenderer(Surface& surface, Extent screen) : surface_(surface), screen_(screen) {
    // The source must be in the map before the context is bound, since that is when the map's
    // textures are uploaded.
    textures_[kWhite].source = whitePixel;
    bindContext();
}

TextureId GlesRenderer::createTexture(TextureSource source) {
    bindContext();
    const GLuint name = upload(source);
    // It is entered only after the context was bound, so that a refill does not upload it twice,
    // and even with the name zero, so that a later context tries its source again.
    textures_[++lastTexture_] = {.source = std::move(source), .name = name};
    return lastTexture_;
}

void GlesRenderer::destroyTexture(TextureId texture) {
    if (texture == kWhite || !textures_.contains(texture)) return;
    // Binding may refill the context and change the names, so the name is looked up only
    // afterwards.
    bindContext();
    glDeleteTextures(1, &textures_[texture].name);
    textures_.erase(texture);
}

void GlesRenderer::draw(const DrawList& list) {
    bindContext();
    paint(list, surface_.pixelSize());
    surface_.present();
    // The lost frame is not drawn again here; the textures are refilled once a later bind reports
    // a new context.
    if (glGetError() == kContextLost) surface_.loseContext();
}

Pixels GlesRenderer::capture(const DrawList& list) {
    bindContext();

    // A buffer of its own, since a window may be scaled or covered.
    GLuint colors = 0;
    glGenRenderbuffers(1, &colors);
    glBindRenderbuffer(GL_RENDERBUFFER, colors);
    // The format has no alpha, so the pixels read back are opaque.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, screen_.width, screen_.height);
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);

    paint(list, screen_);
    Pixels pixels = readTarget(screen_);

    // Deleting the bound framebuffer puts framebuffer 0 back in its place for later drawing.
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &colors);
    return pixels;
}

void GlesRenderer::bindContext() {
    // True is taken to mean a context with nothing of ours in it: the old texture names are
    // overwritten without being deleted.
    if (!surface_.bind()) return;
    pipeline_.emplace(screen_);
    for (auto& [id, texture] : textures_) texture.name = upload(texture.source);
}

unsigned GlesRenderer::nameOf(TextureId texture) const {
    const auto found = textures_.find(texture);
    return found == textures_.end() ? 0 : found->second.name;
}

void GlesRenderer::paint(const DrawList& list, Extent target) {
    prepareTarget(screen_, target);
    // The vertices of all batches go over at once; each batch then picks its range of quads.
    pipeline_->setVertices(list.vertices);
    for (const Batch& batch : list.batches) {
        const GLuint texture = nameOf(batch.texture);
        const GLuint mask = nameOf(batch.mask ? batch.mask->texture : kWhite);
        // A picture that could not be read shows as nothing, not as a black box.
        if (texture != 0 && mask != 0) pipeline_->draw(batch, texture, mask);
    }
}

}  // namespace platform
