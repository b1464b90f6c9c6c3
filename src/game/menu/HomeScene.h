#pragma once

#include <functional>
#include <string_view>

#include "game/core/Engine.h"

namespace game {

class CharacterChoice;
class Papke;

/// The menu. Its two faces slide past each other: the character choice (state "char" of
/// `Setup::currentScene`) and the stage folder ("scene"). The corner button leads one step back.
class HomeScene : public Node {
public:
    /// Opens on the character choice, or else, as after a stage, on the folder.
    explicit HomeScene(bool showCharacterSelection);

private:
    Node& addCornerButton(std::string_view picture, double scale, std::function<void()> action);
    void swapCornerButtons(Node& leaving, Node& coming);
    void bindBackKey(std::function<void()> action);

    void seletCharacter();
    void seletScene();
    void showScenes(std::string_view child);
    void exitTochars();
    void exitScenes();

    Ref<Node> exitBut_;  ///< to the title
    Ref<Node> charBut_;  ///< to the character choice
    Ref<CharacterChoice> choice_;
    Ref<Papke> papke_;
    Handle backKey_;
    bool charselected_ = false;
};

}  // namespace game
