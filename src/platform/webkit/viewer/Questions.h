#pragma once

#include <deque>
#include <functional>

#include "platform/webkit/Channel.h"

namespace platform {

/// What the viewer has to ask the game. It asks one thing at a time: a page with many frames would
/// otherwise fill the socket, and after a lost question each answer would meet the wrong one.
class Questions {
public:
    void ask(channel::Message question, std::function<void(bool allowed)> then) {
        open_.push_back({std::move(question), std::move(then)});
        if (open_.size() == 1) sendOldest();
    }

    void answer(bool allowed) {
        if (open_.empty()) return;
        const auto then = std::move(open_.front().then);
        open_.pop_front();
        if (!open_.empty()) sendOldest();
        then(allowed);
    }

    void refuseAll() {
        while (!open_.empty()) answer(false);
    }

private:
    struct Question {
        channel::Message message;
        std::function<void(bool)> then;
    };

    void sendOldest() const {
        const channel::Message& message = open_.front().message;
        channel::send(channel::kSocket, message.word, message.text);
    }

    std::deque<Question> open_;
};

}  // namespace platform
