#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string compress(std::span<const std::uint8_t> bytes);

/// The `size` bytes that `packed` holds; none if it holds anything else.
std::vector<std::uint8_t> decompress(std::string_view packed, size_t size);

/// Unpacks piece by piece: each call fills its span with the next bytes, or returns false.
/// `packed` must outlive the function.
std::function<bool(std::span<std::uint8_t>)> decompressInPieces(std::string_view packed);

}  // namespace engine
