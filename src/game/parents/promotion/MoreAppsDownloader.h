#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/parents/Bitmap.h"
#include "game/parents/promotion/FileDownloader.h"
#include "game/parents/promotion/WebContent.h"

namespace game {

/// Fetches and decodes the pictures of the more-apps page.
class MoreAppsDownloader : public Object {
public:
    struct Record {
        std::string id;
        std::string url;
        std::string fileName;
        Bitmap bitmap;  ///< null before decoding; empty if the file cannot be read or decoded
    };

    MoreAppsDownloader();

    /// Adds the description's pictures and prepares them: with `local`, from the stored files
    /// alone.
    void load(const WebContent& description, bool local = false);
    /// The records of a description's pictures, as `load` adds them.
    static std::vector<Record> recordsOf(const WebContent& description);
    /// The picture of the first record with that id.
    Bitmap bitmapOf(const std::string& id) const;

    /// The downloader made last.
    static inline Ref<MoreAppsDownloader> instance;

    WebContent xml;
    std::vector<Record> allImages;
    bool prepared = false;
    Signal<> assetsPrapared;

private:
    void download();
    void startDownloads();
    void downloadEnded();
    void decode();
    void takeDecoded(const std::vector<Bitmap>& bitmaps);

    std::deque<FileDownloader> downloads_;
    std::size_t started_ = 0;
    std::size_t finished_ = 0;
};

}  // namespace game
