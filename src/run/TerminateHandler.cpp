// Tarvo.exe's handler for an exception that leaves the program or a noexcept
// function. It stands in for the C++ library's own, which pulls in the library's
// whole symbol demangler (a sixth of the shipped program) only to name the
// exception's type. This one tells what the exception says, without its type.
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string>

namespace {

void WriteToStandardError(const std::string& text) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (error && error != INVALID_HANDLE_VALUE)
        WriteFile(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace

namespace __gnu_cxx {

// Linked into the program itself, so the library's definition is never taken.
void __verbose_terminate_handler() {
    std::string text = "terminate called";
    if (const std::exception_ptr current = std::current_exception()) {
        text += " after throwing an exception";
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            text += std::string("\n  what():  ") + e.what();
        } catch (...) {
        }
    } else {
        text += " without an active exception";
    }
    WriteToStandardError(text + "\n");
    std::abort();
}

}  // namespace __gnu_cxx
