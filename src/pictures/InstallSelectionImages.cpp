// The feature page's node and menu images, designed on a 32 x 16 grid so that
// edges fall on whole pixels at 100 % and 200 %.
#include <initializer_list>

#include "base/CommonControls.h"
#include "pictures/PictureCanvas.h"
#include "pictures/PicturePalette.h"
#include "pictures/WizardPictures.h"

namespace tarvo {

namespace {

using namespace palette;
using TIconPainter = void (*)(TPictureCanvas&);

// The gradient lies over the ink shape, so the outline is only as wide as the caller's inset of
// inner. Top and bottom are the heights at which the light and dark colours are reached.
void Outlined(TPictureCanvas& canvas, const TGdiObject& outer, const TGdiObject& inner, COLORREF light, COLORREF dark,
              double top, double bottom) {
    canvas.Fill(outer, kInk);
    canvas.FillLinear(inner, {0, top}, Rgba(light), {0, bottom}, Rgba(dark));
}

// Details are placed from the edges, so the height may vary. For DriveIcon (2, 3, 19, 13) the
// slate strip covers x 5 to 11 and y 10 to 11, the green light x 14 to 16 and y 9 to 11.
void Drive(TPictureCanvas& canvas, double left, double top, double right, double bottom) {
    Outlined(canvas, canvas.RoundRect(left, top, right, bottom, 2),
             canvas.RoundRect(left + 1, top + 1, right - 1, bottom - 1, 1), kWhite, kSteel, top, bottom);
    canvas.Fill(canvas.Rectangle(left + 3, bottom - 3, left + 9, bottom - 2), kSlate);
    canvas.Fill(canvas.Rectangle(right - 5, bottom - 4, right - 3, bottom - 2), kGreen);
}

// The desktop's drive seen slightly from above: a light top face over the front.
void DeskDrive(TPictureCanvas& canvas, double left, double top, double right, double bottom) {
    Drive(canvas, left, top, right, bottom);
    // Both fills are translucent and must follow Drive, whose body shows through them.
    canvas.Fill(canvas.Rectangle(left + 1, top + 4, right - 1, top + 5), kInk, 0.45);
    canvas.Fill(canvas.RoundRect(left + 1, top + 1, right - 1, top + 4, 1), kWhite, 0.6);
}

// Fixed at 11 x 14 units, so at (5, 1) it reaches (16, 15). The screen is inset one unit within
// the glass, which leaves a frame around it.
void Handheld(TPictureCanvas& canvas, double left, double top) {
    const double right = left + 11, bottom = top + 14;
    Outlined(canvas, canvas.RoundRect(left, top, right, bottom, 2.5),
             canvas.RoundRect(left + 1, top + 1, right - 1, bottom - 1, 1.5), kWhite, kSteel, top, bottom);
    canvas.Fill(canvas.Rectangle(left + 2, top + 2, right - 2, top + 9), kGlass);
    canvas.FillLinear(canvas.Rectangle(left + 3, top + 3, right - 3, top + 8), {0, top + 3}, Rgba(kScreen),
                      {0, top + 8}, Rgba(kScreenShade));
    canvas.Fill(canvas.Rectangle(left + 2, top + 10, left + 4, top + 12), kSlate);
    canvas.Fill(canvas.Rectangle(right - 4, top + 10, right - 2, top + 12), kSlate);
}

// Fixed at 9 x 14 units with the top right corner cut off. The inner cut uses 3.4 instead of 3 so
// that the slanted outline is also about one unit wide: the two diagonals are 1.4 apart along x,
// and 1.4 / √2 is roughly 1.
void Card(TPictureCanvas& canvas, double left, double top) {
    const double right = left + 9, bottom = top + 14;
    Outlined(canvas, canvas.Polygon({{left, top}, {right - 3, top}, {right, top + 3}, {right, bottom}, {left, bottom}}),
             canvas.Polygon({{left + 1, top + 1},
                             {right - 3.4, top + 1},
                             {right - 1, top + 3.4},
                             {right - 1, bottom - 1},
                             {left + 1, bottom - 1}}),
             kSky, kBlue, top, bottom);
    for (double x : {left + 2, left + 4, left + 6}) canvas.Fill(canvas.Rectangle(x, top + 2, x + 1, top + 5), kAmber);
    canvas.Fill(canvas.Rectangle(left + 2, top + 7, right - 2, bottom - 2), kWhite, 0.9);
}

void Cross(TPictureCanvas& canvas) {
    const std::vector<TPointF> down{{7, 4.5}, {14, 11.5}}, up{{7, 11.5}, {14, 4.5}};
    // The bars are united before filling, so that neither bar's outline crosses the other. Widths
    // of 4.8 and 2.8 leave one unit of dark edge on each side.
    TGdiObject outer = TPictureCanvas::Unite(canvas.Stroke(down, 4.8), canvas.Stroke(up, 4.8));
    TGdiObject inner = TPictureCanvas::Unite(canvas.Stroke(down, 2.8), canvas.Stroke(up, 2.8));
    canvas.Fill(outer, kRedDark);
    canvas.FillLinear(inner, {0, 3}, Rgba(RGB(246, 110, 100)), {0, 13}, Rgba(kRed));
}

// Starts at x 22, clear of the pictures it joins; the widest, HandheldsIcon, ends at 20.
void DropDownArrow(TPictureCanvas& canvas) { canvas.Fill(canvas.Polygon({{22, 6}, {29, 6}, {25.5, 9.5}}), kInk, 0.85); }

void DriveIcon(TPictureCanvas& canvas) { DeskDrive(canvas, 2, 3, 19, 13); }
void HandheldIcon(TPictureCanvas& canvas) { Handheld(canvas, 5, 1); }
void CardIcon(TPictureCanvas& canvas) { Card(canvas, 6, 1); }
void DrivesIcon(TPictureCanvas& canvas) {
    Drive(canvas, 2, 1, 19, 8);
    Drive(canvas, 2, 8, 19, 15);
}
void HandheldsIcon(TPictureCanvas& canvas) {
    // The rear device is drawn first, so the front one covers it. Together they fill the grid's
    // height, 0 to 16.
    Handheld(canvas, 9, 0);
    Handheld(canvas, 3, 2);
}
void CardsIcon(TPictureCanvas& canvas) {
    Card(canvas, 9, 0);
    Card(canvas, 3, 2);
}

// The product: what goes onto the computer and onto the handheld.
void ProductIcon(TPictureCanvas& canvas) {
    DeskDrive(canvas, 2, 4, 18, 14);
    // Reaches x 30, into the arrow's area, so this picture is used without an arrow.
    Handheld(canvas, 19, 1);
}

// Taking the painter as a template argument makes each instance a plain function that fits
// TIconPainter.
template <TIconPainter Painter>
void WithArrow(TPictureCanvas& canvas) {
    Painter(canvas);
    DropDownArrow(canvas);
}

TImageList MakeImageList(int dpi, std::initializer_list<TIconPainter> painters) {
    if (dpi <= 0) dpi = 96;
    // At 96 dpi an image is 32 x 16 pixels, at 144 dpi 48 x 24.
    const int width = MulDiv(32, dpi, 96), height = MulDiv(16, dpi, 96);
    TImageList list(CommonControls().ImageListCreate(width, height, ILC_COLOR32, static_cast<int>(painters.size()), 0));
    if (!list) return list;
    for (TIconPainter painter : painters) {
        TPictureCanvas canvas(width, height);
        // Maps the grid onto the pixel size, so the painters need not know the dpi.
        canvas.Fit(32, 16);
        painter(canvas);
        TGdiObject bitmap = canvas.ToAlphaBitmap();
        // The image list copies the bitmap, so ours may be released at the end of each pass.
        CommonControls().ImageListAdd(list.get(), static_cast<HBITMAP>(bitmap.get()), nullptr);
    }
    return list;
}

}  // namespace

// The order fixes the image indexes: 0 to 3 have the arrow, 4 to 7 are the same pictures without
// it, 8 to 10 are the stacked pictures with it, and 11 is the product.
TImageList CreateInstallSelectionImages(int dpi) {
    return MakeImageList(dpi, {WithArrow<DriveIcon>, WithArrow<HandheldIcon>, WithArrow<CardIcon>, WithArrow<Cross>,
                               DriveIcon, HandheldIcon, CardIcon, Cross, WithArrow<DrivesIcon>,
                               WithArrow<HandheldsIcon>, WithArrow<CardsIcon>, ProductIcon});
}

// Indexes 4 to 7 match CreateInstallSelectionImages; 0 to 2 show stacked pictures instead of
// single ones.
TImageList CreateGroupInstallSelectionImages(int dpi) {
    return MakeImageList(dpi, {WithArrow<DrivesIcon>, WithArrow<HandheldsIcon>, WithArrow<CardsIcon>, WithArrow<Cross>,
                               DriveIcon, HandheldIcon, CardIcon, Cross});
}

}  // namespace tarvo
