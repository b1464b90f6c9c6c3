#pragma once

#include <string>

#include "game/core/Engine.h"

namespace game {

/// A dirt spot. Washed, it shows the graze beneath: the picture of the same name with a "w".
class Gall : public Node {
public:
    explicit Gall(const std::string& texture);

    void clear();
    bool isClear() const { return isClear_; }

private:
    Image& dirty_;
    Image& clean_;
    bool isClear_ = false;
};

}  // namespace game
