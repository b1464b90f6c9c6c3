#pragma once

#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/table/ChildScene.h"
#include "game/tray/Tablo.h"
#include "game/tray/tools/TrayTools.h"
#include "play/Treatments.h"

namespace game {

/// A tray in place of the splinters stage's table, so that none of its tools has its own stage.
class TrayRig : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.enter("girl", kSplinters));
        sight::one<Table>()->visible = false;
        enterTrayRules(rules);
    }

    void build(std::vector<std::string> tools) {
        if (tray) tray->dispose();
        tray = Scene::childScene->add<Tablo>(std::move(tools));
        tray->y = Game::screenSize().bottom() - 112;
        tray->init([this](DragItem& tool) { pickedUp.emplace_back(tool.type); },
                   [this](DragItem& tool) { rules.itemMove(tool); },
                   [this](DragItem& tool) {
                       rules.itemDrop(tool);
                       dropped.emplace_back(tool.type);
                   });
    }

    /// The same, and waits until it has slid in.
    void open(const std::vector<std::string>& tools) {
        build(tools);
        player.wait(1.6 + 0.2 * static_cast<double>(tools.size()));
    }

    Pad& pad(std::size_t index) { return dynamic_cast<Pad&>(*tray->puodeliai()[index]); }
    TableItem& item(std::size_t index) { return *tray->puodeliai().at(index + 2); }

    Player player;
    ToolsBehavior rules;
    Ref<Tablo> tray;
    std::vector<std::string> pickedUp;
    std::vector<std::string> dropped;
};

}  // namespace game
