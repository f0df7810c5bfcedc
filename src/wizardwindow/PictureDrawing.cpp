#include "wizardwindow/PictureDrawing.h"

#include <float.h>

#include <optional>
#include <utility>

#include "pictures/VendorPictures.h"
#include "wizard/WizardControlIds.h"
#include "wizard/WizardLayout.h"
#include "wizardwindow/WizardControlWindows.h"

namespace tarvo {
namespace {

std::optional<TWizardPicture> PictureOf(int id) {
    switch (id) {
        case idImage1:
            return TWizardPicture::Welcome;
        case idImage2:
            return TWizardPicture::Header;
        case idImage3:
            return TWizardPicture::Users;
        case idImage4:
            return TWizardPicture::Directory;
        default:
            return std::nullopt;
    }
}

}  // namespace

TPictureDrawing::TPictureDrawing(int dpi, TVendorPictureFiles vendor) : vendor_(std::move(vendor)) {
    for (const auto& entry : WizardLayout()) {
        const std::optional<TWizardPicture> picture = PictureOf(entry.id);
        if (picture) pictures_.push_back({entry.id, *picture, ScaledRect(entry.rect, dpi), {}});
    }
    thread_.reset(CreateThread(nullptr, 0, DrawAll, this, 0, nullptr));
    // Without a thread of their own they are drawn when they are asked for.
    if (!thread_) DrawAll(this);
}

TPictureDrawing::~TPictureDrawing() { Wait(); }

DWORD WINAPI TPictureDrawing::DrawAll(void* self) {
#if defined(__i386__)
    // The x87 unit's precision is the thread's: a new one starts with Windows'
    // and would round some pixels otherwise than the program's main thread.
    _fpreset();
#endif
    // Nothing may leave a thread: a picture that cannot be drawn stays empty.
    try {
        auto& drawing = *static_cast<TPictureDrawing*>(self);
        for (TPlacedPicture& p : drawing.pictures_) {
            const int width = p.place.right - p.place.left;
            const int height = p.place.bottom - p.place.top;
            const std::wstring& file = p.picture == TWizardPicture::Welcome  ? drawing.vendor_.welcome
                                       : p.picture == TWizardPicture::Header ? drawing.vendor_.header
                                                                             : std::wstring();
            if (!file.empty()) p.bitmap = LoadVendorPicture(file, width, height, GetSysColor(COLOR_WINDOW));
            if (!p.bitmap) p.bitmap = DrawWizardPicture(p.picture, width, height);
        }
    } catch (...) {
    }
    return 0;
}

void TPictureDrawing::Wait() {
    if (thread_) WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
}

std::vector<TPlacedPicture> TPictureDrawing::Take() {
    Wait();
    return std::exchange(pictures_, {});
}

}  // namespace tarvo
