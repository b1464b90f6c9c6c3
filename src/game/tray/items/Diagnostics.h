#pragma once

#include "game/tray/items/RaisedItem.h"

namespace game {

/// The stethoscope, laid out with its hose in a loop.
class Stethoscope : public RaisedItem {
public:
    Stethoscope() : RaisedItem(ItemClass::DIAGNOSTIKS) {}
    void makeGraphics() override;
};

/// A digital thermometer that stands on end and reads zero.
class Thermometer : public RaisedItem {
public:
    Thermometer() : RaisedItem(ItemClass::DIAGNOSTIKS) {}
    void makeGraphics() override;
};

/// The lamp for looking into ears.
class Otoscope : public RaisedItem {
public:
    Otoscope() : RaisedItem(ItemClass::DIAGNOSTIKS) {}
    void makeGraphics() override;
};

/// The magnifying glass.
class Zoom : public RaisedItem {
public:
    Zoom() : RaisedItem(ItemClass::DIAGNOSTIKS) {}
    void makeGraphics() override;
};

}  // namespace game
