#pragma once

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace platform::folders {

/// A call that failed, and the error that it gave.
struct Failure {
    const char* call;
    int error;
};

/// The call `call` that has just failed.
inline Failure failed(const char* call) {
    return {call, errno};
}

inline std::string spelled(const Failure& failure) {
    return std::string(std::strerror(failure.error)) + " (" + failure.call + ")";
}

/// What a step on the folders gives, or the call that failed in it.
template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(failure) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_{"", 0};
};

/// Writes a line to the trace log.
inline void say(const std::string& line) {
    std::cerr << line + '\n';
}

/// Writes to the trace log what could not be done, and why.
inline void complain(const std::string& what, const Failure& failure) {
    say(what + ": " + spelled(failure));
}

}  // namespace platform::folders
