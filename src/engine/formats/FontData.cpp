/*
 * Decodes UTF-8 by the number of leading one bits in each byte: none for ASCII, one for a
 * continuation, more for the start of a sequence.
 */
#include "engine/formats/FontData.h"

#include <bit>

namespace engine {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    char32_t letter = 0;
    int awaited = 0;
    for (const unsigned char byte : text) {
        const int marks = std::countl_one(byte);
        if (marks == 1) {
            letter = letter << 6 | (byte & 0x3F);
            // C3 A9 gives 3, then 3 << 6 | 0x29, which is E9. A continuation that nothing awaits
            // adds no letter.
            if (awaited > 0 && --awaited == 0) letters += letter;
        } else {
            letter = byte & (0x7F >> marks);
            awaited = marks == 0 || marks > 4 ? 0 : marks - 1;
            if (marks == 0) letters += letter;
        }
    }
    return letters;
}

}  // namespace engine
