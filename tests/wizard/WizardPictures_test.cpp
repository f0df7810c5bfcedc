// The wizard's drawn pictures and image lists: sizes, content and transparency.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "pictures/WizardPictures.h"
#include "wizardwindow/PictureDrawing.h"

namespace tarvo::test {
namespace {

// The pixels of a bitmap as 32-bit BGRA, top row first.
std::vector<uint32_t> ReadPixels(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks GDI for rows from top to bottom, so the pixel at (x, y) is at y *
    // width + x. With a positive height the rows would come bottom first.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel the rows need no padding, so width times height is the exact size GDI
    // fills.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    TMemoryDc dc(CreateCompatibleDC(nullptr));
    // GetDIBits returns the number of rows it copied, and anything but the full height means the
    // buffer is incomplete.
    EXPECT_EQ(GetDIBits(dc.get(), bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS), height);
    return pixels;
}

struct TPictureCase {
    TWizardPicture picture;
    int width;
    int height;
};

class WizardPictureSize : public testing::TestWithParam<TPictureCase> {};

TEST_P(WizardPictureSize, HasTheRequestedSizeAndAMotifAtBothScales) {
    // The picture is drawn anew at each factor, so both the size and the wealth of shades must
    // hold at double size too.
    for (int factor : {1, 2}) {
        const int width = GetParam().width * factor, height = GetParam().height * factor;
        TGdiObject picture = DrawWizardPicture(GetParam().picture, width, height);
        ASSERT_TRUE(picture);
        BITMAP info{};
        ASSERT_TRUE(GetObject(picture.get(), sizeof info, &info));
        EXPECT_EQ(info.bmWidth, width);
        EXPECT_EQ(info.bmHeight, height);
        std::vector<uint32_t> pixels = ReadPixels(static_cast<HBITMAP>(picture.get()), width, height);
        std::set<uint32_t> colours;
        // The top byte is masked off because it holds no colour; differing values there would
        // count one colour several times.
        for (uint32_t pixel : pixels) colours.insert(pixel & 0xffffff);
        // Smoothed edges and gradients give many shades; a blank or flat picture a few.
        EXPECT_GT(colours.size(), 50u) << "factor " << factor;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, WizardPictureSize,
                         testing::Values(TPictureCase{TWizardPicture::Welcome, 160, 308},
                                         TPictureCase{TWizardPicture::Header, 49, 49},
                                         TPictureCase{TWizardPicture::Users, 96, 96},
                                         TPictureCase{TWizardPicture::Directory, 96, 96},
                                         // an aspect the designs were not made for
                                         TPictureCase{TWizardPicture::Welcome, 200, 100}));

// Drawn on their own thread while the window is made: each picture control of
// the layout gets its picture at its place's size, handed over once.
TEST(PictureDrawing, EveryPictureOfTheLayoutAtItsPlacesSize) {
    for (int dpi : {96, 192}) {
        TPictureDrawing drawing(dpi, {});
        const std::vector<TPlacedPicture> pictures = drawing.Take();
        std::set<TWizardPicture> kinds;
        for (const TPlacedPicture& p : pictures) {
            kinds.insert(p.picture);
            BITMAP info{};
            ASSERT_TRUE(GetObject(p.bitmap.get(), sizeof info, &info)) << p.id;
            EXPECT_EQ(info.bmWidth, p.place.right - p.place.left) << p.id << " at " << dpi;
            EXPECT_EQ(info.bmHeight, p.place.bottom - p.place.top) << p.id << " at " << dpi;
        }
        EXPECT_EQ(kinds.size(), 4u) << "at " << dpi;
        EXPECT_TRUE(drawing.Take().empty());
    }
    // Not waited for: the thread is joined before the drawing goes.
    TPictureDrawing abandoned(96, {});
}

// Draws one image of a list onto a bitmap filled with one colour.
std::vector<uint32_t> DrawImage(HIMAGELIST list, int index, int width, int height, COLORREF background) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The bitmap owns the memory that bits points to, so the pixels are valid only as long as
    // target lives.
    TGdiObject target(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    TMemoryDc dc(CreateCompatibleDC(nullptr));
    // Declared after target and dc, so it is destroyed before them: GDI can't delete a bitmap that
    // is still selected into a device context.
    TSelectedObject selected(dc.get(), target.get());
    TGdiObject brush(CreateSolidBrush(background));
    RECT all{0, 0, width, height};
    FillRect(dc.get(), &all, static_cast<HBRUSH>(brush.get()));
    EXPECT_TRUE(ImageList_Draw(list, index, dc.get(), 0, 0, ILD_NORMAL));
    // GDI may collect drawing calls. Without the flush the memory could be read before the image
    // has reached it.
    GdiFlush();
    const auto* pixels = static_cast<const uint32_t*>(bits);
    // The pixels are copied out because the bitmap and its memory go away on return.
    return std::vector<uint32_t>(pixels, pixels + width * height);
}

// Every image shows its background in the corner and an opaque motif at the
// motif's centre, design point (10, 8) of the 32 x 16 grid.
void ExpectTransparentAroundOpaqueMotif(HIMAGELIST list, int dpi) {
    // At 96 dpi an image is 32 by 16 pixels, at 192 dpi 64 by 32. Multiplying before dividing
    // keeps the integer division exact for both.
    const int width = 32 * dpi / 96, height = 16 * dpi / 96;
    // The index of the scaled point (10, 8): at 96 dpi it is 8 * 32 + 10 = 266, at 192 dpi 16 * 64
    // + 20 = 1044.
    const int centre = (8 * dpi / 96) * width + 10 * dpi / 96;
    for (int i = 0; i < ImageList_GetImageCount(list); ++i) {
        // Each image is drawn on white and on black. A transparent pixel takes on the background
        // and differs between the two, while an opaque one comes out the same.
        std::vector<uint32_t> onWhite = DrawImage(list, i, width, height, RGB(255, 255, 255));
        std::vector<uint32_t> onBlack = DrawImage(list, i, width, height, RGB(0, 0, 0));
        EXPECT_EQ(onWhite[0] & 0xffffff, 0xffffffu) << "image " << i << " at " << dpi;
        EXPECT_EQ(onBlack[0] & 0xffffff, 0u) << "image " << i << " at " << dpi;
        EXPECT_EQ(onWhite[centre] & 0xffffff, onBlack[centre] & 0xffffff) << "image " << i << " at " << dpi;
    }
}

TEST(InstallSelectionImages, ElevenAndEightImagesOfTheScaledSize) {
    struct {
        int dpi, width, height;
    } const scales[] = {{96, 32, 16}, {192, 64, 32}};
    for (const auto& scale : scales) {
        TImageList nodes = CreateInstallSelectionImages(scale.dpi);
        TImageList groups = CreateGroupInstallSelectionImages(scale.dpi);
        // The handles are only borrowed here; nodes and groups keep owning the lists until the end
        // of this pass.
        for (auto [list, count] : {std::pair{nodes.get(), 12}, std::pair{groups.get(), 8}}) {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(ImageList_GetImageCount(list), count);
            int width = 0, height = 0;
            ASSERT_TRUE(ImageList_GetIconSize(list, &width, &height));
            EXPECT_EQ(width, scale.width) << "at " << scale.dpi;
            EXPECT_EQ(height, scale.height) << "at " << scale.dpi;
            ExpectTransparentAroundOpaqueMotif(list, scale.dpi);
        }
    }
}

}  // namespace
}  // namespace tarvo::test
