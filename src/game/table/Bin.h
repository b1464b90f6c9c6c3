#pragma once

#include "engine/display/Clip.h"
#include "game/core/Engine.h"

namespace game {

/// The bin on the table. What is taken off the patient is announced to it, which opens the lid, and
/// then flies in; the lid closes after the last. In between, the player may flap the lid for fun.
class Bin : public Node {
public:
    Bin();

    /// Announces an item that will come.
    void prepare();
    /// Takes an announcement back, for an item that will not come after all.
    void withdraw();
    /// Flies an announced item in from wherever it is, and disposes it.
    void putInside(Node& item);

    bool isOpen() const { return open_; }
    bool isLocked() const { return locked_; }

private:
    void open();
    void close();
    void moveLid(int frame, std::string_view sound);

    Image& back_;
    Image& front_;
    Clip& lid_;
    Image& tapPlate_;
    bool open_ = false;
    bool locked_ = false;
    int expected_ = 0;  ///< announced and not yet landed
};

}  // namespace game
