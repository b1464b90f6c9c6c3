#pragma once

#include <string>
#include <utility>

namespace platform {

/// The application folder that was installed with the running program.
std::string defaultAppDir();

/// The folder of the backends that are loaded only when they are needed.
std::string moduleDir();

/// The user's folder for what the game stores.
std::string defaultStorageDir();

/// A new, empty folder that is removed with everything in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    /// Takes over a folder that another program has made for this one.
    explicit TemporaryFolder(std::string existing) : path_(std::move(existing)) {}
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace platform
