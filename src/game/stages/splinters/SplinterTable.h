#pragma once

#include <span>

#include "game/stages/splinters/SplinterRules.h"
#include "game/table/Table.h"

namespace game {

/// The script of the splinters stage: first the splinters and leaves by hand, then the spray, then
/// the plasters.
class SplinterTable : public Table {
public:
    enum State { kPicking, kWashing, kPlastering, kHealed };

    explicit SplinterTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;

    /// A splinter or a leaf is out. Unless it was the last, the child answers with the next of
    /// `reactions`; splinters and leaves count on from each other.
    void pickedOut(std::span<const std::string_view> reactions);

    SplinterRules rules;

protected:
    void enterState(int id) override;

private:
    void bringSpray();
    void bringPlasterBox();
    void bringPlaster(Image& boxFront);

    std::size_t splinterCounter_ = 0;
};

}  // namespace game
