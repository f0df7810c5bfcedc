/*
 * Copies the window's rectangle out of the screen into a 24-bit bitmap in memory, then writes that
 * bitmap to disk behind the two BMP headers.
 */
#include "support/WindowPicture.h"

#include <cstdio>

#include "base/GuiHandles.h"

namespace tarvo::test {

bool SaveWindowPicture(HWND window, const std::string& path) {
    RECT r;
    if (!GetWindowRect(window, &r)) return false;
    const int width = r.right - r.left, height = r.bottom - r.top;
    const TWindowDc screen(nullptr);
    const TMemoryDc memory(CreateCompatibleDC(screen.get()));
    BITMAPINFO info{};
    // A positive height makes the rows run bottom-up, the order a BMP file uses, so the bits are
    // written out unchanged.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const TGdiObject bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !memory) return false;
    {
        const TSelectedObject selected(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY);
    }
    // GDI may still hold the BitBlt in its batch; bits is complete only after this.
    GdiFlush();
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, stored as 16.
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + imageSize),
                          0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(bits, 1, imageSize, out);
    return std::fclose(out) == 0;
}

}  // namespace tarvo::test
