#include "run/RemovalRun.h"

#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "engine/TarvoTypes.h"
#include "run/RemovalEnd.h"
#include "wizardwindow/RemovalWindow.h"

namespace tarvo {
namespace {

// The question comes once the document is read, before anything changes.
class TAskingRemovalWindow final : public TRemovalWindow {
public:
    explicit TAskingRemovalWindow(TUserInterface& ui) : TRemovalWindow(ui), ui_(ui) {}

    bool Begin(const std::string& productName) override {
        return ui_.Show(TTextId::RemovalQuestion, {ToWide(productName)}) == IDYES && TRemovalWindow::Begin(productName);
    }

private:
    TUserInterface& ui_;
};

}  // namespace

TRemovalEnd RunRemoval(TPalmInstaller& engine, bool quiet) {
    if (quiet) {
        const TRemovalEnd end = engine.Uninstall();
        TellRemovalEnd(engine.UI, end);
        return end;
    }
    TAskingRemovalWindow window(engine.UI);
    const TRemovalEnd end = engine.Uninstall(&window);
    TellRemovalEnd(engine.UI, end);
    return end;
}

}  // namespace tarvo
