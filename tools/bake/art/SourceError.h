#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A slip in an art source. On its way up the message gains the picture's name, then the file's.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, putting `place` in front of the message of any slip that it finds.
template <typename Work>
auto within(const std::string& place, Work&& work) {
    try {
        return work();
    } catch (const SourceError& error) {
        throw SourceError(place + ": " + error.what());
    }
}

}  // namespace bake
