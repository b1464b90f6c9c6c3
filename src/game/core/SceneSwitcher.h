#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/Engine.h"

namespace game {

/// How to build the three scenes, which live in the layers above. Each adds its scene to `root`.
struct SceneMakers {
    std::function<Node&(Node& root)> title;
    std::function<Node&(Node& root, bool showCharacterSelection)> menu;
    std::function<Node&(Node& root, std::string_view id)> stage;
    std::function<bool(std::string_view id)> knowsStage;
};

/// Shows one scene at a time. Between title and menu it fades over the title's background; into
/// and out of a stage it goes behind the loading sprite.
class SceneSwitcher : public Node {
public:
    explicit SceneSwitcher(SceneMakers makers) : makers_(std::move(makers)) {}

    /// While a switch runs, the newest request waits for it to end.
    void showScene(std::string_view name, int stageIndex);
    /// The scene last asked for, shown yet or not.
    const std::string& nextScene() const { return nextScene_; }

private:
    struct Request {
        std::string name;
        int stageIndex;
    };

    bool canOpenStage(int index) const;
    void begin();
    void fadeOver();
    void loadBehindSprite();
    void replaceScene();
    void finish();

    SceneMakers makers_;
    std::string nextScene_;
    std::string shownName_;
    std::optional<Request> running_;
    std::optional<Request> waiting_;
    Ref<Node> scene_;
    Ref<Node> cover_;  ///< the fade image or the loading sprite
};

}  // namespace game
