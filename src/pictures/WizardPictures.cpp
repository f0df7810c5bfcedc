#include "pictures/WizardPictures.h"

#include <algorithm>
#include <cmath>

#include "pictures/PictureCanvas.h"
#include "pictures/PictureMotifs.h"
#include "pictures/PicturePalette.h"

namespace tarvo {

namespace {

using namespace palette;

// Faint circles spreading from a point, like the rings of a signal.
void DrawRings(TPictureCanvas& canvas, const TGdiObject& within, TPointF centre, double first, double step, int count,
               double opacity) {
    for (int i = 0; i < count; ++i) {
        double r = first + i * step;
        TGdiObject ring = TPictureCanvas::Subtract(
            canvas.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r),
            canvas.Ellipse(centre.x - r + 1, centre.y - r + 1, centre.x + r - 1, centre.y + r - 1));
        canvas.Fill(TPictureCanvas::Intersect(ring, within), kWhite, opacity);
    }
}

// The deep gradient that all the brand's surfaces share.
void FillDeep(TPictureCanvas& canvas, const TGdiObject& region, double top, double bottom) {
    canvas.PaintRows(region, [&](double y) {
        double t = (y - top) / (bottom - top);
        return t < 0.55 ? Mix(Rgba(kNight), Rgba(kNavy), t / 0.55) : Mix(Rgba(kNavy), Rgba(kBlue), (t - 0.55) / 0.45);
    });
}

// A soft round shadow that an object casts on the ground.
void DrawGroundShadow(TPictureCanvas& canvas, TPointF centre, double rx, double ry, double opacity) {
    TGdiObject area = canvas.Ellipse(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
    canvas.Paint(area, [&](TPointF p) {
        double dx = (p.x - centre.x) / rx, dy = (p.y - centre.y) / ry;
        double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
        return Rgba(kNight, opacity * (1 - d) * (1 - d));
    });
}

void DrawWelcome(TPictureCanvas& canvas) {
    canvas.Fit(160, 308);
    const TRectF all = canvas.DesignBounds();
    TGdiObject everything = canvas.Everything();
    FillDeep(canvas, everything, all.top, all.bottom);
    DrawRings(canvas, everything, {150, 30}, 24, 22, 8, 0.05);
    canvas.FillRadial(canvas.Ellipse(-12, 96, 188, 296), {88, 196}, 100, Rgba(kSky, 0.3), Rgba(kSky, 0));
    canvas.Fill(canvas.Text(L"Tarvo", {80, 40}, 26, FW_BOLD, L"Tahoma"), kWhite);
    canvas.Fill(canvas.RoundRect(66, 76, 94, 79, 1.5), kTeal);

    DrawGroundShadow(canvas, {62, 202}, 52, 7, 0.6);
    DrawMonitor(canvas, {10, 118, 116, 203});
    DrawSyncArrows(canvas, {40, 240}, 19, 5, kTeal);
    DrawGroundShadow(canvas, {118, 276}, 40, 6, 0.7);
    DrawStylus(canvas, {155, 273}, {147, 174}, 4);
    DrawSoftShadow(canvas, {88, 186, 144, 274}, 10, 8, 0.35);
    DrawHandheld(canvas, {84, 180, 142, 274});
}

void DrawHeader(TPictureCanvas& canvas) {
    canvas.Fit(49, 49);
    const TRectF tile{2, 2, 47, 47};
    TGdiObject face = canvas.RoundRect(tile.left, tile.top, tile.right, tile.bottom, 10);
    FillDeep(canvas, face, tile.top, tile.bottom);
    DrawRings(canvas, face, {44, 6}, 12, 9, 4, 0.1);
    canvas.FillRadial(face, {24.5, 28}, 24, Rgba(kSky, 0.4), Rgba(kSky, 0));
    DrawHandheld(canvas, {13.5, 7, 35.5, 42.5});
}

void DrawUsers(TPictureCanvas& canvas) {
    canvas.Fit(96, 96);
    const TRectF handheld{60, 44, 86, 88};
    TGdiObject handheldGap =
        canvas.RoundRect(handheld.left - 3, handheld.top - 3, handheld.right + 3, handheld.bottom + 3, 7.5);
    TGdiObject frontGap = TPictureCanvas::Unite(PersonShape(canvas, 36, 28, 56, 86, 3), handheldGap);
    DrawPerson(canvas, frontGap, 58, 8, 54, 86, kSky, kBlue);
    DrawPerson(canvas, handheldGap, 36, 28, 56, 86, kBlue, kNavy);
    DrawHandheld(canvas, handheld);
}

void DrawDirectory(TPictureCanvas& canvas) {
    canvas.Fit(96, 96);
    const TPointF badge{70, 70};
    TGdiObject gap = canvas.Ellipse(badge.x - 21, badge.y - 21, badge.x + 21, badge.y + 21);
    DrawFolder(canvas, {8, 18, 84, 76}, gap);
    DrawDownloadBadge(canvas, badge, 18);
}

COLORREF DefaultBackground(TWizardPicture picture) {
    bool onHeaderOrWelcome = picture == TWizardPicture::Welcome || picture == TWizardPicture::Header;
    return GetSysColor(onHeaderOrWelcome ? COLOR_WINDOW : COLOR_BTNFACE);
}

}  // namespace

TGdiObject DrawWizardPicture(TWizardPicture picture, int width, int height) {
    return DrawWizardPicture(picture, width, height, DefaultBackground(picture));
}

TGdiObject DrawWizardPicture(TWizardPicture picture, int width, int height, COLORREF background) {
    if (width <= 0 || height <= 0) return {};
    TPictureCanvas canvas(width, height);
    switch (picture) {
        case TWizardPicture::Welcome:
            DrawWelcome(canvas);
            break;
        case TWizardPicture::Header:
            DrawHeader(canvas);
            break;
        case TWizardPicture::Users:
            DrawUsers(canvas);
            break;
        case TWizardPicture::Directory:
            DrawDirectory(canvas);
            break;
    }
    return canvas.ToBitmap(background);
}

}  // namespace tarvo
