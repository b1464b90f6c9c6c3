/*
 * Wraps zstd for whole buffers and for unpacking in steps.
 */
#include "engine/formats/Compression.h"

#include <zstd.h>

#include <memory>

namespace engine {

std::string compress(std::span<const std::uint8_t> bytes) {
    constexpr int kEffort = 5;
    // Room for the worst case, cut down to the size really used once that is known.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kEffort));
    packed.shrink_to_fit();
    return packed;
}

std::vector<std::uint8_t> decompress(std::string_view packed, size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // An error comes back as a huge number, so this one comparison catches both broken data and a
    // wrong size.
    if (ZSTD_decompress(bytes.data(), size, packed.data(), packed.size()) != size) return {};
    return bytes;
}

std::function<bool(std::span<std::uint8_t>)> decompressInPieces(std::string_view packed) {
    // Shared because `std::function` needs a copyable callable. Copies use the same decoder but
    // each has its own read position, so keep to one of them.
    const std::shared_ptr<ZSTD_DStream> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    return [stream, in](std::span<std::uint8_t> piece) mutable {
        ZSTD_outBuffer out{piece.data(), piece.size(), 0};
        while (out.pos < out.size) {
            const size_t before = in.pos + out.pos;
            const bool failed = ZSTD_isError(ZSTD_decompressStream(stream.get(), &out, &in));
            // One call may do only part of the work, so the loop goes on while either position
            // moves. No movement means the input has run out before the piece was full.
            if (failed || in.pos + out.pos == before) return false;
        }
        return true;
    };
}

}  // namespace engine
