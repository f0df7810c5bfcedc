// Tarvo.exe's own versions of the C++ library's throw helpers (a string or vector
// that grows too long, a position out of range, ...). The library's versions throw
// std::logic_error and its kin, whose messages are kept in the library's older
// reference-counted string: linking them brings that whole string class along, a
// tenth of the shipped program. The engine catches these errors only as
// std::exception, so the helpers here throw a plain std::exception with the same
// message. Linked into the program itself, so the library's object is never taken;
// every helper of that object is defined here for that reason.
#include <cstdarg>
#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <typeinfo>

namespace __gnu_cxx {
// The library's small formatter for its own messages (%s, %zu and %%).
int __snprintf_lite(char* buffer, std::size_t size, const char* format, va_list arguments);
}  // namespace __gnu_cxx

namespace {

class TLibraryError : public std::exception {
public:
    explicit TLibraryError(const char* message) : message_(message) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace

namespace std {

void __throw_bad_exception() { throw std::bad_exception(); }
void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_array_new_length(); }
void __throw_bad_cast() { throw std::bad_cast(); }
void __throw_bad_typeid() { throw std::bad_typeid(); }
void __throw_logic_error(const char* message) { throw TLibraryError(message); }
void __throw_domain_error(const char* message) { throw TLibraryError(message); }
void __throw_invalid_argument(const char* message) { throw TLibraryError(message); }
void __throw_length_error(const char* message) { throw TLibraryError(message); }
void __throw_out_of_range(const char* message) { throw TLibraryError(message); }
void __throw_runtime_error(const char* message) { throw TLibraryError(message); }
void __throw_range_error(const char* message) { throw TLibraryError(message); }
void __throw_overflow_error(const char* message) { throw TLibraryError(message); }
void __throw_underflow_error(const char* message) { throw TLibraryError(message); }

void __throw_out_of_range_fmt(const char* format, ...) {
    // Room for the format with two positions and a short name filled in.
    std::string message(std::char_traits<char>::length(format) + 512, '\0');
    va_list arguments;
    va_start(arguments, format);
    const int length = __gnu_cxx::__snprintf_lite(message.data(), message.size(), format, arguments);
    va_end(arguments);
    message.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    throw TLibraryError(message.c_str());
}

}  // namespace std
