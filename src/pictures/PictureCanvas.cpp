/*
 * Turns shapes given in design units into GDI regions, paints them into an enlarged pixel buffer
 * and averages that buffer into finished bitmaps. Shape methods scale their coordinates to device
 * pixels; fills walk the rectangles of a region, clip them to the canvas and blend colours into
 * the buffer; the bitmap methods read it back block by block. The mapping set by Place or Fit
 * serves both when a shape is built and when a gradient is evaluated, so set it first and keep it
 * until the shape is painted. Stroke and Text share one device context to record their paths.
 */
#include "pictures/PictureCanvas.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace tarvo {

namespace {

HRGN AsRegion(const TGdiObject& region) { return static_cast<HRGN>(region.get()); }

// CombineRgn writes into a region that must already exist, so an empty one is created first and
// then overwritten.
TGdiObject Combine(const TGdiObject& a, const TGdiObject& b, int mode) {
    TGdiObject result(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(AsRegion(result), AsRegion(a), AsRegion(b), mode);
    return result;
}

template <typename Visit>
void ForEachRect(const TGdiObject& region, Visit visit) {
    // The call without a buffer only reports the bytes needed. The rectangles of a region do not
    // overlap, so translucent paint reaches each pixel once per fill.
    DWORD size = GetRegionData(AsRegion(region), 0, nullptr);
    if (size == 0) return;
    std::vector<char> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (GetRegionData(AsRegion(region), size, data) == 0) return;
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    for (DWORD i = 0; i < data->rdh.nCount; ++i) visit(rects[i]);
}

// Points along an elliptic arc, angles in radians, clockwise on screen.
void AddArc(std::vector<TPointF>& points, TPointF centre, double rx, double ry, double from, double to, int steps) {
    // Both ends are included, which gives steps + 1 points. With y growing downwards, -pi/2 is the
    // top, 0 the right and pi/2 the bottom.
    for (int i = 0; i <= steps; ++i) {
        double angle = from + (to - from) * i / steps;
        points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
    }
}

// Clamping comes before the narrowing cast, so a rounding excess such as 255.6 becomes 255 instead
// of wrapping to 0.
uint8_t ToByte(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

TRgba Rgba(COLORREF colour, double opacity) {
    return {GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0, opacity};
}

TRgba Mix(const TRgba& from, const TRgba& to, double t) {
    // Beyond either end of a gradient the end colour continues, because t is held within 0..1.
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Sizes below 1 become 1, so the buffer is never empty. A 100 by 50 canvas holds 100 * 50 * 16 =
// 80000 device pixels, all starting as fully transparent zeros.
TPictureCanvas::TPictureCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      dc_(CreateCompatibleDC(nullptr)),
      pixels_(static_cast<size_t>(width_) * height_ * kSupersample * kSupersample, 0u) {}

void TPictureCanvas::Place(double originX, double originY, double scale) {
    originX_ = originX;
    originY_ = originY;
    scale_ = scale;
}

void TPictureCanvas::Fit(double designWidth, double designHeight) {
    // The smaller ratio makes the whole box fit. A 50 by 50 design on a 200 by 100 canvas gets
    // scale min(4, 2) = 2 and origin (50, 0).
    double scale = std::min(width_ / designWidth, height_ / designHeight);
    Place((width_ - designWidth * scale) / 2, (height_ - designHeight * scale) / 2, scale);
}

TRectF TPictureCanvas::DesignBounds() const {
    // Inverts the mapping. In that same 200 by 100 case x runs from -25 to 75 and y from 0 to 50,
    // so a background can also cover the margins beside the design box.
    return {-originX_ / scale_, -originY_ / scale_, (width_ - originX_) / scale_, (height_ - originY_) / scale_};
}

// Edges snap to whole device pixels, a quarter of a target pixel. Shapes that share a coordinate
// therefore share an edge, without a gap between them.
long TPictureCanvas::ToDeviceX(double x) const { return std::lround((originX_ + x * scale_) * kSupersample); }

long TPictureCanvas::ToDeviceY(double y) const { return std::lround((originY_ + y * scale_) * kSupersample); }

POINT TPictureCanvas::ToDevice(TPointF point) const { return {ToDeviceX(point.x), ToDeviceY(point.y)}; }

// Built straight from the device size, so it does not depend on the current mapping.
TGdiObject TPictureCanvas::Everything() const {
    return TGdiObject(CreateRectRgn(0, 0, width_ * kSupersample, height_ * kSupersample));
}

TGdiObject TPictureCanvas::Rectangle(double left, double top, double right, double bottom) const {
    return TGdiObject(CreateRectRgn(ToDeviceX(left), ToDeviceY(top), ToDeviceX(right), ToDeviceY(bottom)));
}

TGdiObject TPictureCanvas::RoundRect(double left, double top, double right, double bottom, double radius) const {
    // Half the shorter side is the largest radius at which the corner arcs do not cross. A
    // negative radius, as an inset shape may pass, ends as square corners. The box must not be
    // inverted, as clamp needs an upper bound of at least zero.
    radius = std::clamp(radius, 0.0, std::min(right - left, bottom - top) / 2);
    if (radius <= 0) return Rectangle(left, top, right, bottom);
    constexpr double pi = std::numbers::pi;
    // One step for about two device pixels of radius: radius 10 at scale 2 gives 10 * 2 * 4 / 2 =
    // 40 steps a corner.
    int steps = std::clamp(static_cast<int>(radius * scale_ * kSupersample / 2), 4, 64);
    std::vector<TPointF> points;
    // The corners follow clockwise from top right, so the polygon's own edges between the arcs
    // form the straight sides.
    AddArc(points, {right - radius, top + radius}, radius, radius, -pi / 2, 0, steps);
    AddArc(points, {right - radius, bottom - radius}, radius, radius, 0, pi / 2, steps);
    AddArc(points, {left + radius, bottom - radius}, radius, radius, pi / 2, pi, steps);
    AddArc(points, {left + radius, top + radius}, radius, radius, pi, 1.5 * pi, steps);
    return Polygon(points);
}

TGdiObject TPictureCanvas::Ellipse(double left, double top, double right, double bottom) const {
    double rx = (right - left) / 2, ry = (bottom - top) / 2;
    int steps = std::clamp(static_cast<int>(std::max(rx, ry) * scale_ * kSupersample * 2), 24, 720);
    std::vector<TPointF> points;
    AddArc(points, {left + rx, top + ry}, rx, ry, 0, 2 * std::numbers::pi, steps);
    // A full turn ends where it began, and the polygon closes itself, so the repeated point is
    // dropped.
    points.pop_back();
    return Polygon(points);
}

TGdiObject TPictureCanvas::Polygon(const std::vector<TPointF>& points) const {
    std::vector<POINT> device;
    device.reserve(points.size());
    for (const TPointF& point : points) device.push_back(ToDevice(point));
    return TGdiObject(CreatePolygonRgn(device.data(), static_cast<int>(device.size()), WINDING));
}

TGdiObject TPictureCanvas::Stroke(const std::vector<TPointF>& points, double width) const {
    // An empty region can still be combined with others, and device[0] below needs at least one
    // point.
    if (points.empty()) return TGdiObject(CreateRectRgn(0, 0, 0, 0));
    LOGBRUSH brush{BS_SOLID, RGB(0, 0, 0), 0};
    // WidenPath needs a geometric pen. The minimum of one device pixel keeps very thin lines from
    // vanishing.
    DWORD penWidth = static_cast<DWORD>(std::max(1L, std::lround(width * scale_ * kSupersample)));
    TGdiObject pen(
        ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, penWidth, &brush, 0, nullptr));
    // Declared after the pen and so destroyed before it. The pen must be current when WidenPath
    // runs, since that call takes its width, caps and joins from it.
    TSelectedObject selected(dc_.get(), pen.get());
    std::vector<POINT> device;
    for (const TPointF& point : points) device.push_back(ToDevice(point));
    BeginPath(dc_.get());
    MoveToEx(dc_.get(), device[0].x, device[0].y, nullptr);
    // A single point becomes a line one device pixel long, so that the round ends have something
    // to form a dot on.
    if (device.size() == 1)
        LineTo(dc_.get(), device[0].x + 1, device[0].y);
    else
        PolylineTo(dc_.get(), device.data() + 1, static_cast<DWORD>(device.size() - 1));
    EndPath(dc_.get());
    // Replaces the recorded line by the outline of its stroke. The winding mode must be set before
    // PathToRegion and keeps places where the stroke crosses itself filled.
    WidenPath(dc_.get());
    SetPolyFillMode(dc_.get(), WINDING);
    return TGdiObject(PathToRegion(dc_.get()));
}

TGdiObject TPictureCanvas::Text(const wchar_t* text, TPointF top, double height, int weight,
                                const wchar_t* face) const {
    LOGFONTW font{};
    // A negative height asks GDI for the character height rather than the cell height.
    font.lfHeight = -std::lround(height * scale_ * kSupersample);
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    // Only fonts with outlines can be recorded in a path, so bitmap fonts are kept out of the
    // match.
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // The structure starts zeroed and its last character is never written, so a long face name is
    // cut but stays terminated.
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    TGdiObject handle(CreateFontIndirectW(&font));
    TSelectedObject selected(dc_.get(), handle.get());
    // In opaque mode the path would take in the background box of the text as well as the letters.
    SetBkMode(dc_.get(), TRANSPARENT);
    SetTextAlign(dc_.get(), TA_CENTER | TA_TOP | TA_NOUPDATECP);
    const POINT at = ToDevice(top);
    BeginPath(dc_.get());
    TextOutW(dc_.get(), at.x, at.y, text, static_cast<int>(wcslen(text)));
    EndPath(dc_.get());
    // Alternate filling leaves inner contours, such as the hole of an "o", empty.
    SetPolyFillMode(dc_.get(), ALTERNATE);
    return TGdiObject(PathToRegion(dc_.get()));
}

TGdiObject TPictureCanvas::Unite(const TGdiObject& a, const TGdiObject& b) { return Combine(a, b, RGN_OR); }

TGdiObject TPictureCanvas::Subtract(const TGdiObject& a, const TGdiObject& b) { return Combine(a, b, RGN_DIFF); }

TGdiObject TPictureCanvas::Intersect(const TGdiObject& a, const TGdiObject& b) { return Combine(a, b, RGN_AND); }

namespace {

uint32_t Channel(double value) { return static_cast<uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); }

}  // namespace

// Only what the blend will use is worked out: many colours are made per pixel.
TPictureCanvas::TBlendColour::TBlendColour(const TRgba& colour) : invisible(colour.a <= 0), opaque(colour.a >= 1) {
    // The remaining fields stay zero here, so Blend has to test the two flags before it uses any
    // of them.
    if (invisible) return;
    if (opaque) {
        pixel = Channel(colour.b) | Channel(colour.g) << 8 | Channel(colour.r) << 16 | 0xff000000u;
        return;
    }
    // Red 1.0 at opacity 0.5 gives r = 128, alpha = 128 and keep = 127.
    b = Channel(colour.b * colour.a);
    g = Channel(colour.g * colour.a);
    r = Channel(colour.r * colour.a);
    alpha = Channel(colour.a);
    keep = 255 - alpha;
}

void TPictureCanvas::Blend(uint32_t& pixel, const TBlendColour& colour) {
    if (colour.invisible) return;
    if (colour.opaque) {
        pixel = colour.pixel;
        return;
    }
    // Adding 127 rounds the division to nearest. Source 128 with keep 127 over 255 gives 128 + 127
    // = 255. The cap stops a rounding excess from spilling into the neighbouring channel.
    auto over = [&](uint32_t source, int shift) {
        uint32_t below = (pixel >> shift) & 0xff;
        return std::min(255u, source + (below * colour.keep + 127) / 255) << shift;
    };
    pixel = over(colour.b, 0) | over(colour.g, 8) | over(colour.r, 16) | over(colour.alpha, 24);
}

void TPictureCanvas::ForEachSpan(const TGdiObject& region,
                                 const std::function<void(long y, long left, long right)>& visit) const {
    if (!region) return;
    const long deviceWidth = width_ * kSupersample, deviceHeight = height_ * kSupersample;
    ForEachRect(region, [&](const RECT& rect) {
        // This clipping keeps the painters inside the buffer, because they index rows without a
        // check of their own.
        long left = std::max(rect.left, 0L), right = std::min(rect.right, deviceWidth);
        long top = std::max(rect.top, 0L), bottom = std::min(rect.bottom, deviceHeight);
        if (left >= right) return;
        for (long y = top; y < bottom; ++y) visit(y, left, right);
    });
}

void TPictureCanvas::Fill(const TGdiObject& region, COLORREF colour, double opacity) {
    const TRgba paint = Rgba(colour, opacity);
    // A constant colour goes by rows so that it is converted once for each run instead of once for
    // each pixel.
    PaintRows(region, [&](double) { return paint; });
}

void TPictureCanvas::FillLinear(const TGdiObject& region, TPointF from, const TRgba& fromColour, TPointF to,
                                const TRgba& toColour) {
    double dx = to.x - from.x, dy = to.y - from.y;
    // The floor avoids dividing by zero when both points coincide; t is then 0 and the whole
    // region gets fromColour.
    double length2 = std::max(dx * dx + dy * dy, 1e-9);
    // Most gradients run from top to bottom: one colour a row.
    if (dx == 0) {
        // From y 10 to y 30, a row at 15 gives t = 5 * 20 / 400 = 0.25.
        PaintRows(region, [&](double y) { return Mix(fromColour, toColour, (y - from.y) * dy / length2); });
        return;
    }
    Paint(region, [&](TPointF p) {
        // Projects the point on the line between the ends, so colour is constant at right angles
        // to that line.
        double t = ((p.x - from.x) * dx + (p.y - from.y) * dy) / length2;
        return Mix(fromColour, toColour, t);
    });
}

void TPictureCanvas::FillRadial(const TGdiObject& region, TPointF centre, double radius, const TRgba& inner,
                                const TRgba& outer) {
    Paint(region, [&](TPointF p) {
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        // The inner colour sits at the centre and the outer one from the radius outwards. The
        // radius must not be zero.
        double t = std::sqrt(dx * dx + dy * dy) / radius;
        return Mix(inner, outer, t);
    });
}

TPictureCanvas::TPremultiplied TPictureCanvas::Average(int x, int y) const {
    TPremultiplied sum{0, 0, 0, 0};
    const long deviceWidth = width_ * kSupersample;
    for (int dy = 0; dy < kSupersample; ++dy) {
        const uint32_t* row = pixels_.data() + (y * kSupersample + dy) * deviceWidth + x * kSupersample;
        for (int dx = 0; dx < kSupersample; ++dx) {
            uint32_t pixel = row[dx];
            // Summing premultiplied values lets transparent pixels add no colour. Four opaque
            // white pixels out of 16 give 255 * 4 / 16 = 63.75 in every channel.
            sum.b += pixel & 0xff;
            sum.g += (pixel >> 8) & 0xff;
            sum.r += (pixel >> 16) & 0xff;
            sum.a += pixel >> 24;
        }
    }
    constexpr double count = kSupersample * kSupersample;
    return {sum.r / count, sum.g / count, sum.b / count, sum.a / count};
}

TGdiObject TPictureCanvas::MakeBitmap(const std::function<uint32_t(const TPremultiplied&)>& pixel) const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = height_;  // bottom row first, as every consumer expects
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    TGdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return bitmap;
    auto* out = static_cast<uint32_t*>(bits);
    for (int y = 0; y < height_; ++y) {
        // The buffer's top row goes to the last bitmap row. At 32 bits a row needs no padding, so
        // rows are exactly width_ values apart.
        uint32_t* row = out + static_cast<size_t>(height_ - 1 - y) * width_;
        for (int x = 0; x < width_; ++x) row[x] = pixel(Average(x, y));
    }
    return bitmap;
}

TGdiObject TPictureCanvas::ToBitmap(COLORREF background) const {
    const double br = GetRValue(background), bg = GetGValue(background), bb = GetBValue(background);
    return MakeBitmap([&](const TPremultiplied& p) {
        // Only the background is weighted, as the colour already carries its opacity. White at
        // 63.75 over white gives 63.75 + 255 * 0.75 = 255.
        double keep = 1 - p.a / 255;
        return static_cast<uint32_t>(ToByte(p.b + bb * keep)) | static_cast<uint32_t>(ToByte(p.g + bg * keep)) << 8 |
               static_cast<uint32_t>(ToByte(p.r + br * keep)) << 16 | 0xff000000u;
    });
}

TGdiObject TPictureCanvas::ToAlphaBitmap() const {
    return MakeBitmap([](const TPremultiplied& p) {
        uint8_t alpha = ToByte(p.a);
        // Leaves before the division below, which a zero alpha would break.
        if (alpha == 0) return 0u;
        // Undoes the premultiplication: at alpha 63.75 the factor is 4, which brings a channel of
        // 63.75 back to 255.
        double unmultiply = 255 / p.a;
        return static_cast<uint32_t>(ToByte(p.b * unmultiply)) | static_cast<uint32_t>(ToByte(p.g * unmultiply)) << 8 |
               static_cast<uint32_t>(ToByte(p.r * unmultiply)) << 16 | static_cast<uint32_t>(alpha) << 24;
    });
}

}  // namespace tarvo
