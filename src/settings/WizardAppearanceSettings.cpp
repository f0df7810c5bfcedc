/*
 * Reads the wizard's texts and pictures into the settings model and refuses a picture that could
 * not be shown. ReadWizardAppearance hands each named picture to PictureFileProblem, which checks
 * the folder, reads the file through the hooks and lets BitmapProblem judge the bytes. Problems
 * travel up as plain text, empty meaning none, and become an exception only at the top, where the
 * XML element is known.
 */
#include "settings/WizardAppearanceSettings.h"

#include <cstdint>
#include <utility>

#include "base/FileBytes.h"
#include "settings/SettingsPaths.h"
#include "xml/vlxmlUtils.h"

namespace tarvo {
namespace {

// Lowest byte first: 28 00 00 00 in hex gives 40. The cast to unsigned char keeps bytes from 0x80
// up from being sign-extended over the higher ones. The caller must make sure that at + size lies
// inside bytes, and size may be at most 4.
uint32_t Little(const std::string& bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// The bytes of one row, padded to four.
uint64_t RowBytes(uint64_t width, uint32_t bits) { return (width * bits + 31) / 32 * 4; }

}  // namespace

std::string BitmapProblem(const std::string& bytes) {
    constexpr size_t kFileHeader = 14;
    // 26 bytes are the file header plus the smallest info header, so the two reads that follow
    // stay inside the data.
    if (bytes.size() < kFileHeader + 12 || bytes.compare(0, 2, "BM") != 0) return "it is not a Windows bitmap (.bmp)";
    const uint32_t pixelsAt = Little(bytes, 10, 4);
    const uint32_t headerSize = Little(bytes, kFileHeader, 4);
    // The 12-byte header keeps width and height in 16 bits each, the longer ones in 32 bits, which
    // moves every later field; hence the two sets of offsets below.
    const bool core = headerSize == 12;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 && headerSize != 124)
        return "its bitmap header is of an unknown kind";
    if (bytes.size() < kFileHeader + headerSize) return "the file ends inside its header";
    const int32_t width =
        core ? static_cast<int16_t>(Little(bytes, 18, 2)) : static_cast<int32_t>(Little(bytes, 18, 4));
    const int32_t height =
        core ? static_cast<int16_t>(Little(bytes, 20, 2)) : static_cast<int32_t>(Little(bytes, 22, 4));
    const uint32_t planes = Little(bytes, core ? 22 : 26, 2);
    const uint32_t bits = Little(bytes, core ? 24 : 28, 2);
    const uint32_t compression = core ? 0 : Little(bytes, 30, 4);
    // A negative height is allowed, as it marks a picture stored from the top row down. The limits
    // also keep the size computed below far from overflow.
    if (width <= 0 || height == 0 || width > 10000 || height > 10000 || height < -10000)
        return "its size is not that of a picture";
    if (planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return "its colour depth is not one of 1, 4, 8, 16, 24 or 32 bits";
    // Uncompressed rows or bit fields; run-length coded pictures have a size of their own.
    if (compression == 1 || compression == 2) return pixelsAt < bytes.size() ? "" : "the file ends before its pixels";
    if (compression != 0 && compression != 3) return "its compression is not one Windows bitmaps use";
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
    // A picture 3 pixels wide at 24 bits takes (72 + 31) / 32 * 4 = 12 bytes a row. With two rows
    // and pixels starting at 54, the file needs at least 78 bytes.
    if (pixelsAt < kFileHeader + headerSize ||
        pixelsAt + RowBytes(static_cast<uint64_t>(width), bits) * rows > bytes.size())
        return "the file ends before its pixels";
    return "";
}

std::string PictureFileProblem(const std::string& element, const std::string& name, TSettingsLoadHooks& hooks) {
    // Comes before the read, so that a file outside the product's folder is never opened.
    if (HasLeftItsFolder(hooks.ProductDirectory(), name))
        return "The " + element + " file \"" + name + "\" lies outside the product's folder";
    const auto bytes = ReadFileBytes(hooks.ProductFile(name));
    if (!bytes) return "Unable to locate the " + element + " file \"" + name + "\"";
    const std::string problem = BitmapProblem(*bytes);
    if (!problem.empty()) return "The " + element + " file \"" + name + "\" cannot be shown: " + problem;
    return "";
}

void ReadWizardAppearance(TXmlNode& root, TSettingsModel& settings, TSettingsLoadHooks& hooks) {
    // Without this test ChildElementOrAdd would add an empty wizardAppearance to a document that
    // has none.
    if (!HasDescendant(root, "wizardAppearance")) return;
    TXmlNode node = root.ChildElementOrAdd("wizardAppearance");
    auto& appearance = settings.wizardAppearance;
    appearance.windowTitle = ReadChildDisplayText(node, "windowTitle", "");
    appearance.messageBoxCaption = ReadChildDisplayText(node, "messageBoxCaption", "");
    for (auto [element, name] : {std::pair{"welcomePicture", &appearance.welcomePicture},
                                 std::pair{"headerPicture", &appearance.headerPicture}}) {
        *name = ReadChildString(node, element, "");
        if (name->empty()) continue;
        const std::string problem = PictureFileProblem(element, *name, hooks);
        // The name was read from this element, so the call finds it and the error can point to its
        // place.
        if (!problem.empty()) throw SettingsErrorAt(node.ChildElementOrAdd(element), problem);
    }
}

}  // namespace tarvo
