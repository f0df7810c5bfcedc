/*
 * Draws the motifs that pictures are put together from: devices, a stylus, arrows, people, a
 * folder, a badge and a soft shadow. Each is built from back to front, because every fill blends
 * over what is already on the canvas. Most outlines come from filling a shape in dark ink and then
 * a slightly smaller copy in a gradient, so that a rim of ink remains. Proportions are mostly
 * fractions of the given box or size, while rims are fixed design units and so weigh more on small
 * motifs. Nothing is kept between calls except the pixels, and the canvas mapping must be set
 * beforehand.
 */
#include "pictures/PictureMotifs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/PicturePalette.h"

namespace tarvo {

namespace {

using namespace palette;
constexpr double kPi = std::numbers::pi;

double Width(const TRectF& box) { return box.right - box.left; }
double Height(const TRectF& box) { return box.bottom - box.top; }

TGdiObject Rounded(const TPictureCanvas& canvas, const TRectF& box, double radius, double grow) {
    // The radius changes with the sides, so the corners of the larger and smaller copies stay
    // concentric. A box from 0 to 100 with radius 10 and grow -1 runs from 1 to 99 with radius 9.
    return canvas.RoundRect(box.left - grow, box.top - grow, box.right + grow, box.bottom + grow, radius + grow);
}

// A shape with a one-unit dark edge and a light-to-dark fill from top to bottom.
void FillOutlined(TPictureCanvas& canvas, const TRectF& box, double radius, COLORREF light, COLORREF dark) {
    // The ink has to come first: the inset fill covers all of it but the one-unit rim.
    canvas.Fill(Rounded(canvas, box, radius, 0), kInk);
    canvas.FillLinear(Rounded(canvas, box, radius - 1, -1), {0, box.top}, Rgba(light), {0, box.bottom}, Rgba(dark));
}

void DrawButton(TPictureCanvas& canvas, const TRectF& box) {
    // Half the shorter side rounds a square box to a circle and a long one to a pill.
    double radius = std::min(Width(box), Height(box)) / 2;
    canvas.Fill(Rounded(canvas, box, radius, 0), kInk, 0.9);
    canvas.FillLinear(Rounded(canvas, box, radius - 0.8, -0.8), {0, box.top}, Rgba(kSteel), {0, box.bottom},
                      Rgba(kSlate));
}

// The handheld's launcher: a title tab and a grid of application icons.
void DrawLauncher(TPictureCanvas& canvas, const TRectF& lcd) {
    double w = Width(lcd), h = Height(lcd);
    canvas.Fill(
        canvas.RoundRect(lcd.left + 0.06 * w, lcd.top + 0.06 * h, lcd.left + 0.46 * w, lcd.top + 0.15 * h, 0.03 * w),
        kNavy);
    // Listed row by row, three to a row; the loop below relies on there being six.
    const COLORREF icons[] = {kBlue, kTeal, kAmber, kNavy, kRed, kSky};
    double size = 0.2 * w;
    for (int i = 0; i < 6; ++i) {
        // Icon 4 is in column 1 of row 1, so it starts at 0.14 + 0.29 = 0.43 of the width and 0.27
        // + 0.36 = 0.63 of the height.
        double x = lcd.left + (0.14 + 0.29 * (i % 3)) * w;
        double y = lcd.top + (0.27 + 0.36 * (i / 3)) * h;
        canvas.Fill(canvas.RoundRect(x, y, x + size, y + size, size * 0.28), icons[i]);
        // A short bar under the icon stands in for its caption.
        canvas.Fill(canvas.Rectangle(x + 0.1 * size, y + size + 0.05 * h, x + 0.9 * size, y + size + 0.09 * h), kSlate,
                    0.55);
    }
}

}  // namespace

void DrawSoftShadow(TPictureCanvas& canvas, const TRectF& box, double radius, double spread, double opacity) {
    constexpr int steps = 8;
    for (int i = 0; i < steps; ++i) {
        // Spread 8 gives grow values from -3 to 4. The middle lies under all eight layers and the
        // outer edge under just one, which makes the shadow fade outwards.
        double grow = spread * (i + 1) / steps - spread / 2;
        // Layers blend over each other, so the darkest part stays a little below the requested
        // opacity: 0.4 gives eight layers of 0.05 and 1 - 0.95^8, about 0.34.
        canvas.Fill(Rounded(canvas, box, radius, grow), kNight, opacity / steps);
    }
}

void DrawHandheld(TPictureCanvas& canvas, const TRectF& box) {
    const double w = Width(box), h = Height(box);
    auto x = [&](double f) { return box.left + f * w; };
    auto y = [&](double f) { return box.top + f * h; };
    // Measured in target pixels, not design units, so the launcher is left out wherever the
    // finished handheld is under 40 pixels wide.
    const bool detailed = w * canvas.Scale() >= 40;

    const double radius = 0.17 * w;
    canvas.Fill(Rounded(canvas, box, radius, 0), kInk);
    TGdiObject body = Rounded(canvas, box, radius - 1, -1);
    canvas.FillLinear(body, {box.left, box.top}, Rgba(kWhite), {box.right, box.bottom}, Rgba(kSteel));
    // Equal to the body except that its top lies one unit lower. Subtracting it leaves a thin
    // strip along the top edge as a highlight.
    TGdiObject belowRim = canvas.RoundRect(box.left + 1, box.top + 2, box.right - 1, box.bottom - 1, radius - 1);
    canvas.Fill(TPictureCanvas::Subtract(body, belowRim), kWhite, 0.8);

    const TRectF bezel{x(0.1), y(0.07), x(0.9), y(0.64)};
    canvas.Fill(Rounded(canvas, bezel, 0.07 * w, 0), kGlass);
    // At least one unit of bezel stays around the screen however small the handheld is.
    const double inset = std::max(0.055 * w, 1.0);
    const TRectF lcd{bezel.left + inset, bezel.top + inset, bezel.right - inset, bezel.bottom - inset};
    TGdiObject screen = Rounded(canvas, lcd, 0.02 * w, 0);
    canvas.FillLinear(screen, {0, lcd.top}, Rgba(kScreen), {0, lcd.bottom}, Rgba(kScreenShade));
    TGdiObject glare = canvas.Polygon({{bezel.left, bezel.top},
                                       {bezel.left + 0.62 * Width(bezel), bezel.top},
                                       {bezel.left, bezel.top + 0.5 * Height(bezel)}});
    // The triangle starts at the bezel's corner and is cut to the screen, so the reflection does
    // not run onto the bezel.
    canvas.Fill(TPictureCanvas::Intersect(glare, screen), kWhite, 0.3);
    if (detailed) DrawLauncher(canvas, lcd);

    const double button = 0.13 * w;
    for (double cx : {0.2, 0.36, 0.64, 0.8}) {
        DrawButton(canvas, {x(cx) - button / 2, y(0.8) - button / 2, x(cx) + button / 2, y(0.8) + button / 2});
    }
    // The middle control is 0.12 w wide and 2.2 * 0.13 w = 0.286 w high, so it becomes an upright
    // pill between the two pairs of round buttons.
    DrawButton(canvas, {x(0.44), y(0.8) - 1.1 * button, x(0.56), y(0.8) + 1.1 * button});
}

void DrawStylus(TPictureCanvas& canvas, TPointF tip, TPointF end, double width) {
    // Positions along the stylus as a fraction, 0 at the tip and 1 at the far end.
    auto along = [&](double t) { return TPointF{tip.x + (end.x - tip.x) * t, tip.y + (end.y - tip.y) * t}; };
    // The stylus direction turned by a quarter. Its length is divided by below, so tip and end
    // must differ.
    const double dx = end.y - tip.y, dy = tip.x - end.x;  // across the stylus
    const double length = std::hypot(dx, dy);
    // The gradient points lie a full width to each side, but the barrel reaches only half a width.
    // It therefore shows t from 0.25 to 0.75, a softer shading than pure white to steel.
    const TPointF left{tip.x - dx / length * width, tip.y - dy / length * width};
    const TPointF right{tip.x + dx / length * width, tip.y + dy / length * width};
    // Two units wider than the barrel, which leaves one unit of ink on each side and round the
    // ends.
    canvas.Fill(canvas.Stroke({along(0.02), end}, width + 2), kInk);
    canvas.FillLinear(canvas.Stroke({along(0.02), end}, width), left, Rgba(kWhite), right, Rgba(kSteel));
    canvas.Fill(canvas.Stroke({along(0.02), along(0.09)}, width * 0.55), kSlate);
    canvas.Fill(canvas.Stroke({along(0.84), along(0.9)}, width), kAmber);
}

void DrawMonitor(TPictureCanvas& canvas, const TRectF& box) {
    const double w = Width(box), h = Height(box);
    const double cx = box.left + w / 2;
    // With a height of 100 the bezel ends at 80, the neck runs from 78 to 94 and the foot from 92
    // to 100. These overlaps hide the joins, provided that the neck is drawn before the foot and
    // the bezel.
    const double bezelBottom = box.top + 0.8 * h;

    TGdiObject neck = canvas.Polygon({{cx - 0.09 * w, bezelBottom - 2},
                                      {cx + 0.09 * w, bezelBottom - 2},
                                      {cx + 0.12 * w, box.bottom - 0.06 * h},
                                      {cx - 0.12 * w, box.bottom - 0.06 * h}});
    // Widened only sideways, since the neck's upper and lower ends disappear under the bezel and
    // the foot.
    canvas.Fill(canvas.Polygon({{cx - 0.09 * w - 1, bezelBottom - 2},
                                {cx + 0.09 * w + 1, bezelBottom - 2},
                                {cx + 0.12 * w + 1, box.bottom - 0.06 * h},
                                {cx - 0.12 * w - 1, box.bottom - 0.06 * h}}),
                kInk);
    canvas.FillLinear(neck, {cx - 0.1 * w, 0}, Rgba(kSteel), {cx + 0.1 * w, 0}, Rgba(kSlate));
    FillOutlined(canvas, {cx - 0.3 * w, box.bottom - 0.08 * h, cx + 0.3 * w, box.bottom}, 0.04 * h, kSilver, kSteel);

    const TRectF bezel{box.left, box.top, box.right, bezelBottom};
    FillOutlined(canvas, bezel, 0.05 * w, kSilver, kSteel);
    // The deeper margin at the bottom leaves room for the power light.
    const TRectF glass{bezel.left + 0.045 * w, bezel.top + 0.045 * w, bezel.right - 0.045 * w, bezel.bottom - 0.1 * w};
    canvas.Fill(Rounded(canvas, glass, 0.015 * w, 0), kGlass);
    // One unit of the dark glass stays visible round the picture.
    const TRectF display{glass.left + 1, glass.top + 1, glass.right - 1, glass.bottom - 1};
    TGdiObject screen = canvas.Rectangle(display.left, display.top, display.right, display.bottom);
    canvas.FillLinear(screen, {display.left, display.top}, Rgba(kSky), {display.right, display.bottom}, Rgba(kNavy));
    // An installer window on the screen: title bar, two lines and a progress bar.
    const double dw = Width(display), dh = Height(display);
    const TRectF window{display.left + 0.2 * dw, display.top + 0.2 * dh, display.left + 0.8 * dw,
                        display.top + 0.8 * dh};
    canvas.Fill(Rounded(canvas, window, 0.02 * dw, 0), kWhite, 0.95);
    canvas.Fill(canvas.RoundRect(window.left, window.top, window.right, window.top + 0.14 * dh, 0.02 * dw), kNavy);
    const double ww = Width(window), wh = Height(window);
    for (double line : {0.4, 0.54}) {
        // The first line reaches to 0.8 of the window width and the second to 0.6, so they look
        // like text with a short last line.
        canvas.Fill(canvas.Rectangle(window.left + 0.1 * ww, window.top + line * wh,
                                     window.left + (line < 0.5 ? 0.8 : 0.6) * ww, window.top + (line + 0.06) * wh),
                    kSteel);
    }
    const TRectF bar{window.left + 0.1 * ww, window.top + 0.74 * wh, window.right - 0.1 * ww, window.top + 0.86 * wh};
    canvas.Fill(Rounded(canvas, bar, 0.06 * wh, 0), kSilver);
    // The track spans 0.8 of the window, so in a window 100 wide it is 80 and the filled part 52.
    canvas.Fill(canvas.RoundRect(bar.left, bar.top, bar.left + 0.65 * Width(bar), bar.bottom, 0.06 * wh), kTeal);
    TGdiObject glare = canvas.Polygon({{display.left, display.top},
                                       {display.left + 0.55 * dw, display.top},
                                       {display.left, display.top + 0.75 * dh}});
    // Drawn after the installer window so that the faint reflection lies over it too.
    canvas.Fill(TPictureCanvas::Intersect(glare, screen), kWhite, 0.08);
    const double led = 0.018 * w;
    // Halfway down the strip between the glass and the lower edge of the bezel.
    const double ledY = (glass.bottom + bezel.bottom) / 2;
    canvas.Fill(canvas.Ellipse(cx - led, ledY - led, cx + led, ledY + led), kGreen);
}

void DrawSyncArrows(TPictureCanvas& canvas, TPointF centre, double radius, double thickness, COLORREF colour) {
    auto at = [&](double angle, double r) {
        return TPointF{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    };
    const double head = thickness * 2.2;
    // Turns the head's length into an angle at this radius: thickness 5 gives a head of 11, which
    // at radius 22 is 0.5 radians. The radius must not be zero.
    const double headAngle = head / radius;
    // The two arrows start half a turn apart. Each spans 0.75 pi, which leaves a gap of 0.25 pi
    // before the next begins.
    for (double base : {-kPi / 2, kPi / 2}) {
        const double from = base + 0.1 * kPi, to = base + 0.85 * kPi;
        // The stroke ends at the base of the head, because a line drawn on to the tip would show
        // its round end past the point.
        const double neck = to - headAngle;
        std::vector<TPointF> arc;
        for (int i = 0; i <= 32; ++i) arc.push_back(at(from + (neck - from) * i / 32, radius));
        TGdiObject arrow =
            canvas.Polygon({at(neck, radius + head * 0.62), at(to, radius), at(neck, radius - head * 0.62)});
        canvas.Fill(TPictureCanvas::Unite(canvas.Stroke(arc, thickness), arrow), colour);
    }
}

TGdiObject PersonShape(const TPictureCanvas& canvas, double centreX, double top, double size, double bottom,
                       double grow) {
    TGdiObject head = canvas.Ellipse(centreX - 0.22 * size - grow, top - grow, centreX + 0.22 * size + grow,
                                     top + 0.44 * size + grow);
    // The body runs 0.4 * size past the bottom so that its lower rounded corners fall below the
    // cut, which leaves a straight base.
    TGdiObject body = canvas.RoundRect(centreX - 0.48 * size - grow, top + 0.5 * size - grow,
                                       centreX + 0.48 * size + grow, bottom + 0.4 * size, 0.4 * size + grow);
    // Its lower edge moves with grow, so the smaller copy ends one unit higher and the ink also
    // shows along the base.
    TGdiObject cut = canvas.Rectangle(centreX - size, top, centreX + size, bottom + grow);
    return TPictureCanvas::Unite(head, TPictureCanvas::Intersect(body, cut));
}

void DrawPerson(TPictureCanvas& canvas, const TGdiObject& cutAway, double centreX, double top, double size,
                double bottom, COLORREF light, COLORREF dark) {
    // The same area is taken out of ink and fill alike, so no ink rim follows the cut and what
    // lies behind stays visible there. To cut nothing, pass an empty region.
    canvas.Fill(TPictureCanvas::Subtract(PersonShape(canvas, centreX, top, size, bottom, 0), cutAway), kInk);
    TGdiObject inside = TPictureCanvas::Subtract(PersonShape(canvas, centreX, top, size, bottom, -1), cutAway);
    canvas.FillLinear(inside, {0, top}, Rgba(light), {0, bottom}, Rgba(dark));
    // A highlight left of the centre of the head, limited to the inner shape so that it cannot
    // cover the ink.
    canvas.Fill(TPictureCanvas::Intersect(inside, canvas.Ellipse(centreX - 0.14 * size, top + 0.05 * size,
                                                                 centreX + 0.02 * size, top + 0.2 * size)),
                kWhite, 0.35);
}

void DrawFolder(TPictureCanvas& canvas, const TRectF& box, const TGdiObject& cutAway) {
    const double w = Width(box), h = Height(box);
    const double r = 0.05 * w;
    // Takes both copies of a part ready made, because the folder's parts are not plain rounded
    // boxes.
    auto outlined = [&](const TGdiObject& outer, const TGdiObject& inner, const TRgba& light, const TRgba& dark,
                        double top, double bottom) {
        canvas.Fill(TPictureCanvas::Subtract(outer, cutAway), kInk);
        canvas.FillLinear(TPictureCanvas::Subtract(inner, cutAway), {0, top}, light, {0, bottom}, dark);
    };
    auto back = [&](double grow) {
        // The tab reaches down to 0.3 h while the panel starts at 0.1 h. Its lower edge ignores
        // grow, as it lies buried inside the panel.
        TGdiObject tab =
            canvas.RoundRect(box.left - grow, box.top - grow, box.left + 0.42 * w + grow, box.top + 0.3 * h, r + grow);
        TGdiObject panel =
            canvas.RoundRect(box.left - grow, box.top + 0.1 * h - grow, box.right + grow, box.bottom + grow, r + grow);
        return TPictureCanvas::Unite(tab, panel);
    };
    outlined(back(0), back(-1), Rgba(kAmber), Rgba(kAmberDark), box.top, box.bottom);

    // Painted between the back and the front, so only the strip from 0.18 h to 0.34 h stays in
    // view above the front.
    const TRectF paper{box.left + 0.08 * w, box.top + 0.18 * h, box.right - 0.1 * w, box.bottom - 0.1 * h};
    canvas.Fill(TPictureCanvas::Subtract(Rounded(canvas, paper, 0.02 * w, 0), cutAway), kSteel);
    canvas.Fill(TPictureCanvas::Subtract(Rounded(canvas, paper, 0.02 * w - 1, -1), cutAway), kWhite);

    // The upper edge starts 0.04 w inside the box on the left and passes it by 0.02 w on the
    // right, which makes the front seem to lean. Leave that much room beside the box.
    auto front = [&](double grow) {
        return canvas.Polygon({{box.left + 0.04 * w - grow, box.top + 0.34 * h - grow},
                               {box.right + 0.02 * w + grow, box.top + 0.34 * h - grow},
                               {box.right + grow, box.bottom + grow},
                               {box.left - grow, box.bottom + grow}});
    };
    outlined(front(0), front(-1), Rgba(RGB(255, 214, 110)), Rgba(kAmber), box.top + 0.34 * h, box.bottom);
    // The inset front begins one unit below 0.34 h and the rectangle two units below, so a
    // one-unit light strip remains. The rectangle is far larger than the folder so that it removes
    // everything else.
    TGdiObject rim = TPictureCanvas::Subtract(
        front(-1), canvas.Rectangle(box.left - w, box.top + 0.34 * h + 2, box.right + w, box.bottom + h));
    canvas.Fill(TPictureCanvas::Subtract(rim, cutAway), kWhite, 0.7);
}

void DrawDownloadBadge(TPictureCanvas& canvas, TPointF centre, double radius) {
    const double r = radius;
    canvas.Fill(canvas.Ellipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r), kInk);
    TGdiObject face = canvas.Ellipse(centre.x - r + 1, centre.y - r + 1, centre.x + r - 1, centre.y + r - 1);
    canvas.FillLinear(face, {0, centre.y - r}, Rgba(kSky), {0, centre.y + r}, Rgba(kBlue));
    // The lighter ellipse covers mainly the upper half of the disc, which gives it a glossy look,
    // and the intersection keeps it off the ink rim.
    canvas.Fill(TPictureCanvas::Intersect(face, canvas.Ellipse(centre.x - 0.8 * r, centre.y - 0.95 * r,
                                                               centre.x + 0.8 * r, centre.y + 0.1 * r)),
                kWhite, 0.18);
    // Shaft and head overlap so that they merge into one shape. With r = 10 the shaft runs from
    // 5.5 above the centre to 1 below it, while the head starts at the centre and ends 5.6 below.
    TGdiObject arrow = TPictureCanvas::Unite(
        canvas.Rectangle(centre.x - 0.16 * r, centre.y - 0.55 * r, centre.x + 0.16 * r, centre.y + 0.1 * r),
        canvas.Polygon(
            {{centre.x - 0.48 * r, centre.y}, {centre.x + 0.48 * r, centre.y}, {centre.x, centre.y + 0.56 * r}}));
    canvas.Fill(arrow, kWhite);
}

}  // namespace tarvo
