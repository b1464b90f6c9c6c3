#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// A picture in memory: rows from the top, four bytes a pixel, RGBA with premultiplied alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A texture of the renderer. Zero stands for plain white.
using TextureId = std::uint32_t;

/// One size of a texture. It is handed over a few rows at a time, so that a large atlas never lies
/// in memory twice.
struct TextureLevel {
    int width = 0;
    int height = 0;
    /// Fills the span with the next rows, laid out as in `Pixels`. False if they cannot be had.
    std::function<bool(std::span<std::uint8_t>)> readRows;
};

/// A level that reads a picture in memory.
TextureLevel levelOf(Pixels pixels);

/// Gives a texture's levels, each half the size of the one before.
using TextureSource = std::function<std::vector<TextureLevel>()>;

enum class BlendFactor : std::uint8_t { Zero, One, OneMinusSourceAlpha, DestinationAlpha };

/// How premultiplied pixels join the screen, whose own alpha is always 1.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kBlendNormal{};
inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kBlendOpaque{BlendFactor::One, BlendFactor::Zero};

struct Vertex {
    float x, y;                         ///< screen pixels from the top left
    float u, v;                         ///< 0 to 1 from the texture's top left
    std::array<std::uint8_t, 4> color;  ///< premultiplied; multiplies the texel
};

/// Limits a batch to where a picture is opaque: its pixels are multiplied by that picture's alpha.
struct Mask {
    TextureId texture = 0;
    /// From the screen to the texture: u = a x + c y + tx, v = b x + d y + ty.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    /// The picture's place in the texture. Nothing shows outside it.
    float left = 0, top = 0, right = 1, bottom = 1;

    bool operator==(const Mask&) const = default;
};

/// A run of quads that are drawn in one call.
struct Batch {
    TextureId texture = 0;
    Blend blend;
    std::optional<Mask> mask;
    int firstQuad = 0;
    int quadCount = 0;
};

/// One frame. A quad is four vertices: top left, top right, bottom left, bottom right.
struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// Draws frames of textured quads.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The renderer keeps the source, and asks it again after the graphics context was lost.
    virtual TextureId createTexture(TextureSource source) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Whether anybody looks at every frame. If not, the game does not trouble to draw them.
    virtual bool watched() const = 0;
    /// Clears the screen to white, draws the list and shows it.
    virtual void draw(const DrawList& list) = 0;
    /// Draws the list as `draw` does and hands back the picture.
    virtual Pixels capture(const DrawList& list) = 0;
};

}  // namespace platform
