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

TRunOutcome RunRemoval(TPalmInstaller& engine, bool quiet, bool noRestart) {
    if (quiet) return TellRemovalEnd(engine.UI, engine.Uninstall(), engine.Log, noRestart);
    TAskingRemovalWindow window(engine.UI);
    const TRemovalEnd end = engine.Uninstall(&window);
    return TellRemovalEnd(engine.UI, end, engine.Log, noRestart);
}

}  // namespace tarvo
