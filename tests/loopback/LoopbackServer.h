#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on 127.0.0.1, for one test. A path that it has not been given is a 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;
        bool cutOff = false;  ///< promises a byte more than the body has, and hangs up
        bool silent = false;  ///< says nothing until the server is destroyed
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path = "") const;
    void serve(const std::string& path, Reply reply);
    std::vector<Request> requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
