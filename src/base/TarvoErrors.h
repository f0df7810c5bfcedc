// The engine's exception classes. Every failure carries one user-visible message.
#pragma once

#include <exception>
#include <string>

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

// The run has ended after telling the user why (the binding's closing boxes).
// Not an error of its own: the entry point ends the program quietly.
class ERunEnded : public std::exception {
public:
    const char* what() const noexcept override { return "the run has ended"; }
};

// The system's text for an error code (GetLastError and the like).
std::string SystemErrorText(unsigned long code);

// Re-raises the error being handled with a prefix in front of its message,
// keeping its kind. Call only inside a catch block.
[[noreturn]] void RethrowWithPrefix(const std::string& prefix);

}  // namespace tarvo
