#pragma once

#include <sys/socket.h>

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the game and the viewer talk: short messages over a socket, and the page's picture in shared
/// memory.
namespace platform::channel {

/// The file descriptors under which the viewer finds the socket, the shared memory, and the folder
/// that the game has just made for its caches, which the viewer may take for its own only by this.
inline constexpr int kSocket = 3;
inline constexpr int kPicture = 4;
inline constexpr int kScratch = 5;

/// What ends the viewer, as it would any program in a terminal, but with its clearing up. It starts
/// with them blocked, so that none comes before it is ready for them.
inline const std::vector<int> kEndings{SIGINT, SIGTERM, SIGHUP};

inline constexpr std::size_t kLongestMessage = 32 << 10;

enum class Word : char {
    Closed,  ///< never sent: the other side has gone

    // To the viewer.
    Load,  ///< ADDRESS
    Allow,
    Refuse,
    Tap,           ///< X Y
    Scroll,        ///< X Y RIGHT DOWN
    Type,          ///< TEXT
    Edit,          ///< the number of an `EditKey`
    PictureTaken,  ///< the shared memory may be written again

    // To the game.
    Navigating,  ///< ADDRESS
    Requesting,  ///< ADDRESS
    Loaded,
    Failed,  ///< REASON
    Painted,
};

struct Message {
    Word word;
    std::string text;
};

/// Never waits: a side that has stopped reading loses messages.
inline void send(int socket, Word word, std::string_view text = {}) {
    const auto bytes = static_cast<char>(word) + std::string(text.substr(0, kLongestMessage - 1));
    ::send(socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

/// The next message, if there is one.
inline std::optional<Message> receive(int socket) {
    char bytes[kLongestMessage];
    const ssize_t size = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (size < 0) return std::nullopt;
    if (size == 0) return Message{Word::Closed};
    return Message{static_cast<Word>(bytes[0]), {bytes + 1, bytes + size}};
}

}  // namespace platform::channel
