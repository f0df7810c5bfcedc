// Size texts beside file descriptions.
#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include "base/WinHandles.h"
#include "base/FileSizeText.h"
#include "support/TestSupport.h"

namespace tarvo::test {
namespace {

// KB starts at exactly 1024, while MB and GB start one byte past their power of 1024: 1048576
// still reads "1024 KB", 1048577 reads "1 MB". One decimal is kept and a zero decimal dropped, so
// 5000000000 / 1073741824 = 4.66 becomes "4.7 GB".
TEST(FormatByteCount, Units) {
    struct TCase {
        int64_t count;
        const char* text;
    } const cases[] = {
        {0, "0 bytes"},           {1023, "1023 bytes"}, {1024, "1 KB"},         {1536, "1.5 KB"},
        {1048575, "1024 KB"},     {1048576, "1024 KB"}, {1048577, "1 MB"},      {1153434, "1.1 MB"},
        {1073741824, "1024 MB"},  {1073741825, "1 GB"}, {1610612736, "1.5 GB"}, {2147483648LL, "2 GB"},
        {5000000000LL, "4.7 GB"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatByteCount(c.count), c.text) << c.count;
}

TEST(FileSizeText, RealFiles) {
    TScratchDirectory scratch;
    for (size_t size : {0, 1023, 1024, 1536}) {
        const std::string path = scratch.Write(std::to_string(size) + ".bin", std::string(size, 'x'));
        EXPECT_EQ(FileSizeOf(path), static_cast<int64_t>(size));
        EXPECT_EQ(FileSizeText(path), FormatByteCount(size));
    }
    // A missing file counts 0 like an empty one; the text tells them apart, "" against "0 bytes".
    // A directory gets no text either.
    EXPECT_EQ(FileSizeOf(scratch.path() + "missing"), 0);
    EXPECT_EQ(FileSizeText(scratch.path() + "missing"), "");
    EXPECT_EQ(FileSizeText(scratch.path()), "");
}

// Another program writing the file does not keep its size from being read.
TEST(FileSizeText, FileOpenElsewhereForWriting) {
    TScratchDirectory scratch;
    const std::string path = scratch.Write("busy.log", std::string(2048, 'b'));
    // An open for reading that does not itself share writing would fail against this handle.
    TFileHandle writer(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(writer);
    EXPECT_EQ(FileSizeText(path), "2 KB");
}

// A size beyond 32 bits: the count must not wrap to a negative number.
TEST(FileSizeText, FileOfTwoGigabytesAndMore) {
    TScratchDirectory scratch;
    const std::string path = scratch.path() + "large.bin";
    struct TCase {
        int64_t size;
        const char* text;
    } const cases[] = {{2147483648LL, "2 GB"}, {3221225472LL + 512, "3 GB"}, {4294967296LL + 1024, "4 GB"}};
    // The low 32 bits of the last size are just 1024, so dropping the high half would give "1 KB";
    // 2147483648 is one past the largest signed 32-bit number.
    for (const auto& c : cases) {
        {
            // CREATE_ALWAYS empties the file left by the previous case, and the inner block closes
            // this unshared handle before the size is read.
            TFileHandle file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
            ASSERT_TRUE(file);
            DWORD returned = 0;
            // Sparse saves the disk from gigabytes of zeros. The result goes unchecked because the
            // length comes out the same without it.
            DeviceIoControl(file.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
            LARGE_INTEGER end;
            end.QuadPart = c.size;
            ASSERT_TRUE(SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN));
            ASSERT_TRUE(SetEndOfFile(file.get()));
        }
        EXPECT_EQ(FileSizeOf(path), c.size);
        EXPECT_EQ(FileSizeText(path), c.text);
    }
    DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace tarvo::test
