#pragma once

namespace platform {

class Audio;
class Browser;
class Http;
class Notifier;
class Renderer;
class Shell;

/// Everything the game has of the device. The program's `main` puts it together from the real
/// backends or from the headless ones; nothing above this layer can tell which.
struct Platform {
    Shell& shell;
    Renderer& renderer;
    Audio& audio;
    Http& http;
    Browser& browser;
    Notifier& notifier;
};

}  // namespace platform
