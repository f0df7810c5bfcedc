// A drawing surface for the wizard's pictures. GDI has no anti-aliasing, so
// shapes are made as GDI regions at four times the target resolution, painted
// into our own premultiplied pixels and box-filtered down to the target size.
// Painting ourselves also gives gradients and translucency, which plain GDI lacks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "base/GuiHandles.h"

namespace tarvo {

struct TPointF {
    double x;
    double y;
};
struct TRectF {
    double left, top, right, bottom;
};

// A colour with straight (not premultiplied) opacity, channels 0..1.
struct TRgba {
    double r = 0, g = 0, b = 0, a = 0;
};
TRgba Rgba(COLORREF colour, double opacity = 1.0);
TRgba Mix(const TRgba& from, const TRgba& to, double t);

class TPictureCanvas {
public:
    TPictureCanvas(int width, int height);
    TPictureCanvas(const TPictureCanvas&) = delete;
    TPictureCanvas& operator=(const TPictureCanvas&) = delete;

    // Design units map to target pixels as origin + unit * scale.
    void Place(double originX, double originY, double scale);
    // Maps a design box of the given size into the canvas, centred, proportions kept.
    void Fit(double designWidth, double designHeight);
    // Target pixels per design unit.
    double Scale() const { return scale_; }
    // The design-unit rectangle that the whole canvas covers.
    TRectF DesignBounds() const;

    // Shapes in design units. Regions are owned GDI objects.
    TGdiObject Everything() const;
    TGdiObject Rectangle(double left, double top, double right, double bottom) const;
    TGdiObject RoundRect(double left, double top, double right, double bottom, double radius) const;
    TGdiObject Ellipse(double left, double top, double right, double bottom) const;
    TGdiObject Polygon(const std::vector<TPointF>& points) const;
    // A polyline widened by a pen of the given width with round ends and joins.
    TGdiObject Stroke(const std::vector<TPointF>& points, double width) const;

    // The outlines of a line of text in a TrueType face, centred on top.x, its cell from top.y.
    TGdiObject Text(const wchar_t* text, TPointF top, double height, int weight, const wchar_t* face) const;

    static TGdiObject Unite(const TGdiObject& a, const TGdiObject& b);
    static TGdiObject Subtract(const TGdiObject& a, const TGdiObject& b);
    static TGdiObject Intersect(const TGdiObject& a, const TGdiObject& b);

    // Painting blends over what is there (source over).
    void Fill(const TGdiObject& region, COLORREF colour, double opacity = 1.0);
    void FillLinear(const TGdiObject& region, TPointF from, const TRgba& fromColour, TPointF to, const TRgba& toColour);
    void FillRadial(const TGdiObject& region, TPointF centre, double radius, const TRgba& inner, const TRgba& outer);
    // The general case: a colour for every point, in design units.
    template <typename Shader>
    void Paint(const TGdiObject& region, Shader&& shader) {
        ForEachSpan(region, [&](long y, long left, long right) {
            const double designY = ToDesign(y, originY_);
            uint32_t* row = Row(y);
            for (long x = left; x < right; ++x)
                Blend(row[x], TBlendColour(shader(TPointF{ToDesign(x, originX_), designY})));
        });
    }
    // The same for a colour that changes only from row to row (design y),
    // worked out once a row rather than for every pixel.
    template <typename RowShader>
    void PaintRows(const TGdiObject& region, RowShader&& shader) {
        ForEachSpan(region, [&](long y, long left, long right) {
            const TBlendColour colour(shader(ToDesign(y, originY_)));
            uint32_t* row = Row(y);
            for (long x = left; x < right; ++x) Blend(row[x], colour);
        });
    }

    // The box-filtered picture laid on an opaque background.
    TGdiObject ToBitmap(COLORREF background) const;
    // The box-filtered picture with straight alpha, as image lists take it.
    TGdiObject ToAlphaBitmap() const;

private:
    static constexpr int kSupersample = 4;  // device pixels across one target pixel

    struct TPremultiplied {
        double r, g, b, a;
    };
    // A colour as source-over needs it: its channels times its opacity, in bytes.
    struct TBlendColour {
        explicit TBlendColour(const TRgba& colour);
        bool invisible;
        bool opaque;
        uint32_t b = 0, g = 0, r = 0, alpha = 0, keep = 0;  // when translucent
        uint32_t pixel = 0;                                 // when opaque
    };
    uint32_t* Row(long y) { return pixels_.data() + y * static_cast<long>(width_) * kSupersample; }
    POINT ToDevice(TPointF point) const;
    long ToDeviceX(double x) const;
    long ToDeviceY(double y) const;
    double ToDesign(long device, double origin) const { return ((device + 0.5) / kSupersample - origin) / scale_; }
    // Calls back for each run of device pixels of the region inside the canvas.
    void ForEachSpan(const TGdiObject& region, const std::function<void(long y, long left, long right)>& visit) const;
    static void Blend(uint32_t& pixel, const TBlendColour& colour);
    TPremultiplied Average(int x, int y) const;
    TGdiObject MakeBitmap(const std::function<uint32_t(const TPremultiplied&)>& pixel) const;

    int width_;
    int height_;
    double originX_ = 0;
    double originY_ = 0;
    double scale_ = 1;
    TMemoryDc dc_;                  // where paths become regions
    std::vector<uint32_t> pixels_;  // BGRA, premultiplied, top row first
};

}  // namespace tarvo
