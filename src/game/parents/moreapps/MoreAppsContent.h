#pragma once

#include <vector>

#include "game/parents/promotion/MoreAppsDownloader.h"

namespace game {

class IClickable;
class Wallpaper;

/// What scrolls on the more-apps page: the featured app's panel, then groups of tiles in two
/// columns. It shows a loading sign until it has both its size and its pictures, and is built once.
class MoreAppsContent : public Node {
public:
    MoreAppsContent();

    /// Takes the screen's size in pixels and the page's scale.
    void resize(Vec2 screen, double scale);

    void killEvents();
    void enableEvents();

private:
    void prepare();
    void build();
    /// Each of these returns the y of its bottom.
    double addFeatured();
    double addGroup(const WebContent::Group& group, double top);
    double addTile(const WebContent::App& app, Vec2 corner);

    void addFeaturedDetails(const Rect& panel);
    template <class Link, class... Args>
    Link& addLink(const std::string& id, const std::string& url, Args&&... args);
    double columnWidth() const;

    Wallpaper& back_;
    Ref<Node> preloader_;
    Ref<MoreAppsDownloader> images_;  ///< once they are ready
    std::optional<Vec2> size_;
    std::vector<Ref<IClickable>> allClickAble_;
};

}  // namespace game
