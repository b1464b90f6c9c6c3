#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"

namespace game {

/// One entry of the stage list. Its `id` alone decides what the stage is.
struct StageVO {
    std::string id;
    std::string title;
    std::string character;
    std::string tools;
    std::vector<std::string> sympthoms;
    int position = 0;
};

/// The stage list, "stages.xml", in the order of the folder's pictures.
class StagesProxy : public Object {
public:
    /// Starts reading. If the file is missing or malformed, the trace log says so and that is all.
    void load();
    /// Null outside the list.
    const StageVO* getStage(int index) const;

    Signal<> onComplete;

private:
    void parse(const std::string& text);

    std::vector<StageVO> stages_;
};

}  // namespace game
