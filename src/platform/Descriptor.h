#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

/// A file descriptor of one's own, closed when this goes. What the last call left in errno stays.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            reset();
            number_ = std::exchange(other.number_, -1);
        }
        return *this;
    }

    operator int() const { return number_; }

private:
    void reset() {
        if (number_ < 0) return;
        const int error = errno;
        close(std::exchange(number_, -1));
        errno = error;
    }

    int number_;
};

}  // namespace platform
