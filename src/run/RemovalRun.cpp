#include "run/RemovalRun.h"

#include "base/TextUtils.h"
#include "base/UserInterface.h"
#include "engine/TarvoTypes.h"
#include "wizardwindow/RemovalWindow.h"

namespace tarvo {
namespace {

// The question comes once the document is read, before anything changes.
class TAskingRemovalWindow final : public TRemovalWindow {
public:
    explicit TAskingRemovalWindow(TUserInterface& ui) : TRemovalWindow(ui), ui_(ui) {}

    bool Begin(const std::string& productName) override {
        declined = ui_.Show(TTextId::RemovalQuestion, {ToWide(productName)}) != IDYES;
        return !declined && TRemovalWindow::Begin(productName);
    }

    bool declined = false;

private:
    TUserInterface& ui_;
};

}  // namespace

TRemovalEnd RunRemoval(TPalmInstaller& engine, bool quiet) {
    if (quiet) {
        engine.Uninstall();
        return {};
    }
    TAskingRemovalWindow window(engine.UI);
    engine.Uninstall(&window);
    return {window.declined};
}

}  // namespace tarvo
