#pragma once

#include "game/stages/xray/RentgenWindow.h"

namespace game {

/// The girl's forearm, with both bones in pieces.
class RentgenWindow1 : public RentgenWindow {
public:
    RentgenWindow1();
};

/// The boy's forearm, with the pieces of one bone jumbled up.
class RentgenWindow2 : public RentgenWindow {
public:
    RentgenWindow2();
};

/// The third child's shin, whose long pieces hang above the finger.
class RentgenWindow3 : public RentgenWindow {
public:
    RentgenWindow3();
};

}  // namespace game
