/*
 * Sends each finger's events to the node it landed on and then up through the ancestors. `press`
 * finds that node and records the path from it to the root; later events follow the path without
 * another hit test, even when the finger has left the node. `deliver` renews the path each time,
 * and `lift` ends the finger's stay in the list.
 */
#include "engine/input/TouchRouter.h"

#include <algorithm>

namespace engine {

void TouchRouter::Finger::aimAt(Node* target) {
    path.clear();
    for (Node* node = target; node; node = node->parent()) path.emplace_back(*node);
}

Node* TouchRouter::Finger::target() const {
    // References to disposed nodes are empty, so the first one still set is the nearest survivor.
    for (const Ref<Node>& node : path) {
        if (node) return node.get();
    }
    return nullptr;
}

bool TouchRouter::press(int finger, Vec2 position) {
    Node* target = root_.hitTest(position);
    if (!target) return false;
    Finger& landed = fingers_.emplace_back(Finger{finger, position});
    landed.aimAt(target);
    deliver(landed, Phase::Began);
    return true;
}

void TouchRouter::move(int finger, Vec2 position) {
    Finger* held = find(finger);
    // A report without a change of place causes no event.
    if (!held || held->position == position) return;
    held->position = position;
    deliver(*held, Phase::Moved);
}

void TouchRouter::lift(int finger) {
    if (Finger* held = find(finger)) deliver(*held, Phase::Ended);
    // Erased after the delivery, so that the `Ended` event still lists this finger among its
    // touches.
    std::erase_if(fingers_, [finger](const Finger& held) { return held.id == finger; });
}

void TouchRouter::liftAll() {
    while (!idle()) lift(fingers_.front().id);
}

TouchRouter::Finger* TouchRouter::find(int id) {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

void TouchRouter::deliver(Finger& finger, Phase phase) {
    finger.aimAt(finger.target());  // the target may have a new parent since the last event

    TouchEvent event{.touch = {finger.id, phase, finger.position}};
    for (const Ref<Node>& node : finger.path) {
        // A handler called earlier in this loop may have disposed of a node further up.
        if (!node) continue;
        // Rebuilt for each node because more fingers come into view on the way up: with fingers on
        // two buttons of one panel, each button hears of its own, the panel of both.
        event.touches.clear();
        for (const Finger& other : fingers_) {
            if (&other == &finger) {
                event.touches.push_back(event.touch);
            } else if (const Node* target = other.target(); target && node->contains(*target)) {
                event.touches.push_back({other.id, Phase::Stationary, other.position});
            }
        }
        node->touched.dispatch(event);
        if (event.stopped) break;
    }
}

}  // namespace engine
