#pragma once

#include <functional>
#include <string>

#include "game/core/Engine.h"

namespace game {

/// Fetches one address into one file. The file is replaced whole or not at all, only by a picture
/// or a description that can be read, and only while the folder has room. Exactly one of the two
/// callbacks follows, and never within `load`.
class FileDownloader : public Object {
public:
    enum class Content { Description, Picture };

    /// An empty `localFile` makes the download fail.
    FileDownloader(std::string remotePath, std::string localFile, Content content)
        : remotePath_(std::move(remotePath)), localFile_(std::move(localFile)), content_(content) {}

    /// Does nothing while a download is under way.
    void load();

    std::function<void()> onComplete = [] {};
    std::function<void(const std::string& error)> onFail = [](const std::string&) {};

private:
    void finish(const std::optional<std::string>& error);

    std::string remotePath_;
    std::string localFile_;
    Content content_;
    bool busy_ = false;
};

}  // namespace game
