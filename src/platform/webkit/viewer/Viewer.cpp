/*
 * Shows a page in an offscreen window, obeys the game's messages and reports back over the
 * channel's socket. Requests become questions to the game, and WebKit's decisions are held until
 * the answers come, in the order of asking. A whole page is vetted a second time once its main
 * resource begins to load, and again at each redirect; its response is held back while that
 * verdict is awaited. Damage to the window leads to a picture in the shared memory, which is not
 * written again until the game has said that it took the last one.
 */
#include "platform/webkit/viewer/Viewer.h"

#include <unistd.h>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/webkit/viewer/Input.h"

namespace platform {

namespace {

using channel::Word;

void tell(Word word, std::string_view text = {}) {
    channel::send(channel::kSocket, word, text);
}

// Without parameters, as it serves signals that differ in theirs. TRUE marks the signal as
// handled, which keeps WebKit from showing its menu or print dialog.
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
    // Has to come before the context starts its first web process.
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

/// As in the frames that pages make for themselves.
bool isEmptyPage(const std::string& address) {
    return address == "about:blank" || address == "about:srcdoc";
}

/// Keeps WebKit waiting until the function is called.
std::function<void(bool)> postpone(WebKitPolicyDecision* decision) {
    // The reference keeps the decision alive after the signal handler has returned. The function
    // must be called exactly once: without a call the page waits on, and a second one would give
    // up a reference that is no longer held.
    return [held = g_object_ref(decision)](bool allowed) {
        (allowed ? webkit_policy_decision_use : webkit_policy_decision_ignore)(held);
        g_object_unref(held);
    };
}

/// An error page of the server's is reported, and shown all the same: it is meant to be read.
void reportErrorStatus(WebKitResponsePolicyDecision* decision) {
    const guint status =
        webkit_uri_response_get_status_code(webkit_response_policy_decision_get_response(decision));
    // This does not set `loadFailed_`, so a page with status 404 is reported as Failed and, once
    // it has finished, as Loaded too.
    if (status >= 400) tell(Word::Failed, "HTTP status " + std::to_string(status));
}

}  // namespace

Viewer::Viewer(int width, int height, double zoom)
    : width_(width), height_(height), window_(gtk_offscreen_window_new()), view_(makeView()) {
    webkit_web_view_set_zoom_level(view_, zoom);
    g_signal_connect_swapped(view_, "decide-policy", G_CALLBACK(onPolicy), this);
    g_signal_connect_swapped(view_, "resource-load-started", G_CALLBACK(onResource), this);
    g_signal_connect_swapped(view_, "load-changed", G_CALLBACK(onLoadChanged), this);
    g_signal_connect_swapped(view_, "load-failed", G_CALLBACK(onLoadFailed), this);
    g_signal_connect_swapped(view_, "web-process-terminated", G_CALLBACK(onCrash), this);
    g_signal_connect_swapped(window_, "damage-event", G_CALLBACK(onDamage), this);

    gtk_widget_set_size_request(GTK_WIDGET(view_), width, height);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
    // Only after showing, since the focus event needs the GDK window that the view gets by then.
    input::focus(GTK_WIDGET(view_));
}

Viewer::~Viewer() {
    // Comes first, while the view still exists: the open questions hold decisions and refer to
    // this object. Refusing the current page's question also lets go of a held response.
    questions_.refuseAll();
    webkit_web_view_terminate_web_process(view_);  // a page that hangs would not go by itself
    gtk_widget_destroy(window_);
}

void Viewer::obey(const channel::Message& message) {
    int first = 0, second = 0, right = 0, down = 0;
    // Numbers that the message lacks stay 0: "12 40 " gives a tap at 12, 40. For words that carry
    // text the result is not used.
    std::istringstream(message.text) >> first >> second >> right >> down;
    GtkWidget* widget = GTK_WIDGET(view_);
    switch (message.word) {
        case Word::Load: return webkit_web_view_load_uri(view_, message.text.c_str());
        case Word::Allow: return questions_.answer(true);
        case Word::Refuse: return questions_.answer(false);
        case Word::Tap: return input::click(widget, first, second);
        case Word::Scroll: return input::scroll(widget, first, second, right, down);
        case Word::Type: return input::type(widget, message.text);
        case Word::Edit: return input::edit(widget, static_cast<EditKey>(first));
        // Changes that came while the game was still reading are sent now, without waiting for
        // further damage.
        case Word::PictureTaken: pictureTaken_ = true; return sendPicture();
        default: return;
    }
}

gboolean Viewer::onPolicy(Viewer* self, WebKitPolicyDecision* decision,
                          WebKitPolicyDecisionType type) {
    // The other two types, a navigation and a new window, are both navigation decisions, as
    // `vetRequest` requires. TRUE tells WebKit that the decision is made here, if perhaps later;
    // FALSE leaves it to WebKit.
    if (type != WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        self->vetRequest(decision, type);
        return TRUE;
    }
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
    reportErrorStatus(response);
    // A quick server answers before the game does.
    if (self->pageVerdict_ != Verdict::Awaited) return FALSE;
    // A response still held is ignored before its place is taken, or its decision would never be
    // settled.
    self->releaseResponse(false);
    self->heldResponse_ = postpone(decision);
    return TRUE;
}

void Viewer::vetRequest(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string address =
        webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // There is one view, so the link opens in it.
        webkit_policy_decision_ignore(decision);
        // The decision is already settled, so only the address is kept for the answer.
        questions_.ask({Word::Navigating, address}, [this, address](bool allowed) {
            if (allowed) webkit_web_view_load_uri(view_, address.c_str());
        });
    } else if (isEmptyPage(address)) {
        webkit_policy_decision_use(decision);
    } else {
        // The game learns whether the user set this off or the page did by itself.
        const bool tapped = webkit_navigation_action_is_user_gesture(action);
        questions_.ask({tapped ? Word::Navigating : Word::Requesting, address}, postpone(decision));
    }
}

// WebKit does not say which frame a request is for. Only when it has begun to load is it known to
// be for the whole page.
void Viewer::onResource(Viewer* self, WebKitWebResource* resource, WebKitURIRequest* request) {
    // Frames, images and scripts come through here too and are passed over.
    if (resource != webkit_web_view_get_main_resource(self->view_)) return;
    g_signal_connect_swapped(resource, "sent-request", G_CALLBACK(onPageRequest), self);
    self->vetPage(webkit_uri_request_get_uri(request));
}

void Viewer::onPageRequest(Viewer* self, WebKitURIRequest* request, WebKitURIResponse* redirect) {
    // The first request has no redirect and was vetted in `onResource`; asking again would put the
    // same question twice.
    if (redirect) self->vetPage(webkit_uri_request_get_uri(request));
}

void Viewer::vetPage(const std::string& address) {
    // Numbers the question, so that a late answer cannot decide about another page. If page 4
    // redirects before its answer comes, the redirect is number 5, and the answer to 4 changes
    // nothing.
    const unsigned number = ++pageNumber_;
    releaseResponse(false);
    pageVerdict_ = isEmptyPage(address) ? Verdict::Allowed : Verdict::Awaited;
    if (pageVerdict_ == Verdict::Allowed) return;
    questions_.ask({Word::Navigating, address}, [this, number](bool allowed) {
        if (number != pageNumber_) return;
        // Set before the loading is stopped, so that a failure which the stop brings about finds
        // the page refused and goes unreported.
        pageVerdict_ = allowed ? Verdict::Allowed : Verdict::Refused;
        if (!allowed) webkit_web_view_stop_loading(view_);
        releaseResponse(allowed);
    });
}

void Viewer::releaseResponse(bool allowed) {
    // Emptied before the call, so that a held response is settled once only.
    if (heldResponse_) std::exchange(heldResponse_, nullptr)(allowed);
}

void Viewer::onLoadChanged(Viewer* self, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_STARTED) {
        self->loadFailed_ = false;
        // A refusal belongs to the page before; left standing, it would silence the failures of
        // this one. An awaited verdict stays, as its answer is still to come.
        if (self->pageVerdict_ == Verdict::Refused) self->pageVerdict_ = Verdict::Allowed;
    }
    // WebKit also finishes a load that has failed, and Loaded must not follow that report.
    if (event == WEBKIT_LOAD_FINISHED && !self->loadFailed_) tell(Word::Loaded);
}

gboolean Viewer::onLoadFailed(Viewer* self, WebKitLoadEvent, const char*, const GError* error) {
    self->loadFailed_ = true;
    // A refused page or a cancelled load is no failure to the game, which may have moved on to
    // another address.
    if (self->pageVerdict_ != Verdict::Refused &&
        !g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
        tell(Word::Failed, error->message);
    }
    return TRUE;  // no error page of WebKit's own, which would count as a page loaded
}

void Viewer::onCrash() {
    tell(Word::Failed, "the page's process has ended");
}

gboolean Viewer::onDamage(Viewer* self) {
    // Stays set until a picture is written, so that any number of changes in between end up in one
    // picture.
    self->changed_ = true;
    self->sendPicture();
    return FALSE;
}

void Viewer::sendPicture() {
    if (!changed_ || !pictureTaken_) return;
    // Whole numbers rather than bytes, so that each pixel can be converted in place: 0x00112233
    // becomes 0x112233FF, which is stored as the bytes 11 22 33 FF.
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
    // After a failed write both flags stay set, and the next damage tries again.
    if (pwrite(channel::kPicture, pixels.data(), 4 * pixels.size(), 0) < 0) return;
    changed_ = pictureTaken_ = false;
    tell(Word::Painted);
}

}  // namespace platform
