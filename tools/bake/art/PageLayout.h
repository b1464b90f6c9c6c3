#pragma once

#include <string>
#include <vector>

namespace bake {

/// A rectangle that needs room on a page, and the room that it was given.
struct Slot {
    int width = 0, height = 0;
    std::string folder, sheet;  ///< Slots that share these are shown together.
    int page = 0, x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
};

/// Places the slots on few, tight pages of at most `limit` each way. A folder stays on one page if
/// it fits, else each of its sheets does, since a change of page costs a draw call.
std::vector<PageSize> layOutPages(std::vector<Slot>& slots, int limit);

}  // namespace bake
