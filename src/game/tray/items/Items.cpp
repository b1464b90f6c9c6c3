/*
 * Turns a tool name into an item on the tray by searching a fixed table of names and maker
 * functions. A new item needs only a row there.
 */
#include "game/tray/items/Items.h"

#include "game/tray/items/Diagnostics.h"
#include "game/tray/items/Medicines.h"
#include "game/tray/items/Prophylactics.h"

namespace game {

namespace {

// Every instance has the same signature, whatever the item's class, so the table can hold plain
// function pointers.
template <class Item>
TableItem& make(Node& tray) {
    return tray.add<Item>();
}

constexpr struct {
    std::string_view name;
    TableItem& (*add)(Node& tray);
} kItems[] = {
    {ItemsType::STETOSCOP, make<Stethoscope>}, {ItemsType::THERMOMETER, make<Thermometer>},
    {ItemsType::OTOSCOPE, make<Otoscope>},     {ItemsType::ZOOM, make<Zoom>},
    {ItemsType::PIPITTE, make<Pipette>},       {ItemsType::SEAWATER, make<Seawater>},
    {ItemsType::SPOON, make<Spoon>},           {ItemsType::EYEDROPS, make<Eyedrops>},
    {ItemsType::CREAM, make<Cream>},           {ItemsType::NAPKIN, make<Napkin>},
    {ItemsType::INHALATOR, make<Inhalator>},   {ItemsType::CUP, make<Cup>},
    {ItemsType::LEMON, make<Lemon>},           {ItemsType::GARLIC, make<Garlic>},
};

}  // namespace

// Each call with a known name adds another item, even if the tray has one already.
TableItem* addItem(Node& tray, std::string_view name) {
    for (const auto& item : kItems) {
        if (item.name == name) return &item.add(tray);
    }
    // The tray is unchanged here, and the caller has to check for null.
    return nullptr;
}

}  // namespace game
