#pragma once

#include "game/tray/items/RaisedItem.h"

namespace game {

class EyedropsDrag;

/// The pipette in its bottle of ear drops.
class Pipette : public RaisedItem {
public:
    Pipette() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

/// The nasal spray.
class Seawater : public RaisedItem {
public:
    Seawater() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

/// A full spoon in front of the medicine bottle.
class Spoon : public RaisedItem {
public:
    Spoon() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

/// The bottle of eye drops.
class Eyedrops : public RaisedItem {
public:
    Eyedrops() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
    void startDragState() override;

private:
    Ref<EyedropsDrag> tool_;
};

/// The tube of cream. It stays; a touch squeezes some out.
class Cream : public RaisedItem {
public:
    Cream() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

/// The box of tissues. It stays; a touch draws one out.
class Napkin : public RaisedItem {
public:
    Napkin() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

/// The inhaler. Only its mask is taken.
class Inhalator : public RaisedItem {
public:
    Inhalator() : RaisedItem(ItemClass::MEDICNE) {}
    void makeGraphics() override;
};

}  // namespace game
