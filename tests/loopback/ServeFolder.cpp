// serve-folder FOLDER: serves a folder on loopback. Prints its address, and then every request.

#include <httplib.h>

#include <iostream>

int main(int argc, char** argv) {
    httplib::Server server;
    if (argc != 2 || !server.set_mount_point("/", argv[1])) return 1;
    server.set_logger([](const httplib::Request& request, const httplib::Response&) {
        std::cout << request.target + '\n' << std::flush;
    });
    std::cout << "http://127.0.0.1:" << server.bind_to_any_port("127.0.0.1") << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
