// What an operation that can fail with a message returns: its value, or the
// message for the user and the kind of failure (reading and writing files,
// parsing arguments, building what the user asked for). The core, the
// command-line tool and the window all use it, so a failure reads the same
// everywhere; the command-line tool turns the kind into its exit code.
//
//   Result<std::string> ReadThing(...)   { ...; if (bad) return Fail(ErrorKind::Unreadable, "..."); return text; }
//   Result<> WriteThing(...)             { ...; if (bad) return Fail("..."); return {}; }
//   Result<> Step(...)                   { auto r = Other(...); if (!r) return r.failure(); ... }
//
//   auto text = ReadThing(...);
//   if (!text) { Show(text.error()); return; }
//   Use(*text);
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zw {

// What went wrong, as far as a caller decides by it (the command-line tool's
// exit code; the window shows the message whatever the kind).
enum class ErrorKind {
    Invalid,      // data or a request the operation refuses (the default)
    Usage,        // the command line is wrong
    HelpShown,    // not a fault: the help was asked for and printed, nothing else to do
    NotFound,     // a template asked for is not there, or a table lists none
    CheckFailed,  // the template fails the consistency check
    Unreadable,   // a file cannot be read, or is not what it should be
    Unwritable,   // a file cannot be written
};

// A failure: the message for the user, worded as the program shows it.
struct Failure {
    std::string message;
    ErrorKind kind = ErrorKind::Invalid;
};

inline Failure Fail(std::string message) { return Failure{std::move(message), ErrorKind::Invalid}; }
inline Failure Fail(ErrorKind kind, std::string message) { return Failure{std::move(message), kind}; }

template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)), kind_(failure.kind) {}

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
    // What went wrong; only when !ok().
    ErrorKind kind() const { return kind_; }
    // The failure, to hand on to a caller; only when !ok().
    Failure failure() const { return {error_, kind_}; }

private:
    std::optional<T> value_;
    std::string error_;
    ErrorKind kind_ = ErrorKind::Invalid;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;  // success
    Result(Failure failure) : ok_(false), error_(std::move(failure.message)), kind_(failure.kind) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }
    ErrorKind kind() const { return kind_; }
    Failure failure() const { return {error_, kind_}; }

private:
    bool ok_ = true;
    std::string error_;
    ErrorKind kind_ = ErrorKind::Invalid;
};

}  // namespace zw
