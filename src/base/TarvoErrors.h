// The engine's exception classes. Every failure carries one user-visible message.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvo {

class ETarvoError : public std::runtime_error {
public:
    explicit ETarvoError(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// The settings document is unusable.
class ESettingsError : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// The XML engine could not be used to load a document.
class EXMLEngineError : public ETarvoError {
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
