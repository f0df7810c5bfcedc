#include "launcher/CabinetUnpacker.h"

#include <windows.h>
#include <fcntl.h>
#include <fdi.h>

#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

#include "launcher/Crc32.h"
#include "launcher/MemberNames.h"
#include "launcher/MemberPlaces.h"
#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"
#include "base/Libraries.h"

namespace tarvo::launcher {
namespace {

struct TUnpacking;

// A file FDI works on: the cabinet (a window onto the program's file) or a
// member being written. FDI knows it by its address.
struct TFdiFile {
    TFileHandle handle;
    // base is where the cabinet begins in the program's file, and position counts from there: with
    // base 5000, position 36 is read at file offset 5036.
    std::uint64_t base = 0, size = 0, position = 0;  // the cabinet's window
    // FDI reads a block at a time; the cabinet is read in big pieces instead.
    std::vector<unsigned char> ahead;
    // The cabinet position of the first byte in ahead.
    std::uint64_t aheadStart = 0;
    // expected comes from the cabinet's entry, written grows with WriteMember; FinishMember
    // compares them.
    std::uint64_t expected = 0, written = 0;  // a member's sizes
    std::wstring name;
    // Stays null for a member, so that reads are added to the check sum for the cabinet alone.
    TUnpacking* unpacking = nullptr;  // the cabinet's
};

// One unpacking: FDI's open callback has no context parameter, so the cabinet's
// "name" handed to FDI is this object's address. It owns every file FDI opened.
struct TUnpacking {
    // A reference: the caller's string must outlive the unpacking.
    const std::wstring& programPath;
    TPayloadPlace place;
    TMemberPlaces places;
    // A list, because FDI holds the elements' addresses as handles and adding a file must not move
    // the others.
    std::list<TFdiFile> files;
    TUnpackResult result;
    // The cabinet's check sum, taken from FDI's own reads as they pass: the
    // first checked bytes, and their CRC-32.
    std::uint64_t checked = 0;
    // UpdateCrc32 starts from 0 and takes its last result to go on, so the sum can be built piece
    // by piece.
    std::uint32_t crc = 0;

    // Keeps the first failure, so a general FDI error reported afterwards does not hide the exact
    // reason. Answers false so that a caller can return it directly.
    bool Fail(TUnpackFailure failure, const std::wstring& detail) {
        if (result.failure != TUnpackFailure::None) return false;
        result.failure = failure;
        result.detail = detail;
        return false;
    }
};

// Extends the check sum by what a read brought beyond the bytes checked so far.
void TakeIntoCheckSum(TUnpacking& unpacking, std::uint64_t position, const void* bytes, std::uint64_t count) {
    // With 100 bytes checked, a read of 100 bytes at 60 skips 40, adds 60 and brings checked to
    // 160. A read that starts beyond checked would leave a gap and is passed over; CheckSumMatches
    // reads those bytes later if no other read covers them.
    if (position > unpacking.checked || position + count <= unpacking.checked) return;
    const std::uint64_t skip = unpacking.checked - position;
    unpacking.crc = UpdateCrc32(unpacking.crc, static_cast<const unsigned char*>(bytes) + skip,
                                static_cast<std::size_t>(count - skip));
    unpacking.checked = position + count;
}

// The cabinet's bytes FDI did not read, into the check sum; whether it matches.
bool CheckSumMatches(TUnpacking& unpacking, HANDLE cabinet) {
    std::vector<unsigned char> buffer(1 << 16);
    while (unpacking.checked < unpacking.place.size) {
        const std::uint64_t left = unpacking.place.size - unpacking.checked;
        const std::size_t step = left < buffer.size() ? static_cast<std::size_t>(left) : buffer.size();
        if (!ReadAt(cabinet, unpacking.place.offset + unpacking.checked, buffer.data(), step)) return false;
        TakeIntoCheckSum(unpacking, unpacking.checked, buffer.data(), step);
    }
    return unpacking.crc == unpacking.place.crc;
}

TFdiFile& FileOf(INT_PTR handle) { return *reinterpret_cast<TFdiFile*>(handle); }

// The length includes the terminating zero: 0 means the bytes are invalid in this code page and 1
// an empty text, and both give an empty name. The zero is taken off again at the end.
std::wstring Widened(const char* text, UINT codePage) {
    const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 1) return L"";
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
    wide.pop_back();
    return wide;
}

FNALLOC(Allocate) { return std::malloc(cb); }
FNFREE(Release) { std::free(pv); }

FNOPEN(OpenCabinet) {
    (void)oflag;
    (void)pmode;
    // What follows the last '-' is the hexadecimal address that UnpackCabinet put into the name.
    // Each open gets its own TFdiFile and so its own position, while the check sum is shared.
    const char* address = std::strrchr(pszFile, '-');
    if (!address) return -1;
    auto& unpacking = *reinterpret_cast<TUnpacking*>(std::strtoull(address + 1, nullptr, 16));
    TFileHandle handle(CreateFileW(unpacking.programPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle) return -1;
    TFdiFile& file = unpacking.files.emplace_back();
    file.handle = std::move(handle);
    file.unpacking = &unpacking;
    file.base = unpacking.place.offset;
    file.size = unpacking.place.size;
    return reinterpret_cast<INT_PTR>(&file);
}

constexpr std::size_t kReadAhead = 1 << 20;

// Whether the read-ahead holds the count bytes at the file's position, after
// filling it from there when it does not.
bool Buffered(TFdiFile& file, std::uint64_t count) {
    if (file.position >= file.aheadStart && file.position + count <= file.aheadStart + file.ahead.size()) return true;
    if (count > kReadAhead) return false;
    const std::uint64_t left = file.size - file.position;
    // Limited to the rest of the cabinet, so that bytes behind it in the program's file are not
    // taken in.
    file.ahead.resize(static_cast<std::size_t>(left < kReadAhead ? left : kReadAhead));
    file.aheadStart = file.position;
    if (!ReadAt(file.handle.get(), file.base + file.position, file.ahead.data(), file.ahead.size())) {
        // The buffer was resized before the read failed; emptied, it cannot pass for valid bytes.
        file.ahead.clear();
        return false;
    }
    if (file.unpacking) TakeIntoCheckSum(*file.unpacking, file.aheadStart, file.ahead.data(), file.ahead.size());
    return true;
}

FNREAD(ReadCabinet) {
    TFdiFile& file = FileOf(hf);
    // SeekCabinet keeps position within size, so this cannot wrap. At the end count becomes 0,
    // which tells FDI that nothing is left.
    const std::uint64_t left = file.size - file.position;
    const UINT count = left < cb ? static_cast<UINT>(left) : cb;
    if (count > 0 && Buffered(file, count)) {
        std::memcpy(pv, file.ahead.data() + (file.position - file.aheadStart), count);
    } else if (count > 0) {
        if (!ReadAt(file.handle.get(), file.base + file.position, pv, count)) return static_cast<UINT>(-1);
        if (file.unpacking) TakeIntoCheckSum(*file.unpacking, file.position, pv, count);
    }
    file.position += count;
    return count;
}

FNWRITE(WriteMember) {
    TFdiFile& file = FileOf(hf);
    DWORD written = 0;
    if (!WriteFile(file.handle.get(), pv, cb, &written, nullptr) || written != cb) return static_cast<UINT>(-1);
    file.written += written;
    return cb;
}

FNCLOSE(CloseFile) {
    // The handle is closed, but the TFdiFile stays in the list until UnpackCabinet clears it.
    FileOf(hf).handle.reset();
    return 0;
}

// Moves position without touching the file or the read-ahead. In a cabinet of 1000 bytes, SEEK_CUR
// with -50 from 200 gives 150; the end itself, 1000, is allowed, and 1001 is refused.
FNSEEK(SeekCabinet) {
    TFdiFile& file = FileOf(hf);
    const std::int64_t from = seektype == SEEK_CUR   ? static_cast<std::int64_t>(file.position)
                              : seektype == SEEK_END ? static_cast<std::int64_t>(file.size)
                                                     : 0;
    const std::int64_t to = from + dist;
    if (to < 0 || static_cast<std::uint64_t>(to) > file.size) return -1;
    file.position = static_cast<std::uint64_t>(to);
    return static_cast<long>(to);
}

// Answers the handle that FDI writes the member through, or -1, which stops the whole copy; 0
// would make FDI skip the member.
INT_PTR StartMember(TUnpacking& unpacking, const FDINOTIFICATION& note) {
    const UINT codePage = (note.attribs & _A_NAME_IS_UTF) ? CP_UTF8 : CP_ACP;
    const std::wstring name = Widened(note.psz1, codePage);
    // The name is judged before a place is chosen or a file created.
    const auto relative = MemberPathInFolder(name);
    if (!relative) {
        unpacking.Fail(TUnpackFailure::MemberOutside, name.empty() ? L"(a name that cannot be read)" : name);
        return -1;
    }
    std::wstring path;
    // An exception from here would otherwise pass through FDI's own frames, so it becomes a
    // recorded failure.
    try {
        path = unpacking.places.PlaceOf(*relative);
    } catch (const std::exception& e) {
        unpacking.Fail(TUnpackFailure::CannotWrite, name + L": " + ToWide(e.what()));
        return -1;
    }
    // CREATE_NEW: a second member of the same name is a damaged cabinet, not a replacement.
    TFileHandle handle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle) {
        // Taken at once, before another call can change it.
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS)
            unpacking.Fail(TUnpackFailure::Damaged, L"it holds " + name + L" twice");
        else
            unpacking.Fail(TUnpackFailure::CannotWrite, name + L": " + ToWide(SystemErrorText(error)));
        return -1;
    }
    TFdiFile& file = unpacking.files.emplace_back();
    file.handle = std::move(handle);
    file.expected = note.cb;
    file.name = name;
    return reinterpret_cast<INT_PTR>(&file);
}

BOOL FinishMember(TUnpacking& unpacking, const FDINOTIFICATION& note) {
    TFdiFile& file = FileOf(note.hf);
    // Closed by hand because the result matters: a failed close is reported as a file that could
    // not be written.
    const bool closed = file.handle && CloseHandle(file.handle.release());
    if (file.written != file.expected)
        return unpacking.Fail(TUnpackFailure::Damaged, file.name + L" came out " + std::to_wstring(file.written) +
                                                           L" bytes long instead of " + std::to_wstring(file.expected));
    if (!closed)
        return unpacking.Fail(TUnpackFailure::CannotWrite, file.name + L": " + ToWide(SystemErrorText(GetLastError())));
    ++unpacking.result.files;
    return TRUE;
}

FNFDINOTIFY(Notify) {
    auto& unpacking = *static_cast<TUnpacking*>(pfdin->pv);
    switch (fdint) {
        case fdintCOPY_FILE:
            return StartMember(unpacking, *pfdin);
        case fdintCLOSE_FILE_INFO:
            return FinishMember(unpacking, *pfdin);
        case fdintPARTIAL_FILE:
        case fdintNEXT_CABINET:
            // The packer makes one cabinet; a member continued elsewhere is damage.
            unpacking.Fail(TUnpackFailure::Damaged, L"it names a further cabinet");
            return -1;
        // Other notices, such as fdintCABINET_INFO, need no work, and 0 lets FDI go on.
        default:
            return 0;
    }
}

std::wstring DescribeFdiError(int code) {
    switch (code) {
        case FDIERROR_NOT_A_CABINET:
        case FDIERROR_UNKNOWN_CABINET_VERSION:
            return L"the packed product is not a cabinet";
        case FDIERROR_CORRUPT_CABINET:
        case FDIERROR_BAD_COMPR_TYPE:
            return L"the packed product's cabinet is corrupt";
        case FDIERROR_MDI_FAIL:
            return L"the packed product's data cannot be decompressed";
        default:
            return L"the cabinet library reported error " + std::to_wstring(code);
    }
}

using TFdiCreate = HFDI(DIAMONDAPI*)(PFNALLOC, PFNFREE, PFNOPEN, PFNREAD, PFNWRITE, PFNCLOSE, PFNSEEK, int, PERF);
using TFdiCopy = BOOL(DIAMONDAPI*)(HFDI, char*, char*, int, PFNFDINOTIFY, PFNFDIDECRYPT, void*);
using TFdiDestroy = BOOL(DIAMONDAPI*)(HFDI);

}  // namespace

TUnpackResult UnpackCabinet(const std::wstring& programPath, const TPayloadPlace& place, const std::wstring& folder,
                            bool spread) {
    // The braces follow the order of the fields; checked and crc are left at their zeros.
    TUnpacking unpacking{programPath, place, TMemberPlaces(folder, spread), {}, {}};
    // cabinet.dll is no known library: never taken from beside the program.
    const TLibraryHandle cabinet(LoadSystemLibrary("cabinet.dll"));
    const auto create = GetEntryPoint<TFdiCreate>(cabinet.get(), "FDICreate");
    const auto copy = GetEntryPoint<TFdiCopy>(cabinet.get(), "FDICopy");
    const auto destroy = GetEntryPoint<TFdiDestroy>(cabinet.get(), "FDIDestroy");
    if (!cabinet || !create || !copy || !destroy) {
        unpacking.Fail(TUnpackFailure::CannotWrite, L"the system's cabinet library cannot be loaded");
        return unpacking.result;
    }
    // FDI keeps this address and fills it in when a later call fails, so it must live as long as
    // fdi.
    ERF error{};
    const HFDI fdi =
        create(Allocate, Release, OpenCabinet, ReadCabinet, WriteMember, CloseFile, SeekCabinet, cpuUNKNOWN, &error);
    if (!fdi) {
        unpacking.Fail(TUnpackFailure::CannotWrite, DescribeFdiError(error.erfOper));
        return unpacking.result;
    }
    std::string name = "cabinet-";
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&unpacking));
    // Sixteen digits, highest first: the address 0x1a2b gives "cabinet-0000000000001a2b".
    for (int shift = 60; shift >= 0; shift -= 4) name += "0123456789abcdef"[(address >> shift) & 15];
    char path[] = "";
    const BOOL copied = copy(fdi, name.data(), path, 0, Notify, nullptr, &unpacking);
    // Has no effect when a callback has already recorded why it stopped the copy.
    if (!copied) unpacking.Fail(TUnpackFailure::Damaged, DescribeFdiError(error.erfOper));
    destroy(fdi);
    if (unpacking.result.failure == TUnpackFailure::None) {
        const TFileHandle program(CreateFileW(programPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                              nullptr, OPEN_EXISTING, 0, nullptr));
        if (!program || !CheckSumMatches(unpacking, program.get()))
            unpacking.Fail(TUnpackFailure::Damaged, L"the packed product's check sum does not match");
    }
    // Whatever FDI left open is closed before the folder is removed.
    unpacking.files.clear();
    if (unpacking.result.failure == TUnpackFailure::None) unpacking.result.spread = unpacking.places.TakeSpread();
    // A member of a local object is not moved on return by itself.
    return std::move(unpacking.result);
}

}  // namespace tarvo::launcher
