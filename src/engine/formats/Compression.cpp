#include "engine/formats/Compression.h"

#include <zstd.h>

namespace engine {

std::string compress(std::span<const std::uint8_t> bytes) {
    constexpr int kEffort = 5;
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kEffort));
    packed.shrink_to_fit();
    return packed;
}

std::vector<std::uint8_t> decompress(std::string_view packed, size_t size) {
    std::vector<std::uint8_t> bytes(size);
    if (ZSTD_decompress(bytes.data(), size, packed.data(), packed.size()) != size) return {};
    return bytes;
}

}  // namespace engine
