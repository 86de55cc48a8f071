// What an operation that can fail with a message returns: its value, or the
// message for the user (reading and writing files, parsing arguments,
// building what the user asked for). The core, the command-line tool and the
// window all use it, so a failure reads the same everywhere.
//
//   Result<std::string> ReadThing(...)   { ...; if (bad) return Fail("..."); return text; }
//   Result<> WriteThing(...)             { ...; if (bad) return Fail("..."); return {}; }
//
//   auto text = ReadThing(...);
//   if (!text) { Show(text.error()); return; }
//   Use(*text);
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zw {

// A failure: the message for the user, worded as the program shows it.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) { return Failure{std::move(message)}; }

template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // The message for the user; empty when ok().
    const std::string& error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;  // success
    Result(Failure failure) : ok_(false), error_(std::move(failure.message)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace zw
