#include "pictures/VendorPictures.h"

#include <algorithm>

namespace tarvo {
namespace {

TGdiObject BlankPicture(HDC like, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return TGdiObject(CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
}

}  // namespace

TGdiObject LoadVendorPicture(const std::wstring& path, int width, int height, COLORREF background) {
    if (path.empty() || width <= 0 || height <= 0) return {};
    const TGdiObject source(
        LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP size{};
    if (!source || !GetObjectW(source.get(), sizeof size, &size) || size.bmWidth <= 0 || size.bmHeight == 0) return {};
    const int sourceHeight = size.bmHeight < 0 ? -size.bmHeight : size.bmHeight;

    const TMemoryDc from(CreateCompatibleDC(nullptr));
    const TMemoryDc to(CreateCompatibleDC(nullptr));
    TGdiObject picture = BlankPicture(to.get(), width, height);
    if (!from || !to || !picture) return {};
    const TSelectedObject fromSelected(from.get(), source.get());
    const TSelectedObject toSelected(to.get(), picture.get());
    const TGdiObject brush(CreateSolidBrush(background));
    const RECT all{0, 0, width, height};
    FillRect(to.get(), &all, static_cast<HBRUSH>(brush.get()));

    // The larger scale at which the whole picture still fits.
    const double scale =
        std::min(static_cast<double>(width) / size.bmWidth, static_cast<double>(height) / sourceHeight);
    const int shownWidth = std::max(1, static_cast<int>(size.bmWidth * scale + 0.5));
    const int shownHeight = std::max(1, static_cast<int>(sourceHeight * scale + 0.5));
    SetStretchBltMode(to.get(), HALFTONE);
    SetBrushOrgEx(to.get(), 0, 0, nullptr);
    StretchBlt(to.get(), (width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight, from.get(), 0,
               0, size.bmWidth, sourceHeight, SRCCOPY);
    return picture;
}

}  // namespace tarvo
