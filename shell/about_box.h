// The About box: the program's title, what it is for, and a button that starts the system's
// information tool, found through two registry values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/puzzle.h"
#include "shell/system_services.h"
#include "toolkit/toolkit.h"

namespace tolvane {

class AboutBox {
public:
    // Builds the window in its design state; nothing is shown. The services stay the caller's.
    explicit AboutBox(SystemServices& system);
    ~AboutBox();
    AboutBox(const AboutBox&) = delete;
    AboutBox& operator=(const AboutBox&) = delete;

    tk::Form& form() { return *form_; }
    tk::Label* lblTitle = nullptr;
    tk::Label* lblDescription = nullptr;
    tk::Label* lblDisclaimer = nullptr;
    tk::CommandButton* cmdOK = nullptr;
    tk::CommandButton* cmdSysInfo = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    void StartSysInfo();
    // Reads value subKeyRef of key keyName under keyRoot into keyVal as text. True when it was read;
    // keyVal is then the text of a text value, the number of a 32-bit one, and unchanged for any other
    // type. Throws std::invalid_argument for a value with empty data (after closing the key).
    Flag GetKeyValue(int32_t keyRoot, const std::string& keyName, const std::string& subKeyRef,
                     std::string& keyVal);

private:
    SystemServices& system_;
    std::unique_ptr<tk::Form> form_;
    tk::PictureBox* picIcon = nullptr;
    tk::Line* Line1[2] = {};
};

constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

}  // namespace tolvane
