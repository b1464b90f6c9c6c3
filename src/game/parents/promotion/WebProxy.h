#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "game/parents/Bitmap.h"

namespace game {

/// The web-content cache. Once a run it refreshes the banner and the promotion pictures on the
/// device, and when the network lets it down it makes do with what an earlier run stored.
class WebProxy {
public:
    struct Settings {
        std::string webcontentUrl;
        /// Download everything again, even if the server's timestamp is not newer.
        bool allwaysUpdate = false;
        std::function<void(const std::string&)> loger;
        /// Also write each line to the trace log.
        bool verbose = false;
    };

    struct Result {
        bool isComplete = false;
        Bitmap miniBanerBitmap;
        Vec2 miniBannerSize;  ///< zero unless this run has downloaded a description that gives it
        std::function<void()> onComplete;
    };

    static Settings& settings();
    static Result& result();

    /// Starts the run's one check, which always completes. Throws `std::runtime_error` while there
    /// is no address.
    static void init();
    /// Only writes to the log.
    static void update();

    /// Writes one line of the parts, joined by commas.
    template <class... Parts>
    static void print(const Parts&... parts) {
        std::ostringstream line;
        ((line << std::boolalpha << ',' << parts), ...);
        log(line.str().substr(1));
    }

private:
    static void log(const std::string& line);
};

}  // namespace game
