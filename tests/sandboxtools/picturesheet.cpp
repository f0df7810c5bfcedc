// Writes one BMP showing every wizard picture and every feature-page image at
// 100 % and 200 % (or at the DPIs given after the file name), on white and on
// light grey, for people to look at.
//   picturesheet [out.bmp [dpi...]]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/GuiHandles.h"
#include "pictures/WizardPictures.h"

using namespace tarvo;

namespace {

// Lays the sheet out in two passes that must agree. The first adds up BlockWidth and BlockHeight
// over the DPIs to size one bitmap; the second has DrawBlock step through the same offsets to fill
// it. Each background gets a panel, side by side, with one block per DPI stacked inside. WriteBmp
// then copies the pixels out to disk, so a change in spacing belongs in both the measuring and the
// drawing code.
constexpr int kMargin = 16;
constexpr int kGap = 24;
constexpr int kLabelHeight = 16;

struct TPictureSize {
    TWizardPicture picture;
    int width, height;  // at 96 DPI
};
constexpr TPictureSize kPictures[] = {{TWizardPicture::Welcome, 160, 308},
                                      {TWizardPicture::Header, 49, 49},
                                      {TWizardPicture::Users, 96, 96},
                                      {TWizardPicture::Directory, 96, 96}};

// MulDiv rounds to the nearest pixel instead of cutting off: 49 at 144 DPI is 73.5 and gives 74.
int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

void Label(HDC dc, int x, int y, const char* text) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(80, 80, 80));
    TextOutA(dc, x, y, text, lstrlenA(text));
}

void Blit(HDC dc, int x, int y, const TGdiObject& bitmap, int width, int height) {
    TMemoryDc source(CreateCompatibleDC(dc));
    TSelectedObject selected(source.get(), bitmap.get());
    BitBlt(dc, x, y, width, height, source.get(), 0, 0, SRCCOPY);
}

// Only the image's 16 pixels grow with the DPI; label and margin stay fixed, so a row takes 48
// pixels at 96 DPI and 64 at 192.
int ListRowHeight(int dpi) { return kLabelHeight + Scaled(16, dpi) + kMargin; }

// The height and width one scale's block takes: label, pictures, two image lists.
int BlockHeight(int dpi) { return kLabelHeight + Scaled(308, dpi) + kGap + 2 * ListRowHeight(dpi) + kMargin; }
// The wider of the picture row and a row of eleven list images, spaced as DrawBlock spaces them.
// At 96 DPI that is 497 against 484; at 48 DPI the images win, 308 against 297.
int BlockWidth(int dpi) {
    int pictures = 0;
    for (const TPictureSize& p : kPictures) pictures += Scaled(p.width, dpi) + kGap;
    return std::max(pictures, 11 * (Scaled(32, dpi) + 12));
}

void DrawBlock(HDC dc, int left, int top, int dpi, COLORREF background) {
    char text[32];
    std::snprintf(text, sizeof text, "%d %%", MulDiv(100, dpi, 96));
    Label(dc, left, top, text);
    int x = left, y = top + kLabelHeight;
    for (const TPictureSize& p : kPictures) {
        int w = Scaled(p.width, dpi), h = Scaled(p.height, dpi);
        // The picture is drawn for this panel's background, and its bitmap need only last until
        // Blit returns.
        Blit(dc, x, y, DrawWizardPicture(p.picture, w, h, background), w, h);
        x += w + kGap;
    }
    // 308 is the tallest height in kPictures; a taller picture needs a new value here and in
    // BlockHeight, or the image rows overlap it.
    y += Scaled(308, dpi) + kGap;
    TImageList nodes = CreateInstallSelectionImages(dpi);
    TImageList groups = CreateGroupInstallSelectionImages(dpi);
    for (HIMAGELIST list : {nodes.get(), groups.get()}) {
        for (int i = 0; i < ImageList_GetImageCount(list); ++i) {
            int ix = left + i * (Scaled(32, dpi) + 12);
            std::snprintf(text, sizeof text, "%d", i);
            Label(dc, ix, y, text);
            ImageList_Draw(list, i, dc, ix, y + kLabelHeight, ILD_NORMAL);
        }
        y += ListRowHeight(dpi);
    }
}

bool WriteBmp(const char* path, HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    if (!GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS)) return false;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4d42;
    // At 24 bits there is no colour table, so the pixels follow the two headers directly, at byte
    // 54.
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
    std::vector<int> dpis;
    // atoi gives 0 for text that is no number, which the lower limit turns into 48.
    for (int i = 2; i < argc; ++i) dpis.push_back(std::max(48, std::atoi(argv[i])));
    if (dpis.empty()) dpis = {96, 192};
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    int panelWidth = 0, height = kMargin;
    for (int dpi : dpis) {
        // With the default DPIs a panel is 32 + 898 = 930 pixels wide and the sheet 16 + 460 + 800
        // = 1276 high.
        panelWidth = std::max(panelWidth, 2 * kMargin + BlockWidth(dpi));
        height += BlockHeight(dpi);
    }
    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(240, 240, 240)};
    const int width = panelWidth * 2;
    TWindowDc screen(nullptr);
    TMemoryDc dc(CreateCompatibleDC(screen.get()));
    // Made to match the screen, not the new memory DC, which still holds a monochrome bitmap and
    // would give a sheet without colours.
    TGdiObject sheet(CreateCompatibleBitmap(screen.get(), width, height));
    TSelectedObject selected(dc.get(), sheet.get());
    for (int panel = 0; panel < 2; ++panel) {
        const int left = panel * panelWidth;
        TGdiObject brush(CreateSolidBrush(backgrounds[panel]));
        RECT area{left, 0, left + panelWidth, height};
        // The fill comes before the blocks, since it covers the whole panel and the labels let it
        // show through.
        FillRect(dc.get(), &area, static_cast<HBRUSH>(brush.get()));
        int y = kMargin;
        for (int dpi : dpis) {
            DrawBlock(dc.get(), left + kMargin, y, dpi, backgrounds[panel]);
            y += BlockHeight(dpi);
        }
    }
    if (!WriteBmp(path, dc.get(), static_cast<HBITMAP>(sheet.get()), width, height)) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}
