/*
 * Builds the About window's controls and wires its load and button handlers; loading puts the
 * application title into the caption and the title label. The System Info button looks for the
 * information tool in the registry held by the system services. It tries first a value taken as
 * the tool's full path, then a value taken as a folder: the program's file name is added to the
 * folder only once a file test finds that file. Any failure on the way, returned or thrown, ends
 * in one message box. GetKeyValue reads into a fixed buffer, and a guard closes the key on every
 * way out.
 */
#include "shell/about_box.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "assets/assets.h"
#include "toolkit/numbers.h"

namespace tolvane {

namespace {

// The first value is used as the full path as it stands; the second is a folder, to which
// kSysInfoProgram is appended.
constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kSysInfoValue = "PATH";
constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kSysInfoLocationValue = "MSINFO";
constexpr const char* kSysInfoProgram = "\\MSINFO32.EXE";

// These rights include write rights, and the in-memory Registry refuses the open with
// ERROR_ACCESS_DENIED when a key's allowed rights lack any of them, so GetKeyValue then reports
// false.
constexpr int32_t kOpenAccess = READ_CONTROL | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY |
                                KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY | KEY_CREATE_LINK;  // 0x2003F
// Values longer than this make QueryValueEx return ERROR_MORE_DATA, which GetKeyValue reports as
// false, just like a missing value.
constexpr int32_t kBufferSize = 1024;

constexpr const char* kDescription =
    "This program can be used both for manual playing (fitting the twelve pentominoes in each of the "
    "four possible boards by dragging and rotating pictures using the mouse) and for finding solutions "
    "through computer assistance. Enjoy it!";

// Closes an opened key on every way out, the error passed on by an empty value included.
class OpenKey {
public:
    // Holds the registry by reference, so the registry must outlive the guard; the result of
    // CloseKey is ignored.
    OpenKey(Registry& registry, RegKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.CloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

private:
    Registry& registry_;
    RegKey key_;
};

}  // namespace

// The pointers kept in the members are those returned by the form's Add calls. Tab order: OK 0,
// icon 1, System Info 2, description 3, disclaimer 4, title 5.
AboutBox::AboutBox(SystemServices& system) : system_(system), form_(std::make_unique<tk::Form>("frmAbout")) {
    tk::Form& f = *form_;
    f.SetBorderStyle(tk::BorderStyle::FixedDialog, false, false);
    f.SetClientSize(5730, 3555);
    f.SetStartPosition(tk::StartPosition::Manual, 2340, 1935);
    f.SetIcon(assets::Icon());

    picIcon = &f.AddPictureBox("picIcon", -1, {240, 240, 540, 540});
    picIcon->SetTabIndex(1);
    tk::Image& icon = picIcon->AddImage("imgIcon", -1, {0, 0, 480, 480});
    icon.SetPicture(assets::Icon());

    lblTitle = &f.AddLabel("lblTitle", -1, {1050, 240, 3885, 480}, "");
    lblTitle->SetFont(tk::Font{"@Arial Unicode MS", 15.75f, true, false, false});
    lblTitle->SetForeColor(tk::kBlack);
    lblTitle->SetTabIndex(5);

    lblDescription = &f.AddLabel("lblDescription", -1, {1050, 1125, 3885, 1170}, kDescription);
    lblDescription->SetForeColor(tk::kBlack);
    lblDescription->SetWordWrap(true);
    lblDescription->SetTabIndex(3);

    // A grey line of width 1 and a white line of width 2, 15 units apart, form a two-tone
    // separator; both are named Line1, and each array slot matches its index.
    Line1[1] = &f.AddLine("Line1", 1, 90, 2445, 5654, 2445);
    Line1[1]->SetBorderColor(tk::Rgb(128, 128, 128));
    Line1[1]->SetBorderWidth(1);
    Line1[0] = &f.AddLine("Line1", 0, 105, 2460, 5654, 2460);
    Line1[0]->SetBorderColor(tk::kWhite);
    Line1[0]->SetBorderWidth(2);

    lblDisclaimer = &f.AddLabel("lblDisclaimer", -1, {255, 2625, 3870, 825}, "");
    lblDisclaimer->SetForeColor(tk::kBlack);
    lblDisclaimer->SetWordWrap(true);
    lblDisclaimer->SetTabIndex(4);

    cmdOK = &f.AddButton("cmdOK", -1, {4245, 2625, 1260, 345}, "OK");
    // OK is both the default and the cancel button, so the accept key and the cancel key both
    // reach cmdOK_Click.
    cmdOK->SetDefault(true);
    cmdOK->SetCancel(true);
    cmdOK->SetTabIndex(0);
    cmdSysInfo = &f.AddButton("cmdSysInfo", -1, {4260, 3075, 1245, 345}, "&System Info...");
    cmdSysInfo->SetTabIndex(2);

    // The handlers capture this; form_ is owned here, so the AboutBox lives as long as the form
    // that calls them.
    f.Load = [this] { Form_Load(); };
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdSysInfo->Click = [this] { cmdSysInfo_Click(); };
}

AboutBox::~AboutBox() = default;

// The title is read at each load, so the caption follows the application title at the time the box
// is shown.
void AboutBox::Form_Load() {
    form_->SetCaption("About " + tk::App::Title());
    lblTitle->SetCaption(tk::App::Title());
}

void AboutBox::cmdOK_Click() { form_->Unload(); }

void AboutBox::cmdSysInfo_Click() { StartSysInfo(); }

void AboutBox::StartSysInfo() {
    try {
        std::string path;
        // If the first value is found, its text is started without any file test. Otherwise, a
        // folder read from the second value, say C:\T, is tested as C:\T\MSINFO32.EXE.
        if (GetKeyValue(HKEY_LOCAL_MACHINE, kSysInfoKey, kSysInfoValue, path) == kFalse) {
            if (GetKeyValue(HKEY_LOCAL_MACHINE, kSysInfoLocationKey, kSysInfoLocationValue, path) == kFalse)
                throw std::runtime_error("no location");
            if (system_.fileTest(path + kSysInfoProgram).empty()) throw std::runtime_error("no program");
            path += kSysInfoProgram;
        }
        system_.startProgram(path);
        return;
    } catch (const std::exception&) {
    }
    // Reached only after a failure: any std::exception from the lookups, the file test or
    // startProgram.
    tk::App::MsgBox(kSysInfoUnavailable, tk::App::kOkOnly);
}

Flag AboutBox::GetKeyValue(int32_t keyRoot, const std::string& keyName, const std::string& subKeyRef,
                           std::string& keyVal) {
    Registry& registry = system_.registry;
    RegKey key = 0;
    // On a failed open, keyVal is emptied and no key is left to close.
    if (registry.OpenKeyEx(keyRoot, keyName, 0, kOpenAccess, key) != ERROR_SUCCESS) {
        keyVal = "";
        return kFalse;
    }
    OpenKey closer(registry, key);

    // size goes in as the buffer's length and comes back as the data's length.
    std::vector<uint8_t> buffer(kBufferSize, 0);
    int32_t size = kBufferSize;
    int32_t type = REG_NONE;
    if (registry.QueryValueEx(key, subKeyRef, 0, type, buffer.data(), size) != ERROR_SUCCESS) {
        keyVal = "";
        return kFalse;
    }
    // The throw leaves through closer, so the key is closed; StartSysInfo catches it.
    if (size == 0) throw std::invalid_argument("empty registry value");
    if (buffer[size - 1] == 0) --size;  // one closing zero byte, no more

    if (type == REG_SZ) {
        // A text value stored as "abc" plus a zero byte has size 4, cut to 3, giving "abc".
        keyVal.assign(buffer.begin(), buffer.begin() + size);
    } else if (type == REG_DWORD) {
        // The bytes of the number, lowest first; a dropped closing zero byte changes nothing.
        uint32_t number = 0;
        // Bytes 10 27 00 00 (hex) give size 4, cut to 3; the loop from i = 2 builds 0x2710, which
        // is 10000.
        for (int32_t i = std::min<int32_t>(size, 4) - 1; i >= 0; --i) number = (number << 8) | buffer[i];
        keyVal = tk::NumberText(int64_t(number));
    }
    return kTrue;
}

}  // namespace tolvane
