#pragma once

#include <gtk/gtk.h>

#include <string>

#include "platform/Shell.h"

/// Makes the mouse and keyboard events that a widget out of sight never gets from the display.
namespace platform::input {

void focus(GtkWidget* widget);
void click(GtkWidget* widget, int x, int y);
void scroll(GtkWidget* widget, int x, int y, int right, int down);
void type(GtkWidget* widget, const std::string& text);
void edit(GtkWidget* widget, EditKey key);

}  // namespace platform::input
