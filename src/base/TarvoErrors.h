// The engine's exception classes. Every failure carries one user-visible message.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/TextIds.h"

namespace tarvo {

// Not a std::runtime_error: that class keeps its text in the C++ library's older
// string class, which the shipped program does without (see run/LibraryThrows.cpp).
class ETarvoError : public std::exception {
public:
    explicit ETarvoError(const std::string& message) : message_(message) {}
    const char* what() const noexcept override { return message_.c_str(); }
    std::string Message() const { return message_; }

private:
    std::string message_;
};

// The settings document is unusable.
class ESettingsError : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// An installation stage failed.
class EInstallationError : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// A Palm Desktop library or the Conduit Manager refused.
class EConduitRegistryError : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// The shell link object refused a setting.
class EShellLinkError : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// The run cannot go on, for a reason the program tells the person in its last
// box (Palm Desktop missing or broken). Raised before anything has changed, or
// undone like any failure; no window of the run handles it on the way.
class ERunEnded : public std::exception {
public:
    explicit ERunEnded(TTextId reason, std::vector<std::wstring> arguments = {})
        : reason_(reason), arguments_(std::move(arguments)) {}
    const char* what() const noexcept override { return "the run has ended"; }
    TTextId Reason() const { return reason_; }
    const std::vector<std::wstring>& Arguments() const { return arguments_; }

private:
    TTextId reason_;
    std::vector<std::wstring> arguments_;
};

// The system's text for an error code (GetLastError and the like).
std::string SystemErrorText(unsigned long code);

// Re-raises the error being handled with a prefix in front of its message,
// keeping its kind. Call only inside a catch block.
[[noreturn]] void RethrowWithPrefix(const std::string& prefix);

}  // namespace tarvo
