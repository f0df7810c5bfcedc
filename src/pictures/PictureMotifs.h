// The objects the wizard's large pictures are composed of, in design units.
#pragma once

#include "pictures/PictureCanvas.h"

namespace tarvo {

// A soft shadow under a shape: the shape grown step by step, each step faint.
void DrawSoftShadow(TPictureCanvas& canvas, const TRectF& box, double radius, double spread, double opacity);
// A handheld in silver with its screen and buttons; box about 0.62 wide per 1 high.
void DrawHandheld(TPictureCanvas& canvas, const TRectF& box);
// A stylus from its tip to its end.
void DrawStylus(TPictureCanvas& canvas, TPointF tip, TPointF end, double width);
// A desktop monitor on its stand; box about 1.25 wide per 1 high.
void DrawMonitor(TPictureCanvas& canvas, const TRectF& box);
// Two arrows chasing each other round a circle.
void DrawSyncArrows(TPictureCanvas& canvas, TPointF centre, double radius, double thickness, COLORREF colour);
// A head and shoulders cut off at the bottom; size is the height of head and shoulders.
TGdiObject PersonShape(const TPictureCanvas& canvas, double centreX, double top, double size, double bottom,
                       double grow);
void DrawPerson(TPictureCanvas& canvas, const TGdiObject& cutAway, double centreX, double top, double size,
                double bottom, COLORREF light, COLORREF dark);
// A folder, open at the top; box about 1.3 wide per 1 high.
void DrawFolder(TPictureCanvas& canvas, const TRectF& box, const TGdiObject& cutAway);
// A round badge with an arrow pointing down.
void DrawDownloadBadge(TPictureCanvas& canvas, TPointF centre, double radius);

}  // namespace tarvo
