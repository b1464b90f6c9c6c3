#include "platform/webkit/viewer/Viewer.h"

#include <unistd.h>

#include <sstream>
#include <vector>

#include "platform/webkit/viewer/Input.h"

namespace platform {

namespace {

using channel::Word;

void tell(Word word, std::string_view text = {}) {
    channel::send(channel::kSocket, word, text);
}

gboolean suppress() {
    return TRUE;
}

gboolean refuseFiles(WebKitWebView*, WebKitFileChooserRequest* request) {
    webkit_file_chooser_request_cancel(request);
    return TRUE;
}

void refuseDownload(WebKitWebContext*, WebKitDownload* download) {
    webkit_download_cancel(download);
}

/// A view that keeps nothing and offers no way out to the files, the printer or other windows.
WebKitWebView* makeView() {
    g_autoptr(WebKitWebContext) context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    g_signal_connect(context, "download-started", G_CALLBACK(refuseDownload), nullptr);

    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_smooth_scrolling(settings, FALSE);  // it would trail the finger
    webkit_settings_set_enable_fullscreen(settings, FALSE);
    g_signal_connect(view, "run-file-chooser", G_CALLBACK(refuseFiles), nullptr);
    for (const char* signal : {"context-menu", "print"}) {
        g_signal_connect(view, signal, G_CALLBACK(suppress), nullptr);
    }
    return view;
}

std::string addressOf(WebKitPolicyDecision* decision) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

/// An error page of the server's is reported, and shown all the same: it is meant to be read.
void reportErrorStatus(WebKitResponsePolicyDecision* decision) {
    const guint status =
        webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(decision));
    if (status >= 400 && webkit_response_policy_decision_is_main_frame_main_resource(decision)) {
        tell(Word::Failed, "HTTP status " + std::to_string(status));
    }
}

}  // namespace

Viewer::Viewer(int width, int height, double zoom)
    : width_(width), height_(height), window_(gtk_offscreen_window_new()), view_(makeView()) {
    webkit_web_view_set_zoom_level(view_, zoom);
    g_signal_connect_swapped(view_, "decide-policy", G_CALLBACK(onPolicy), this);
    g_signal_connect_swapped(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect_swapped(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect_swapped(view_, "web-process-terminated", G_CALLBACK(onCrash), this);
    g_signal_connect_swapped(window_, "damage-event", G_CALLBACK(onDamage), this);

    gtk_widget_set_size_request(GTK_WIDGET(view_), width, height);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
    input::focus(GTK_WIDGET(view_));
}

Viewer::~Viewer() {
    while (!undecided_.empty()) answer(false);
    webkit_web_view_terminate_web_process(view_);  // a page that hangs would not go by itself
    gtk_widget_destroy(window_);
}

void Viewer::obey(const channel::Message& message) {
    int first = 0, second = 0, right = 0, down = 0;
    std::istringstream(message.text) >> first >> second >> right >> down;
    GtkWidget* widget = GTK_WIDGET(view_);
    switch (message.word) {
        case Word::Load: return webkit_web_view_load_uri(view_, message.text.c_str());
        case Word::Allow: return answer(true);
        case Word::Refuse: return answer(false);
        case Word::Tap: return input::click(widget, first, second);
        case Word::Scroll: return input::scroll(widget, first, second, right, down);
        case Word::Type: return input::type(widget, message.text);
        case Word::Edit: return input::edit(widget, static_cast<EditKey>(first));
        case Word::PictureTaken: pictureTaken_ = true; return sendPicture();
        default: return;
    }
}

gboolean Viewer::onPolicy(Viewer* self, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        reportErrorStatus(WEBKIT_RESPONSE_POLICY_DECISION(decision));
        return FALSE;
    }
    const std::string address = addressOf(decision);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // There is one view, so the link opens in it. The game is asked when that load begins.
        webkit_policy_decision_ignore(decision);
        if (address.starts_with("http")) webkit_web_view_load_uri(self->view_, address.c_str());
    } else if (address == "about:blank" || address == "about:srcdoc") {
        webkit_policy_decision_use(decision);  // the empty frames that pages make for themselves
    } else {
        self->undecided_.push_back(WEBKIT_POLICY_DECISION(g_object_ref(decision)));
        tell(Word::Navigating, address);
    }
    return TRUE;
}

void Viewer::onLoadChanged(Viewer* self, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) self->loadFailed_ = false;
    if (event == WEBKIT_LOAD_FINISHED && !self->loadFailed_) tell(Word::Loaded);
}

gboolean Viewer::onLoadFailed(Viewer* self, WebKitLoadEvent, const char*, const GError* error) {
    self->loadFailed_ = true;
    if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
        tell(Word::Failed, error->message);
    }
    return TRUE;  // no error page of WebKit's own, which would count as a page loaded
}

void Viewer::onCrash() {
    tell(Word::Failed, "the page's process has ended");
}

gboolean Viewer::onDamage(Viewer* self) {
    self->changed_ = true;
    self->sendPicture();
    return FALSE;
}

void Viewer::answer(bool allowed) {
    if (undecided_.empty()) return;
    g_autoptr(WebKitPolicyDecision) decision = undecided_.front();
    undecided_.pop_front();
    (allowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(decision);
}

void Viewer::sendPicture() {
    if (!changed_ || !pictureTaken_) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    cairo_surface_t* copy =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_RGB24, width_, height_, 4 * width_);
    cairo_t* brush = cairo_create(copy);
    cairo_set_source_surface(brush, gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(window_)),
                             0, 0);
    cairo_paint(brush);
    cairo_destroy(brush);
    cairo_surface_destroy(copy);

    // Cairo's pixels are numbers 0x00RRGGBB; the game's are the bytes R, G, B, A.
    for (std::uint32_t& pixel : pixels) pixel = GUINT32_TO_BE(pixel << 8 | 0xFF);
    if (pwrite(channel::kPicture, pixels.data(), 4 * pixels.size(), 0) < 0) return;
    changed_ = pictureTaken_ = false;
    tell(Word::Painted);
}

}  // namespace platform
