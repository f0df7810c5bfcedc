// Writes one BMP showing every wizard picture and every feature-page image at
// 100 % and 200 %, on white and on light grey, for people to look at.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <vector>

#include "engine/GuiHandles.h"
#include "wizard/WizardPictures.h"

using namespace tarvo;

namespace {

struct TSheet {
    HDC dc;
    int x;
    int y;
};

void Label(const TSheet& sheet, int x, int y, const char* text) {
    SetBkMode(sheet.dc, TRANSPARENT);
    SetTextColor(sheet.dc, RGB(80, 80, 80));
    TextOutA(sheet.dc, x, y, text, lstrlenA(text));
}

void Blit(HDC dc, int x, int y, const TGdiObject& bitmap, int width, int height) {
    TMemoryDc source(CreateCompatibleDC(dc));
    TSelectedObject selected(source.get(), bitmap.get());
    BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
}

// One scale's pictures in a row, then both image lists below them; returns the height used.
int DrawScale(HDC dc, int left, int top, int dpi, COLORREF background) {
    const int scale = dpi / 96;
    struct {
        TWizardPicture picture;
        int width, height;
    } const pictures[] = {{TWizardPicture::Welcome, 160, 308},
                          {TWizardPicture::Header, 49, 49},
                          {TWizardPicture::Users, 96, 96},
                          {TWizardPicture::Directory, 96, 96}};
    int x = left;
    for (const auto& p : pictures) {
        int w = p.width * scale, h = p.height * scale;
        Blit(dc, x, top, DrawWizardPicture(p.picture, w, h, background), w, h);
        x += w + 24;
    }
    int y = top + 308 * scale + 24;
    TImageList nodes = CreateInstallSelectionImages(dpi);
    TImageList groups = CreateGroupInstallSelectionImages(dpi);
    for (HIMAGELIST list : {nodes.get(), groups.get()}) {
        int count = ImageList_GetImageCount(list);
        for (int i = 0; i < count; ++i) {
            int ix = left + i * (32 * scale + 12);
            char index[8];
            std::snprintf(index, sizeof index, "%d", i);
            Label({dc, 0, 0}, ix, y, index);
            ImageList_Draw(list, i, dc, ix, y + 16, ILD_NORMAL);
        }
        y += 16 + 16 * scale + 16;
    }
    return y - top;
}

bool WriteBmp(const char* path, HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    if (!GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS)) return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4d42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "wizard-pictures.bmp";
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(240, 240, 240)};
    const int panelWidth = 900, panelHeight = 1300;
    const int width = panelWidth * 2, height = panelHeight;
    TWindowDc screen(nullptr);
    TMemoryDc dc(CreateCompatibleDC(screen.get()));
    TGdiObject sheet(CreateCompatibleBitmap(screen.get(), width, height));
    TSelectedObject selected(dc.get(), sheet.get());
    for (int panel = 0; panel < 2; ++panel) {
        const int left = panel * panelWidth;
        TGdiObject brush(CreateSolidBrush(backgrounds[panel]));
        RECT area{left, 0, left + panelWidth, panelHeight};
        FillRect(dc.get(), &area, static_cast<HBRUSH>(brush.get()));
        int y = 16;
        for (int dpi : {96, 192}) {
            Label({dc.get(), 0, 0}, left + 16, y, dpi == 96 ? "100 %" : "200 %");
            y += 24 + DrawScale(dc.get(), left + 16, y + 24, dpi, backgrounds[panel]) + 16;
        }
    }
    if (!WriteBmp(path, dc.get(), static_cast<HBITMAP>(sheet.get()), width, height)) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}
