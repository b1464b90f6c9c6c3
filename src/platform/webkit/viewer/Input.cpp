/*
 * Builds GDK events by hand and delivers them straight to a widget, so that a page reacts as if it
 * had been clicked, scrolled or typed into. `makeEvent` fills in what all of them share, and each
 * caller adds the fields of its own kind before delivery. Text and editing keys both end in
 * `press`, as a key going down and up. The widget must have its GDK window before any of this is
 * called.
 */
#include "platform/webkit/viewer/Input.h"

#include <cmath>

namespace platform::input {

namespace {

// Milliseconds, as GDK's event times are; the cast wraps round after about 49 days.
guint32 now() {
    return static_cast<guint32>(g_get_monotonic_time() / 1000);
}

GdkEvent* makeEvent(GtkWidget* widget, GdkEventType type) {
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(widget));
    const bool key = type == GDK_KEY_PRESS || type == GDK_KEY_RELEASE;
    GdkDevice* device = key ? gdk_seat_get_keyboard(seat) : gdk_seat_get_pointer(seat);
    GdkEvent* event = gdk_event_new(type);
    // The event gives up a reference to its window when it is freed, so it has to be given one of
    // its own.
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
    gdk_event_set_device(event, device);
    gdk_event_set_source_device(event, device);
    return event;
}

void press(GtkWidget* widget, guint keyval) {
    // Editing commands are looked up by the place of the key, not by its meaning.
    g_autofree GdkKeymapKey* keys = nullptr;
    // Stays 0 if no key of the layout yields `keyval`; the event then carries key code 0 and its
    // meaning alone.
    int count = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gtk_widget_get_display(widget));
    gdk_keymap_get_entries_for_keyval(keymap, keyval, &keys, &count);

    for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        g_autoptr(GdkEvent) event = makeEvent(widget, type);
        event->key.time = now();
        event->key.keyval = keyval;
        event->key.hardware_keycode = count > 0 ? keys[0].keycode : 0;
        gtk_widget_event(widget, event);
    }
}

guint keyvalOf(EditKey key) {
    switch (key) {
        case EditKey::Backspace: return GDK_KEY_BackSpace;
        case EditKey::Delete: return GDK_KEY_Delete;
        case EditKey::Enter: return GDK_KEY_Return;
        case EditKey::Tab: return GDK_KEY_Tab;
        case EditKey::Left: return GDK_KEY_Left;
        case EditKey::Right: return GDK_KEY_Right;
        case EditKey::Up: return GDK_KEY_Up;
        case EditKey::Down: return GDK_KEY_Down;
        case EditKey::Home: return GDK_KEY_Home;
        case EditKey::End: return GDK_KEY_End;
        case EditKey::PageUp: return GDK_KEY_Page_Up;
        case EditKey::PageDown: return GDK_KEY_Page_Down;
    }
    // Reached by a number that names no `EditKey`, which a cast from a message can produce.
    return GDK_KEY_VoidSymbol;
}

}  // namespace

void focus(GtkWidget* widget) {
    gtk_widget_grab_focus(widget);
    // Not to its window, which would ask the display about itself and be unknown there.
    g_autoptr(GdkEvent) event = makeEvent(widget, GDK_FOCUS_CHANGE);
    event->focus_change.in = TRUE;
    gtk_widget_send_focus_change(widget, event);
}

void click(GtkWidget* widget, int x, int y) {
    for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
        g_autoptr(GdkEvent) event = makeEvent(widget, type);
        event->button.time = now();
        event->button.button = GDK_BUTTON_PRIMARY;
        event->button.x = x;
        event->button.y = y;
        gtk_widget_event(widget, event);
    }
}

void scroll(GtkWidget* widget, int x, int y, int right, int down) {
    // The pixels that WebKit scrolls for one notch of a wheel.
    const auto notch = [](int side) { return std::floor(std::pow(side, 2.0 / 3)); };
    // With a widget 600 pixels wide, a notch is floor(600^(2/3)) = 71 pixels, so 142 to the right
    // becomes a delta of 2. Each axis is measured by its own side.
    g_autoptr(GdkEvent) event = makeEvent(widget, GDK_SCROLL);
    event->scroll.time = now();
    event->scroll.direction = GDK_SCROLL_SMOOTH;
    event->scroll.x = x;
    event->scroll.y = y;
    event->scroll.delta_x = right / notch(gtk_widget_get_allocated_width(widget));
    event->scroll.delta_y = down / notch(gtk_widget_get_allocated_height(widget));
    gtk_widget_event(widget, event);
}

void type(GtkWidget* widget, const std::string& text) {
    // Text that is not valid UTF-8 is dropped whole, since stepping from letter to letter below
    // relies on it.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) return;
    for (const char* letter = text.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        press(widget, gdk_unicode_to_keyval(g_utf8_get_char(letter)));
    }
}

void edit(GtkWidget* widget, EditKey key) {
    press(widget, keyvalOf(key));
}

}  // namespace platform::input
