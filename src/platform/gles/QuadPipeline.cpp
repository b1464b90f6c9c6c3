/*
 * Draws batches of textured quads with two programs made from the same shader texts, one plain and
 * one that also samples a mask. The constructor leaves its vertex and index buffers bound and
 * their layout described, and the later calls rely on those bindings. Vertices must be set before
 * the batches that refer to them are drawn, which also makes sure that there are indices enough.
 * Indices are kept from frame to frame and rewritten only when more quads come than they cover.
 */
#include "platform/gles/QuadPipeline.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

#include "platform/DeviceError.h"

namespace platform {

namespace {

// Positions are in screen pixels with y pointing down. On a 640x480 screen toClip is (2/640,
// -2/480), so (0, 0) goes to (-1, 1) and (640, 480) to (1, -1). The mask's place is computed from
// the same pixel position, not from the texel.
constexpr const char* kVertexShader = R"(
uniform vec2 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 place;
out vec4 tint;
#ifdef MASKED
uniform mat3x2 maskTransform;
out vec2 maskPlace;
#endif
void main() {
    gl_Position = vec4(position * toClip + vec2(-1.0, 1.0), 0.0, 1.0);
    place = texel;
    tint = color;
#ifdef MASKED
    maskPlace = maskTransform * vec3(position, 1.0);
#endif
}
)";

// One level is sampled, not a blend of two, which halves the work of a software rasterizer. The
// bias moves the change-over so that no level is magnified by more than 7% while a larger exists.
// Everything is highp: mediump is too coarse for an atlas, and slower in software besides.
constexpr const char* kFragmentShader = R"(
precision highp float;
const float kSharper = -0.4;
uniform highp sampler2D picture;
in vec2 place;
in vec4 tint;
out vec4 pixel;
#ifdef MASKED
uniform highp sampler2D mask;
uniform vec4 maskBounds;
in vec2 maskPlace;
#endif
void main() {
    pixel = texture(picture, place, kSharper) * tint;
#ifdef MASKED
    vec2 inside = step(maskBounds.xy, maskPlace) * step(maskPlace, maskBounds.zw);
    pixel *= texture(mask, maskPlace, kSharper).a * inside.x * inside.y;
#endif
}
)";

// Two triangles that share the edge between corners 1 and 2, so a quad's corners must come in
// zigzag order, not around its rim. Quad 2 has the indices 8, 9, 10, 10, 9, 11.
constexpr std::array<GLuint, 6> kQuadCorners{0, 1, 2, 2, 1, 3};
// The picture's sampler is never set, since uniforms start at zero and so it reads unit 0.
constexpr int kMaskUnit = 1;

void attachShader(GLuint program, GLenum kind, const char* defines, const char* body) {
    // The version must stand before everything else in a shader, so the defines come second.
    const std::array sources{"#version 300 es\n", defines, body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on while it is attached, and goes with the program.
    glDeleteShader(shader);
}

GLuint makeProgram(Extent screen, const char* defines) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, defines, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
    glLinkProgram(program);

    // Compiling is not checked by itself, since a shader that failed to compile makes the link
    // fail too.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw DeviceError(std::string("the graphics driver refuses the shaders: ") + log.data());
    }

    // glUniform calls set the program in use, so this must come first. The screen's size is fixed,
    // so the scale is set just once.
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "toClip"), 2.0F / static_cast<float>(screen.width),
                -2.0F / static_cast<float>(screen.height));
    // The plain program has no such uniform; its location is then -1, which OpenGL ignores
    // silently.
    glUniform1i(glGetUniformLocation(program, "mask"), kMaskUnit);
    return program;
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not a float is normalized, so a colour byte of 255 arrives as 1.0. The call also
    // records the buffer bound at that moment, so the vertex buffer has to be bound already.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          bufferOffset(offset));
}

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::One:
        case BlendFactor::DestinationAlpha: break;  // the screen is opaque, whatever its format
    }
    return GL_ONE;
}

void useBlend(Blend blend) {
    if (blend == kBlendOpaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(blend.source), glFactor(blend.destination));
    }
}

}  // namespace

// The uniform locations are asked of the masked program, so that member has to be declared ahead
// of them.
QuadPipeline::QuadPipeline(Extent screen)
    : plain_(makeProgram(screen, "")),
      masked_(makeProgram(screen, "#define MASKED\n")),
      maskTransform_(glGetUniformLocation(masked_, "maskTransform")),
      maskBounds_(glGetUniformLocation(masked_, "maskBounds")) {
    // Dithering is on by default in OpenGL ES, and could alter colours on a target of low depth.
    glDisable(GL_DITHER);

    // The names are not kept, so nothing else in this context may bind other buffers to these two
    // targets.
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void QuadPipeline::setVertices(const std::vector<Vertex>& vertices) {
    reserveIndices(vertices.size() / 4);
    // This replaces the whole store, so a draw still under way keeps the old vertices. The
    // attributes stay valid, since they refer to the buffer and not to its store.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

void QuadPipeline::draw(const Batch& batch, unsigned texture, unsigned maskTexture) const {
    glUseProgram(batch.mask ? masked_ : plain_);
    if (batch.mask) useMask(*batch.mask, maskTexture);
    glBindTexture(GL_TEXTURE_2D, texture);
    useBlend(batch.blend);
    // Six indices of four bytes make 24 bytes a quad: a batch of 3 quads from quad 10 draws 18
    // indices from byte 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadCorners.size()),
                   GL_UNSIGNED_INT, bufferOffset(batch.firstQuad * sizeof(kQuadCorners)));
}

void QuadPipeline::reserveIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    // Twice what is asked for, so that a slowly growing scene seldom rewrites them: 100 quads
    // reserve 200, and only the 201st leads to 402.
    indexedQuads_ = quads * 2;

    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * kQuadCorners.size());
    for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
        for (const GLuint corner : kQuadCorners) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
}

// The masked program must be in use already, since the uniforms go to the current one.
void QuadPipeline::useMask(const Mask& mask, unsigned texture) const {
    // Three columns of two: a pixel (x, y) lands at (a*x + c*y + tx, b*x + d*y + ty) in the mask,
    // and outside the bounds the shader makes it vanish.
    const std::array columns{mask.a, mask.b, mask.c, mask.d, mask.tx, mask.ty};
    glUniformMatrix3x2fv(maskTransform_, 1, GL_FALSE, columns.data());
    glUniform4f(maskBounds_, mask.left, mask.top, mask.right, mask.bottom);
    glActiveTexture(GL_TEXTURE0 + kMaskUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The picture is bound next without naming a unit, and uploads do the same, so unit 0 must be
    // active again.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform
