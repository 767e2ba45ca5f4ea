#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// Why an operation failed, in words fit for the log. Converts to any `Status` or `Result`.
struct Failure {
    std::string message;
    int systemError = 0;  ///< The `errno` value behind it, or 0.
};

/// The outcome of an operation that yields nothing. True when it succeeded.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure reason) : failure(std::move(reason)) {}

    explicit operator bool() const { return !failure; }
    std::string Error() const { return failure ? failure->message : std::string(); }
    int SystemError() const { return failure ? failure->systemError : 0; }

private:
    std::optional<Failure> failure;
};

/// A value, or the reason why there is none. True when it holds the value.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T result) : value(std::move(result)) {}
    Result(Failure reason) : failure(std::move(reason)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    const T* operator->() const { return &value.value(); }
    const std::string& Error() const { return failure.message; }

private:
    std::optional<T> value;
    Failure failure;
};

}  // namespace engine
