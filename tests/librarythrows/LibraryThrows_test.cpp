// The library's errors still arrive as std::exception with the library's words,
// the positions filled in, whatever raised them.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

// Returns what() of whatever the action throws, or a fixed word. The bad_alloc handler has to
// stand first: that type derives from std::exception, so behind the general handler it would never
// be reached.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::bad_alloc&) {
        return "bad_alloc";
    } catch (const std::exception& e) {
        return e.what();
    }
    // A case that fails to throw shows up as a mismatched text, not as a silent pass.
    return "nothing thrown";
}

TEST(LibraryThrows, CarryTheLibrarysMessage) {
    const std::string text = "abc";
    // Shared by two cases; neither failing call changes it, so their order is free.
    std::vector<int> empty;
    const std::map<int, int> none;
    const struct {
        const char* what;
        std::function<void()> action;
        std::string expected;
    } cases[] = {
        {"substr", [&] { (void)text.substr(5); },
         "basic_string::substr: __pos (which is 5) > this->size() (which is 3)"},
        {"at", [&] { (void)empty.at(7); }, "vector::_M_range_check: __n (which is 7) >= this->size() (which is 0)"},
        {"erase",
         [] {
             std::string s = "ab";
             s.erase(4, 1);
         },
         "basic_string::erase: __pos (which is 4) > this->size() (which is 2)"},
        {"map at", [&] { (void)none.at(1); }, "map::at"},
        {"too long",
         [&] {
             std::string s;
             // One more than the limit is refused by the length check, before memory is asked for.
             s.reserve(s.max_size() + 1);
         },
         "basic_string::_M_create"},
        {"vector too long", [&] { empty.reserve(empty.max_size() + 1); }, "vector::reserve"},
        {"null text",
         [] {
             // Being volatile, the pointer has to be read at run time, so the compiler cannot act
             // on the null beforehand.
             const char* volatile missing = nullptr;
             std::string s(missing);
         },
         "basic_string: construction from null is not valid"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf(c.action), c.expected) << c.what;
}

}  // namespace
