#include "game/core/SetupProxy.h"

#include <pugixml.hpp>

#include "game/core/util/AppFiles.h"

namespace game {

namespace {

struct State : Object {
    std::string alternative;
    bool loaded = false;
    pugi::xml_document document;
    std::function<void()> onComplete;
    std::function<void(const std::string&)> onError;
};

void read(const std::string& path, bool isFallback) {
    auto& state = perRun<State>();
    readAppFile(state, path, [&state, path, isFallback](const std::optional<std::string>& text) {
        // A file with a typo is as good as none: one slip of a grown-up must not freeze the game.
        // `parseXml` has said what is wrong with it.
        if (text && parseXml(state.document, *text, path)) {
            state.loaded = true;
            // The fallback may act otherwise, as the one shipped sleeps where setup.xml quits.
            if (isFallback) trace("taking the settings of " + path + " instead");
            if (state.onComplete) state.onComplete();
        } else if (isFallback) {
            const char* fault = text ? " is not well-formed XML" : " cannot be read";
            if (state.onError) state.onError(path + fault);
        } else {
            if (!text) trace(path + " cannot be read");
            if (!state.alternative.empty()) read(state.alternative, true);
        }
    });
}

std::string trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void SetupProxy::init(std::string path, std::function<void()> onComplete,
                      std::function<void(const std::string&)> onError) {
    perRun<State>().onComplete = std::move(onComplete);
    perRun<State>().onError = std::move(onError);
    read(path, false);
}

void SetupProxy::setAlternativeXml(std::string path) {
    perRun<State>().alternative = std::move(path);
}

bool SetupProxy::loaded() {
    return perRun<State>().loaded;
}

std::optional<std::string> SetupProxy::getString(std::string_view key) {
    if (!loaded()) return std::nullopt;
    const pugi::xml_node root = perRun<State>().document.document_element();
    return trimmed(root.child(std::string(key).c_str()).text().get());
}

}  // namespace game
