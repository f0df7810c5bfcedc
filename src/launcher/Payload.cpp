#include "launcher/Payload.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/TarvoErrors.h"
#include "base/TextUtils.h"
#include "base/WinHandles.h"

namespace tarvo::launcher {
namespace {

std::uint64_t Little(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// Where the optional header and its data directories lie in a program's first bytes.
struct THeaderPlaces {
    std::uint64_t optional = 0;
    std::size_t directories = 0;  // from the optional header's start
};

std::optional<THeaderPlaces> HeaderPlaces(const unsigned char* dos, const unsigned char* header) {
    if (dos[0] != 'M' || dos[1] != 'Z' || std::memcmp(header, "PE\0\0", 4) != 0) return std::nullopt;
    // The data directories follow the optional header's fixed part, 96 bytes
    // for 32-bit programs, 112 for 64-bit ones.
    const std::uint64_t magic = Little(header + 24, 2);
    const std::size_t directories = magic == 0x10B ? 96 : magic == 0x20B ? 112 : 0;
    if (directories == 0) return std::nullopt;
    return THeaderPlaces{Little(dos + 0x3C, 4) + 24, directories};
}

// What the PE header says of the file's layout.
struct TImageLayout {
    std::uint64_t imageEnd = 0;           // the end of the sections and of the symbol table
    std::uint64_t certificateOffset = 0;  // the certificate table; size 0: not signed
    std::uint64_t certificateSize = 0;
};

std::optional<std::uint64_t> SymbolTableEnd(HANDLE file, const unsigned char* coff) {
    const std::uint64_t table = Little(coff + 8, 4);
    if (table == 0) return 0;
    // The string table follows the symbols (18 bytes each) and starts with its size.
    const std::uint64_t strings = table + 18 * Little(coff + 12, 4);
    unsigned char size[4];
    if (!ReadAt(file, strings, size, sizeof size)) return std::nullopt;
    return strings + Little(size, 4);
}

std::optional<TImageLayout> ReadLayout(HANDLE file) {
    unsigned char dos[64];
    unsigned char header[24 + 240];
    if (!ReadAt(file, 0, dos, sizeof dos) || !ReadAt(file, Little(dos + 0x3C, 4), header, sizeof header))
        return std::nullopt;
    const auto places = HeaderPlaces(dos, header);
    if (!places) return std::nullopt;
    const unsigned char* coff = header + 4;
    const unsigned char* optional = header + 24;
    TImageLayout layout;
    if (Little(optional + places->directories - 4, 4) > IMAGE_DIRECTORY_ENTRY_SECURITY) {
        const unsigned char* entry = optional + places->directories + 8 * IMAGE_DIRECTORY_ENTRY_SECURITY;
        layout.certificateOffset = Little(entry, 4);
        layout.certificateSize = Little(entry + 4, 4);
    }
    const auto symbolsEnd = SymbolTableEnd(file, coff);
    if (!symbolsEnd) return std::nullopt;
    layout.imageEnd = *symbolsEnd;
    const std::uint64_t sections = places->optional + Little(coff + 16, 2);
    for (std::uint64_t i = 0, count = Little(coff + 2, 2); i < count; ++i) {
        unsigned char section[40];
        if (!ReadAt(file, sections + 40 * i, section, sizeof section)) return std::nullopt;
        layout.imageEnd = std::max(layout.imageEnd, Little(section + 20, 4) + Little(section + 16, 4));
    }
    return layout;
}

std::uint64_t FileSize(HANDLE file) {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file, &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

const wchar_t kCutShort[] = L"the file ends before the packed product does";

TPayloadSearch Damaged(const std::wstring& problem) { return {true, std::nullopt, problem}; }

// The trailer that ends the bytes before end, and the cabinet it names.
TPayloadSearch ReadTrailer(HANDLE file, std::uint64_t imageEnd, std::uint64_t end) {
    // The trailer, and behind it the zeros that may align the signature.
    unsigned char tail[kTrailerSize + 7];
    const std::uint64_t tailStart = std::max(imageEnd, end >= sizeof tail ? end - sizeof tail : 0);
    const std::size_t tailSize = static_cast<std::size_t>(end - tailStart);
    if (tailSize < kTrailerSize || !ReadAt(file, tailStart, tail, tailSize)) return Damaged(kCutShort);
    std::size_t trailerEnd = tailSize;
    while (trailerEnd > kTrailerSize && tailSize - trailerEnd < 7 && tail[trailerEnd - 1] == 0) --trailerEnd;
    const unsigned char* trailer = tail + trailerEnd - kTrailerSize;
    if (std::memcmp(trailer + 40, kTrailerMagic, 8) != 0) return Damaged(kCutShort);
    if (Little(trailer + 32, 4) != kTrailerVersion)
        return Damaged(L"it was packed in a form this setup program does not know");
    const TPayloadPlace place{Little(trailer + 16, 8), Little(trailer + 24, 8),
                              static_cast<std::uint32_t>(Little(trailer + 12, 4)), Little(trailer, 8),
                              static_cast<std::uint32_t>(Little(trailer + 8, 4))};
    const std::uint64_t trailerStart = tailStart + trailerEnd - kTrailerSize;
    if (place.offset > trailerStart || place.size > trailerStart - place.offset || place.size == 0 ||
        place.engineSize < imageEnd || place.engineSize > place.offset)
        return Damaged(L"its trailer names no place for the packed product");
    return {true, place, {}};
}

}  // namespace

bool ReadAt(HANDLE file, std::uint64_t offset, void* buffer, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        const DWORD step = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!ReadFile(file, bytes, step, &read, &at) || read == 0) return false;
        bytes += read;
        offset += read;
        size -= read;
    }
    return true;
}

TPayloadSearch FindPayload(HANDLE file) {
    const std::uint64_t fileSize = FileSize(file);
    const auto layout = ReadLayout(file);
    // The system ran this file, so its header is whole; one it cannot read is
    // no packed product of ours.
    if (!layout || layout->imageEnd > fileSize) return {};
    std::uint64_t end = fileSize;
    if (layout->certificateSize != 0) {
        // A signature names its own place; a download cut short has lost it.
        if (layout->certificateOffset > fileSize || layout->certificateSize > fileSize - layout->certificateOffset ||
            layout->certificateOffset < layout->imageEnd)
            return Damaged(kCutShort);
        end = layout->certificateOffset;
    }
    // A plain engine: at most the zeros that align its signature.
    if (end - layout->imageEnd < 8) return {};
    return ReadTrailer(file, layout->imageEnd, end);
}

}  // namespace tarvo::launcher

namespace tarvo::launcher {
namespace {

bool WriteNewFile(const std::wstring& target, const std::vector<unsigned char>& bytes, std::wstring& problem) {
    TFileHandle file(
        CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
        problem = L"Tarvo.exe cannot be written: " + ToWide(SystemErrorText(GetLastError()));
        return false;
    }
    return true;
}

}  // namespace

bool WritePlainEngine(HANDLE file, const TPayloadPlace& place, const std::wstring& target, std::wstring& problem) {
    std::vector<unsigned char> engine(static_cast<std::size_t>(place.engineSize));
    std::optional<THeaderPlaces> places;
    if (engine.size() >= 64 && ReadAt(file, 0, engine.data(), engine.size())) {
        const std::uint64_t pe = Little(engine.data() + 0x3C, 4);
        if (pe + 26 <= engine.size()) places = HeaderPlaces(engine.data(), engine.data() + pe);
    }
    if (!places || places->optional + places->directories + 8 * (IMAGE_DIRECTORY_ENTRY_SECURITY + 1) > engine.size()) {
        problem = L"its engine cannot be read";
        return false;
    }
    // Signing set the header's checksum and pointed it to the signature: both as
    // the packer found them.
    unsigned char* optional = engine.data() + places->optional;
    for (int i = 0; i < 4; ++i) optional[64 + i] = static_cast<unsigned char>(place.engineChecksum >> (8 * i));
    std::memset(optional + places->directories + 8 * IMAGE_DIRECTORY_ENTRY_SECURITY, 0, 8);
    return WriteNewFile(target, engine, problem);
}

bool WriteEngineCopy(HANDLE file, const TPayloadPlace& place, const std::string& difference, const std::wstring& target,
                     std::wstring& problem) {
    constexpr std::size_t kHead = 20;  // magic, the copy's size, its header's size
    const auto* bytes = reinterpret_cast<const unsigned char*>(difference.data());
    const bool formed = difference.size() >= kHead && difference.compare(0, 8, "TarvoCpy") == 0;
    const std::uint64_t size = formed ? Little(bytes + 8, 8) : 0;
    const std::uint64_t header = formed ? Little(bytes + 16, 4) : 0;
    std::vector<unsigned char> copy(static_cast<std::size_t>(size <= place.engineSize ? size : 0));
    if (!formed || header < 64 || header > copy.size() || kHead + header > difference.size() ||
        !ReadAt(file, header, copy.data() + header, copy.size() - header)) {
        problem = L"its engine copy cannot be read";
        return false;
    }
    std::memcpy(copy.data(), bytes + kHead, static_cast<std::size_t>(header));
    copy.insert(copy.end(), bytes + kHead + header, bytes + difference.size());
    return WriteNewFile(target, copy, problem);
}

}  // namespace tarvo::launcher
