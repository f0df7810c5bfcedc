// The wizard's own pictures and the feature page's image lists, drawn at
// start-up for the monitor's scaling.
#pragma once

#include <windows.h>

#include "base/GuiHandles.h"

namespace tarvo {

enum class TWizardPicture { Welcome, Header, Users, Directory };

// A device-independent bitmap of exactly width x height pixels; the caller owns it.
// Sizes are pixels already scaled for the monitor. The motif keeps its proportions
// and is centred when the aspect differs. Where the motif leaves space, the picture
// shows the page it sits on: the window colour behind the welcome picture and the
// header emblem, the button face behind the users and directory pictures.
TGdiObject DrawWizardPicture(TWizardPicture picture, int width, int height);
// The same on a background of the caller's choice.
TGdiObject DrawWizardPicture(TWizardPicture picture, int width, int height, COLORREF background);

// The feature page's image lists, images of 32 x 16 pixels at 96 DPI, scaled by dpi / 96,
// 32-bit with alpha and no mask.
// Install selection: 0 drive, 1 handheld, 2 card, 3 red cross, each with a drop-down arrow;
// 4 to 7 the same four without the arrow (menu icons); 8 to 10 two stacked drives,
// handhelds and cards with the arrow (group forms of 0 to 2); 11 the product, for the
// tree's root, which has no state.
TImageList CreateInstallSelectionImages(int dpi);
constexpr int kProductImage = 11;
// Group install selection: 0 to 3 as 8, 9, 10 and 3 above; 4 to 7 the menu icons.
TImageList CreateGroupInstallSelectionImages(int dpi);

}  // namespace tarvo
