#pragma once

#include <map>

#include "platform/Renderer.h"
#include "platform/Shell.h"

namespace platform {

/// A renderer that nobody watches. It reads no picture until it is asked for a screenshot.
class HeadlessRenderer final : public Renderer {
public:
    explicit HeadlessRenderer(Screen screen) : screen_(screen) {}

    int liveTextures() const { return static_cast<int>(sources_.size()); }

    TextureId createTexture(TextureSource source) override {
        sources_[++last_] = std::move(source);
        return last_;
    }
    void refreshTexture(TextureId) override {}
    void destroyTexture(TextureId texture) override { sources_.erase(texture); }
    bool watched() const override { return false; }
    void draw(const DrawList&) override {}
    Pixels capture(const DrawList&) override {
        return {screen_.width, screen_.height,
                std::vector<std::uint8_t>(screen_.width * screen_.height * 4, 255)};
    }

private:
    Screen screen_;
    std::map<TextureId, TextureSource> sources_;
    TextureId last_ = 0;
};

}  // namespace platform
