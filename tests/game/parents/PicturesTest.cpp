#include "platform/Pictures.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_literals;

// A server that gives no length can hang up in the middle of a file, and HTTP calls that a success.
TEST(Pictures, AFileWithoutItsEndIsNoPicture) {
    // Eight by eight, with a thumbnail's two marks in its first header.
    const std::string jpeg =
        "\xFF\xD8\xFF\xE1\x00\x06\xFF\xD8\xFF\xD9\xFF\xDB\x00\x43\x00"s + std::string(64, 1) +
        "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00\xFF\xC4\x00\x14\x00\x01\x00\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x14\x10\x01\x00"
        "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x08\x01\x01"
        "\x00\x00\x3F\x00\x3F\xFF\xD9"s;
    // One pixel wide and two high.
    const std::string bmp =
        "BM\x22\0\0\0\0\0\0\0\x1A\0\0\0\x0C\0\0\0\1\0\2\0\1\0\x18\0"s + std::string(8, 9);
    const std::string gif = "GIF89a\1\0\1\0\x80\0\0;;;;;;,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;

    for (const std::string& file : {jpeg, bmp, gif}) {
        SCOPED_TRACE(file.size());
        EXPECT_TRUE(decodePicture(file));
        EXPECT_FALSE(decodePicture(file.substr(0, file.size() - 3)));
    }
}

}  // namespace
}  // namespace platform
