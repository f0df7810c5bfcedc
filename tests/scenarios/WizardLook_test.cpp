// What a person sees of the wizard of a vendor's product: its title and
// pictures, the licence choice after Back, the Start menu's name in the page's
// language, long product names and the keyboard's access keys. Tarvo.exe runs
// for real and is played from this process.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "PalmSetup.h"
#include "base/GuiHandles.h"
#include "base/TextUtils.h"
#include "base/FilePaths.h"
#include "pictures/WizardPictures.h"
#include "support/DialogDriver.h"
#include "support/TestSupport.h"
#include "support/WizardDriver.h"
#include "wizard/WizardControlIds.h"

namespace tarvo::test {
namespace {

using TPixels = std::vector<uint32_t>;  // 0xRRGGBB, top row first

// Colours are written 0xRRGGBB, the form Bitmap takes and TPixels holds, so a drawn colour can be
// compared directly with a sampled pixel.
constexpr uint32_t kRed = 0xd02020, kGreen = 0x20a040, kBlue = 0x2040c0;

// A 24-bit Windows bitmap of the colours colourAt gives.
std::string Bitmap(int width, int height, const std::function<uint32_t(int x, int y)>& colourAt) {
    // Rows in a bitmap file are padded to a multiple of four bytes: 5 pixels need 15 bytes and
    // take 16, while 16 pixels need 48 and take no padding.
    const int stride = (width * 3 + 3) / 4 * 4;
    const uint32_t pixels = static_cast<uint32_t>(stride * height);
    // 54 is the 14-byte file header plus the 40-byte info header. The zero fill also serves as the
    // row padding and as the header fields not put below, such as the compression, where 0 means
    // uncompressed.
    std::string bytes(54 + pixels, '\0');
    // Writes the low byte first, as the format requires. With size 3 a 0xRRGGBB colour comes out
    // as blue, green, red, the byte order of a 24-bit pixel.
    const auto put = [&](size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    // A positive height says that the rows are stored bottom first, which is why the loop below
    // turns y round.
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    // colourAt counts y from the top, the file from the bottom: with a height of 64, y = 0 is
    // written as stored row 63.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(54 + (height - 1 - y) * stride + x * 3, colourAt(x, y), 3);
    return bytes;
}

// Copies the rectangle into a bitmap whose memory this process can read, and returns it in the
// layout of TPixels. Both the screen's pixels and the expected ones pass through here, so they can
// be compared with ==.
TPixels PixelsOf(HDC from, int left, int top, int width, int height) {
    const TMemoryDc memory(CreateCompatibleDC(from));
    BITMAPINFO info{};
    // The negative height puts the top row first in memory. At 32 bits a pixel the rows need no
    // padding, so the whole picture is one run of width * height values.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const TGdiObject target(CreateDIBSection(from, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    {
        // The block ends the selection's lifetime before the bits are read below.
        const TSelectedObject selected(memory.get(), target.get());
        BitBlt(memory.get(), 0, 0, width, height, from, left, top, SRCCOPY);
    }
    // GDI may hold drawing calls back in a batch. The flush makes sure the BitBlt has reached the
    // memory before it is read directly.
    GdiFlush();
    const auto* data = static_cast<const uint32_t*>(bits);
    TPixels pixels(data, data + static_cast<size_t>(width) * height);
    // The top byte of such a pixel has no defined value. Left in, it could make equal colours
    // compare unequal.
    for (auto& p : pixels) p &= 0xffffff;
    return pixels;
}

// What the screen shows of a control's client area.
TPixels ScreenPixels(HWND control, SIZE& size) {
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. They go out
    // through size, which At and DrawnPixels need afterwards.
    RECT client{};
    GetClientRect(control, &client);
    POINT origin{0, 0};
    ClientToScreen(control, &origin);
    size = {client.right, client.bottom};
    // Reads from the screen and not from the control, so the result is what is really visible. A
    // window lying over the control would be read as well.
    const TWindowDc screen(nullptr);
    return PixelsOf(screen.get(), origin.x, origin.y, client.right, client.bottom);
}

// The engine's own picture as this process draws it at that size.
TPixels DrawnPixels(TWizardPicture picture, SIZE size) {
    // The size should be the one ScreenPixels reported, otherwise the two pixel vectors differ in
    // length and cannot be equal.
    const TGdiObject bitmap = DrawWizardPicture(picture, size.cx, size.cy);
    const TWindowDc screen(nullptr);
    const TMemoryDc memory(CreateCompatibleDC(screen.get()));
    // Declared last so that it is destroyed first: the selection ends before the bitmap and the
    // device context go.
    const TSelectedObject selected(memory.get(), bitmap.get());
    return PixelsOf(memory.get(), 0, 0, size.cx, size.cy);
}

// Samples one pixel at a fraction of the width and height, from 0 to 1. Multiplying by size - 1
// keeps 1.0 inside the picture: with a height of 308, y = 0.25 gives row 76 and y = 1 gives row
// 307. The picture must not be empty.
uint32_t At(const TPixels& pixels, SIZE size, double x, double y) {
    return pixels[static_cast<size_t>(y * (size.cy - 1)) * size.cx + static_cast<size_t>(x * (size.cx - 1))];
}

// Gives the control's rectangle in its parent's client coordinates, so two results compare
// directly when both controls have the same parent. MapWindowPoints treats the rectangle as two
// points.
RECT PlaceOf(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Gives each test a scratch folder holding a copy of Tarvo.exe and the files that Settings names.
// A test calls Settings first and then starts Command, since the program reads its product from
// that folder.
class WizardLook : public testing::Test {
protected:
    void SetUp() override {
        standin::TStandInSetup setup;
        // Two users are needed for the users page and for the step from Alice's options to Bob's
        // in the access key test.
        setup.Users = {{"Alice"}, {"Bob"}};
        standin::InstallStandIn(setup);
        ASSERT_TRUE(
            CopyFileA((BinaryDirectory() + "Tarvo.exe").c_str(), (product_.path() + "Tarvo.exe").c_str(), FALSE));
        product_.Write("app.prc", "handheld");
        product_.Write("maps.pdb", "maps");
        product_.Write("licence.rtf", "{\\rtf1\\ansi Be kind to the reef.\\par}");
    }
    // Googletest calls this even when an assertion in SetUp has failed.
    void TearDown() override { standin::RemoveStandIn(); }

    // Both strings are pasted in unchanged, so they must already be valid XML; extra goes in just
    // before the closing tag. maps.pdb belongs to file group 1, while app.prc has no group.
    void Settings(const std::string& product, const std::string& extra) const {
        product_.Write("settings.xml", "<s><productName>" + product +
                                           "</productName>"
                                           "<preInstallationMessage><fileName>licence.rtf</fileName>"
                                           "<showLicenseAgreementRadioButtons>true</showLicenseAgreementRadioButtons>"
                                           "<title>Licence</title></preInstallationMessage>"
                                           "<shortCutDefaults><defaultShortCutPath>Reef</defaultShortCutPath>"
                                           "</shortCutDefaults>"
                                           "<fileGroup><id>1</id><description>Maps</description></fileGroup>"
                                           "<installationFile><fileName>app.prc</fileName>"
                                           "<destination>$PALM_DEVICE</destination></installationFile>"
                                           "<installationFile><fileName>maps.pdb</fileName>"
                                           "<destination>$PALM_DEVICE</destination><fileGroup>1</fileGroup>"
                                           "</installationFile>" +
                                           extra + "</s>");
    }
    // The quotes keep a path with spaces in one piece. The switches bring their own leading space,
    // as in " /lang de".
    std::string Command(const std::string& switches = "") const {
        return "\"" + product_.path() + "Tarvo.exe\"" + switches;
    }
    // Recognises a page by its header title. The welcome page shows its title in idLblIntroTitle
    // instead, so tests wait for that one separately.
    static bool OnPage(const TWizardDriver& wizard, const std::string& title) {
        return wizard.WaitForText(idLblTitle, title);
    }
    // PressKey takes no window: the key goes to whatever is in front, so the wizard is brought
    // there before each press.
    static void Press(const TWizardDriver& wizard, BYTE key, BYTE modifier = 0) {
        wizard.BringToFront();
        TWizardDriver::PressKey(key, modifier);
    }
    // Starts on the welcome page and ends on the licence page with Next enabled but not yet
    // pressed. A failing ASSERT_TRUE leaves this method and not the calling test.
    static void AcceptTheLicence(const TWizardDriver& wizard) {
        wizard.Click(idBtnNext);
        ASSERT_TRUE(OnPage(wizard, "Licence"));
        wizard.Click(idRdoAccept);
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
    }

    TScratchDirectory product_;
};

// Both rounds use the same folder, and the picture files stay in it for the second one. The
// settings alone differ, so the second round also shows that pictures nobody names are not used.
TEST_F(WizardLook, TheVendorsTitleAndPicturesOrTodaysWhenItGivesNone) {
    // Two colours, one above the other, reveal a picture drawn upside down, which a single colour
    // would not.
    product_.Write("art\\welcome.bmp", Bitmap(32, 64, [](int, int y) { return y < 32 ? kRed : kGreen; }));
    product_.Write("art\\header.bmp", Bitmap(16, 16, [](int, int) { return kBlue; }));
    for (const bool vendor : {true, false}) {
        SCOPED_TRACE(vendor ? "the vendor's look" : "the engine's own");
        // One picture path is written with a backslash and the other with a slash, so both
        // separators are exercised.
        Settings("Reef Guide", vendor ? "<wizardAppearance><windowTitle>Reef Guide Setup</windowTitle>"
                                        "<welcomePicture>art\\welcome.bmp</welcomePicture>"
                                        "<headerPicture>art/header.bmp</headerPicture></wizardAppearance>"
                                      : "");
        TProgramUnderTest program(Command(), product_.path());
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, vendor ? "Welcome to the Reef Guide Setup for Reef Guide"
                                                               : "Welcome to the Vorlane Tarvo Wizard for Reef Guide"));
        char title[128] = {};
        GetWindowTextA(wizard.Window(), title, sizeof title);
        EXPECT_STREQ(title, vendor ? "Reef Guide Setup" : "Vorlane Tarvo Wizard");
        Sleep(300);  // painted

        SIZE size{};
        const TPixels welcome = ScreenPixels(wizard.Control(idImage1), size);
        // The expected sizes are given for 96 dpi and scaled to the screen's: at 120 dpi the width
        // of 160 becomes 200 and the height of 308 becomes 385.
        const int dpi = GetDeviceCaps(TWindowDc(nullptr).get(), LOGPIXELSY);
        EXPECT_EQ(size.cx, MulDiv(160, dpi, 96));
        EXPECT_EQ(size.cy, MulDiv(308, dpi, 96));
        if (vendor) {
            // Scaled with its proportions: a little narrower than the place, centred on the window colour.
            EXPECT_EQ(At(welcome, size, 0.5, 0.25), kRed);
            EXPECT_EQ(At(welcome, size, 0.5, 0.75), kGreen);
            // A COLORREF keeps red in its lowest byte, the reverse of TPixels, so the colour is
            // put together again before it is compared.
            const COLORREF window = GetSysColor(COLOR_WINDOW);
            // At 96 dpi the 32 by 64 picture scaled to a height of 308 is 154 wide, which leaves 3
            // of the 160 columns free on each side. Column 0 lies in that margin.
            EXPECT_EQ(At(welcome, size, 0.0, 0.5),
                      static_cast<uint32_t>(GetRValue(window) << 16 | GetGValue(window) << 8 | GetBValue(window)));
        } else {
            EXPECT_EQ(welcome, DrawnPixels(TWizardPicture::Welcome, size));
        }

        // The header picture is looked for on the licence page, as the welcome page has its own
        // picture.
        AcceptTheLicence(wizard);
        Sleep(300);
        const TPixels header = ScreenPixels(wizard.Control(idImage2), size);
        EXPECT_EQ(size.cx, MulDiv(49, dpi, 96));
        if (vendor) {
            EXPECT_EQ(At(header, size, 0.5, 0.5), kBlue);
            // A second sample near the lower left corner: column 2 of 49 would miss a 16 pixel
            // wide picture that was merely centred without scaling.
            EXPECT_EQ(At(header, size, 0.05, 0.95), kBlue);
        } else {
            EXPECT_EQ(header, DrawnPixels(TWizardPicture::Header, size));
        }
        wizard.Click(idBtnCancel);
        // 1602 is the Windows Installer code for an installation cancelled by the user.
        EXPECT_EQ(program.WaitForExit(), 1602);
    }
}

// Back from the next page finds "I accept" chosen, and Next and Enter go on from it.
TEST_F(WizardLook, TheLicenceKeepsItsChoiceAfterBack) {
    Settings("Reef Guide", "");
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    AcceptTheLicence(wizard);
    wizard.Click(idBtnNext);
    // These settings do not allow a choice of folder, so the shortcut page comes directly after
    // the licence.
    ASSERT_TRUE(OnPage(wizard, "Select a Shortcut Location"));
    wizard.Click(idBtnBack);
    ASSERT_TRUE(OnPage(wizard, "Licence"));
    EXPECT_TRUE(wizard.Checked(idRdoAccept));
    EXPECT_TRUE(wizard.Enabled(idBtnNext));
    // Enter is pressed without touching a control first, so it has to work from wherever the focus
    // lands after Back.
    Press(wizard, VK_RETURN);
    EXPECT_TRUE(OnPage(wizard, "Select a Shortcut Location"));

    wizard.Click(idBtnBack);
    ASSERT_TRUE(OnPage(wizard, "Licence"));
    // The opposite choice is tested too: Alt+D declines, which must disable Next again.
    Press(wizard, 'D', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Checked(idRdoDecline) && !wizard.Enabled(idBtnNext); }));
    // Back must still work with the licence declined, and the refusal has to survive the trip
    // through the welcome page.
    wizard.Click(idBtnBack);
    EXPECT_TRUE(wizard.WaitForText(idLblIntroTitle, "Welcome to the Vorlane Tarvo Wizard for Reef Guide"));
    wizard.Click(idBtnNext);
    ASSERT_TRUE(OnPage(wizard, "Licence"));
    EXPECT_TRUE(wizard.Checked(idRdoDecline));
    EXPECT_FALSE(wizard.Enabled(idBtnNext));
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
}

TEST_F(WizardLook, TheStartMenuIsNamedInThePagesLanguage) {
    Settings("Reef Guide", "");
    // The labels include the ampersand of the access key. They are compared as whole strings with
    // what WideText returns, so the literals must keep their UTF-8 form.
    const struct {
        const char* lang;
        const char* label;
    } cases[] = {
        {"en", "Create &Shortcuts in Start Menu\\Programs\\:"},
        {"de", "Verknüpfungen &erstellen in Startmenü\\Programme\\:"},
        {"ja", "ショートカットの作成先(&S) スタート メニュー\\プログラム\\:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        TProgramUnderTest program(Command(std::string(" /lang ") + c.lang), product_.path());
        TWizardDriver wizard(program.processId());
        ASSERT_TRUE(wizard.WaitForWizard());
        wizard.Click(idBtnNext);
        // This title comes from the settings and is the same in all three languages, so it can be
        // awaited as it stands.
        ASSERT_TRUE(OnPage(wizard, "Licence"));
        wizard.Click(idRdoAccept);
        ASSERT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Enabled(idBtnNext); }));
        wizard.Click(idBtnNext);
        // The shortcut page's own title is translated, so the page is recognised by its label
        // becoming visible.
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Visible(idLblShortcuts); }));
        EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.WideText(idLblShortcuts) == c.label; }))
            << wizard.WideText(idLblShortcuts);
        wizard.Click(idBtnCancel);
        EXPECT_EQ(program.WaitForExit(), 1602);
    }
}

// The welcome title takes the lines it needs and its details follow below it;
// the header's question takes a third line inside the band.
TEST_F(WizardLook, ALongProductNameWrapsInsteadOfBeingCut) {
    const std::string product = "Reef Guide of the Great Barrier Reef and the Coral Sea Professional 2027";
    Settings(product, "");
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    ASSERT_TRUE(wizard.WaitForText(idLblIntroTitle, "Welcome to the Vorlane Tarvo Wizard for " + product));
    const int dpi = GetDeviceCaps(TWindowDc(nullptr).get(), LOGPIXELSY);
    const RECT title = PlaceOf(wizard.Control(idLblIntroTitle));
    const RECT details = PlaceOf(wizard.Control(idLblIntroDetails));
    // The limits are again given for 96 dpi and scaled. A title that was cut instead of wrapped
    // would keep its height and fail here.
    EXPECT_GT(title.bottom - title.top, MulDiv(54, dpi, 96)) << "the title grew";
    EXPECT_GE(details.top, title.bottom) << "the details begin below the title";
    // With the bottom edge fixed, the room for a taller title has to come out of the details' own
    // height.
    EXPECT_EQ(details.bottom, MulDiv(294, dpi, 96)) << "and end where they did";

    AcceptTheLicence(wizard);
    wizard.Click(idBtnNext);
    ASSERT_TRUE(OnPage(wizard, "Select a Shortcut Location"));
    const RECT band = PlaceOf(wizard.Control(idPnlHeader));
    const RECT heading = PlaceOf(wizard.Control(idLblTitle));
    const RECT question = PlaceOf(wizard.Control(idLblQuestion));
    EXPECT_GT(question.bottom - question.top, MulDiv(28, dpi, 96)) << "a third line";
    EXPECT_GE(question.top, heading.bottom);
    // The question is measured against the band's height and not its bottom edge, as its position
    // counts from the top of the band.
    EXPECT_LE(question.bottom, band.bottom - band.top);
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
}

// Alt and a page's access key move the focus or press the control; each
// page's focus starts on its main control, the second user's page too.
TEST_F(WizardLook, TheAccessKeysAndTheFirstFocusOfEachPage) {
    Settings("Reef Guide", "");
    TProgramUnderTest program(Command(), product_.path());
    TWizardDriver wizard(program.processId());
    ASSERT_TRUE(wizard.WaitForWizard());
    AcceptTheLicence(wizard);
    Press(wizard, 'N', VK_MENU);
    ASSERT_TRUE(OnPage(wizard, "Select a Shortcut Location"));
    Press(wizard, 'E', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idLbxDirectoryNames; }));
    Press(wizard, 'N', VK_MENU);
    ASSERT_TRUE(OnPage(wizard, "Select Users for Installation"));
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idClbUserName; }));
    // Tab first moves the focus away. Otherwise Alt+F would find it on the list already and prove
    // nothing.
    Press(wizard, VK_TAB);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() != idClbUserName; }));
    Press(wizard, 'F', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idClbUserName; }));
    Press(wizard, 'N', VK_MENU);

    ASSERT_TRUE(OnPage(wizard, "Installation Options for Reef Guide"));
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idTvwFileGroups; }));
    EXPECT_EQ(wizard.Text(idCbxCurrentUser), "Alice");
    // The box has to start ticked: Alt+U toggles it, and the step to Bob's page below depends on
    // its being cleared.
    ASSERT_TRUE(wizard.Checked(idCbxUseForAll));
    Press(wizard, VK_TAB);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() != idTvwFileGroups; }));
    Press(wizard, 'F', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idTvwFileGroups; }));
    Press(wizard, 'U', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return !wizard.Checked(idCbxUseForAll); }));
    EXPECT_EQ(wizard.FocusedId(), idCbxUseForAll);
    // From the check box on to the next user: the focus starts on the tree again.
    Press(wizard, 'N', VK_MENU);
    // The name of the current user tells the two options pages apart, since the title awaited
    // above names just the product.
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Text(idCbxCurrentUser) == "Bob"; }));
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.FocusedId() == idTvwFileGroups; }))
        << "focus on " << wizard.FocusedId();
    Press(wizard, 'B', VK_MENU);
    EXPECT_TRUE(TWizardDriver::WaitUntil([&] { return wizard.Text(idCbxCurrentUser) == "Alice"; }));
    wizard.Click(idBtnCancel);
    EXPECT_EQ(program.WaitForExit(), 1602);
}

}  // namespace
}  // namespace tarvo::test
