#pragma once

#include "game/tray/items/RaisedItem.h"

namespace game {

class CupDrag;
class ParticleSystem;

/// A cup of tea, which steams while it stands.
class Cup : public RaisedItem {
public:
    Cup() : RaisedItem(ItemClass::PROPHYLACTIC) {}
    void makeGraphics() override;
    void touchBegin() override;
    void touchEnd() override;
    void startDragState() override;
    void stopDragState() override;

private:
    Ref<CupDrag> tool_;
    Ref<ParticleSystem> steam_;
};

/// A lemon and a half. Only the half is taken.
class Lemon : public RaisedItem {
public:
    Lemon() : RaisedItem(ItemClass::PROPHYLACTIC) {}
    void makeGraphics() override;
};

/// A place kept for garlic, which has neither a picture nor a tool.
class Garlic : public TableItem {
public:
    Garlic() : TableItem(ItemClass::PROPHYLACTIC) {}
};

}  // namespace game
