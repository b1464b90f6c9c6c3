/*
 * Runs an HTTP server on a thread of its own and answers from a table of replies that the test
 * fills in by path. Each request is noted before it is answered, even one that gets a 404. The
 * table and the notes are shared between the test and the server's threads, so every use of them
 * takes the mutex.
 */
#include "loopback/LoopbackServer.h"

#include <httplib.h>

#include <latch>

struct LoopbackServer::Parts {
    void answer(const httplib::Request& request, httplib::Response& response) {
        const Reply reply = noteAndLookUp(request);
        // The lock is already released here, so a silent reply holds up its own request only,
        // while others are still noted and answered.
        if (reply.silent) closing.wait();
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (!reply.cutOff) return response.set_content(reply.body, kType);
        // A body of 10 bytes is announced as 11, and returning false after writing it makes the
        // server drop the connection. The reply is captured by value, since this runs after answer
        // has returned.
        response.set_content_provider(reply.body.size() + 1, kType,
                                      [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size());
                                          return false;
                                      });
    }

    Reply noteAndLookUp(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        // A map holds one value for each name, so a header sent twice is kept once.
        requests.push_back({request.method,
                            request.path,
                            {request.headers.begin(), request.headers.end()},
                            request.body});
        return replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    }

    static constexpr const char* kType = "application/octet-stream";

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::latch closing{1};
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : parts_(std::make_unique<Parts>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    httplib::Server& server = parts_->server;
    const auto answer = std::bind_front(&Parts::answer, parts_.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    server.set_keep_alive_max_count(1);  // an idle connection would hold up the destructor
    // Binding before the thread starts settles the port, so url can read it without a lock.
    parts_->port = server.bind_to_any_port("127.0.0.1");
    parts_->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Comes first, because a silent handler waits on this latch and the join below would otherwise
    // never return.
    parts_->closing.count_down();
    parts_->server.stop();
    parts_->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(parts_->port) + path;
}

void LoopbackServer::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(parts_->mutex);
    parts_->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(parts_->mutex);
    return parts_->requests;
}
