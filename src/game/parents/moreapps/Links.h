#pragma once

#include "engine/display/TextField.h"
#include "game/parents/Bitmap.h"
#include "game/parents/moreapps/IClickable.h"

// The four kinds of link on the more-apps page. A picture that is missing leaves its place empty.

namespace game {

/// The button of the featured app. It stands above its origin.
class HeaderButton : public IClickable {
public:
    explicit HeaderButton(const std::string& label);

private:
    void showPressed(bool pressed) override { setScale(pressed ? 1.4 : 1.5); }
};

/// The highlight that lies over the featured app's cover.
class HeaderOver : public IClickable {
public:
    explicit HeaderOver(Vec2 size);

    void setBitamp(const Bitmap& bitmap);

private:
    void showPressed(bool pressed) override { over_.alpha = pressed ? 1 : 0; }

    Node& over_;
};

/// The featured app's icon, in a frame.
class HeaderIcon : public IClickable {
public:
    static constexpr double kSide = 289;

    HeaderIcon();

    void setBitamp(const Bitmap& bitmap);

private:
    void showPressed(bool pressed) override { over_.visible = pressed; }

    Node& holder_;
    Node& over_;
};

/// The tile of one app: its cover, its icon and its title on a card.
class Icon : public IClickable {
public:
    Icon();

    void setBitamp(const Bitmap& bitmap);
    void setCover(const Bitmap& bitmap);
    void setTitle(const std::string& title);

private:
    void showPressed(bool pressed) override { over_->visible = pressed; }
    void openDirectly() override;

    Ref<Image> cover_;
    Ref<Node> holder_;
    Ref<TextField> title_;
    Ref<Node> over_;
};

}  // namespace game
