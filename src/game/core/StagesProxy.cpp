/*
 * Turns the stage file into a list of StageVO. load() has the text read later, parse() appends an
 * entry for each stage element and then dispatches onComplete, so getStage() finds nothing before
 * that signal.
 */
#include "game/core/StagesProxy.h"

#include <pugixml.hpp>

#include "game/core/util/AppFiles.h"

namespace game {

namespace {

const std::string kPath = "stages.xml";

StageVO readStage(const pugi::xml_node& element, int position) {
    // pugixml gives an empty string for an absent attribute or child, so an incomplete entry still
    // makes a stage.
    StageVO stage{.id = element.attribute("id").value(),
                  .title = element.child_value("title"),
                  .character = element.child_value("character"),
                  .tools = element.child_value("tools"),
                  .position = position};
    for (const pugi::xml_node& symptom : element.child("symptoms").children("symptom")) {
        stage.sympthoms.emplace_back(symptom.child_value());
    }
    return stage;
}

}  // namespace

void StagesProxy::load() {
    readAppFile(*this, kPath, [this](const std::optional<std::string>& text) {
        if (!text) return trace("errorAction " + kPath + " cannot be read");
        parse(*text);
    });
}

const StageVO* StagesProxy::getStage(int index) const {
    return index >= 0 && index < std::ssize(stages_) ? &stages_[index] : nullptr;
}

void StagesProxy::parse(const std::string& text) {
    pugi::xml_document document;
    if (!parseXml(document, text, kPath)) return;
    for (const auto& element : document.document_element().child("stages").children("stage")) {
        // The size before the push is the position: the first stage gets 0, the same number that
        // getStage() takes. Growing the list may move its entries, which ends pointers handed out
        // earlier.
        stages_.push_back(readStage(element, static_cast<int>(stages_.size())));
    }
    onComplete.dispatch();
}

}  // namespace game
