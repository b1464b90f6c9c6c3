#pragma once

#include <optional>

#include "game/parents/promotion/MoreAppsDownloader.h"

namespace game {

/// The cache's one check of a run, which begins as it is made. Every path through it ends in
/// `complete`, which hands the banner to `WebProxy::result`.
class ContentCheck : public Object {
public:
    ContentCheck();

private:
    using Description = std::optional<WebContent>;

    void readStored(std::function<void(const Description&)> then);
    void readRemote(const WebContent& stored);
    void compare(const WebContent& remote, const WebContent& stored);
    void download();
    void readBack();
    void clearOut(const WebContent& description);
    void downloadAssets(const WebContent& description);
    void decodeBanner();
    /// Decodes the stored banner without a word in the log, and completes.
    void readBanner();
    static void complete(const Bitmap& banner);

    MoreAppsDownloader images_;
    std::optional<FileDownloader> descriptionDownload_;
    std::optional<FileDownloader> bannerDownload_;
    bool localAssetsExist_ = false;
};

}  // namespace game
