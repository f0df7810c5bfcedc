// The installation in its fixed order, reporting to a progress sink that may
// ask it to stop: the wizard's progress page is one sink, the silent road another.
#pragma once

#include <initializer_list>
#include <string>

#include "base/TarvoErrors.h"
#include "base/TextIds.h"

namespace tarvo {

class TPalmInstaller;
struct TInstallationPlan;

class TProgressSink {
public:
    virtual ~TProgressSink() = default;
    // The line that says what is being installed: a conduit engine, then the product.
    virtual void Heading(const std::string& text) = 0;
    // The status line: the file, the user, the stage.
    virtual void Status(const std::string& text) = 0;
    // The same two lines by their texts' identifiers, the arguments in the
    // system code page. By default the English text goes to Heading and Status;
    // a sink that speaks the person's language tells them in it.
    virtual void HeadingOf(TTextId id, std::initializer_list<std::string> arguments);
    virtual void StatusOf(TTextId id, std::initializer_list<std::string> arguments);
    // One step per installation file, wanted or not.
    virtual void ProgressRange(int steps) = 0;
    virtual void ProgressStep() = 0;
    // Lets a window repaint between steps.
    virtual void KeepAlive() {}
    // Asked at the safe points between changes; true stops the installation.
    virtual bool CancelRequested() { return false; }
    // Told when the HotSync restart begins and ends: the sink shows the
    // person that the run waits (or writes it down), the restart shows nothing.
    virtual void HotSyncNotice(bool /*shown*/) {}
};

// Raised at a safe point once the sink asked to stop, after the run is undone.
class EInstallationCancelled : public ETarvoError {
public:
    using ETarvoError::ETarvoError;
};

// The conduit-engine installers, the files for each user, the registry
// changes, the HotSync restart when conduits were installed, the post-install
// programs and the uninstaller. A failure (a cancellation too) has the journal
// undo the run, the last change first, before it leaves; success commits it
// and then runs the engine's AfterSuccess. The plan becomes the engine's for
// the stages to read.
void RunInstallationSequence(TPalmInstaller& engine, const TInstallationPlan& plan, TProgressSink& sink);

}  // namespace tarvo
