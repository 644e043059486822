// The About box: its window, its buttons and keys, and the start of System Information through the
// registry layer, the file test and the program start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "shell/about_box.h"
#include "shell/file_test.h"
#include "shell/program_start.h"
#include "shell/registry.h"
#include "shell/system_services.h"
#include "tests/support/shell_fixture.h"
#include "toolkit/testing.h"
#include "toolkit/toolkit.h"

namespace tolvane::shell_test {
namespace {

// The PATH value under kKey1 is read first. The MSINFO value under kKey2 names a folder that is
// expected to hold MSINFO32.EXE.
const std::string kKey1 = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kKey2 = "SOFTWARE\\Microsoft\\Shared Tools Location";

// These are the raw bytes of the text. A closing zero is included only when the string itself
// holds one, as in std::string("...\0", n).
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The mode decides whether the file is executable (0755) or not (0644). Errors from both the write
// and chmod are ignored.
void WriteFile(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

// An About box over a filled registry, a real file test and a scripted program start.
class SysInfoTest : public ::testing::Test {
protected:
    SysInfoTest() {
        // Every path is recorded before the check, so a path that cannot be started still shows up
        // in started.
        system.startProgram = [this](const std::string& path) {
            started.push_back(path);
            if (!startable.count(path)) throw std::runtime_error("cannot start " + path);
        };
    }

    std::vector<Message> messages;
    // Messages go into the vector for as long as the fixture lives. about is declared after system
    // and is built from it, so this member order matters.
    tk::App::ScopedServices services{MessagesTo(messages)};
    SystemServices system;
    AboutBox about{system};
    std::vector<std::string> started;
    std::set<std::string> startable;
    TempFolder folder;

    // Writes an empty executable MSINFO32.EXE into the temporary folder and returns the folder for
    // use as a registry value.
    std::string WithProgram() {
        WriteFile(folder.path() + "/MSINFO32.EXE", "", 0755);
        return folder.path();
    }
    void PressSysInfo() { about.cmdSysInfo_Click(); }
};

TEST_F(SysInfoTest, EmptyRegistryShowsTheMessage) {
    PressSysInfo();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, "System Information Is Unavailable At This Time");
    // The checks expect no buttons beyond OK and no icon, with the application's own title.
    EXPECT_EQ(messages[0].flags, 0);   // OK only, no icon
    EXPECT_EQ(messages[0].title, "");  // the application's title
    EXPECT_TRUE(started.empty());
}

struct SysInfoCase {
    const char* name;
    // Fills the registry; folder holds "MSINFO32.EXE" when withProgram.
    std::function<void(Registry&, const std::string& folder)> fill;
    bool withProgram;
    // What is tried to be started, in order ("<folder>" stands for the folder), and which succeed.
    std::vector<std::string> tried;
    std::set<std::string> startable;
    bool message;
    // The number of file tests the case expects.
    int fileTests;  // value 1 read: none; value 2 read: one
};

// Only the first "<folder>" is replaced. For example, "<folder>\\MSINFO32.EXE" with "/tmp/a"
// becomes "/tmp/a\\MSINFO32.EXE", keeping the backslash.
std::string Expand(std::string text, const std::string& folder) {
    const std::string tag = "<folder>";
    if (auto at = text.find(tag); at != std::string::npos) text.replace(at, tag.size(), folder);
    return text;
}

TEST_F(SysInfoTest, FindsAndStartsSystemInformation) {
    // At 1100 bytes this is longer than the 1024 that can be read, so value 1 counts as missing.
    const std::string longText(1100, 'x');
    // Taken together, the cases show that once value 1 is read, its text is started without any
    // file test. If that start fails, a message appears and value 2 is not tried. Only when value
    // 1 is missing is value 2's folder tested once for MSINFO32.EXE.
    const SysInfoCase cases[] = {
        {"value 1 as text is started unchanged",
         [](Registry& r, const std::string&) {
             r.SetText(HKEY_LOCAL_MACHINE, kKey1, "PATH", "C:\\Tools\\info.exe");
         },
         false,
         {"C:\\Tools\\info.exe"},
         {"C:\\Tools\\info.exe"},
         false,
         0},
        {"value 1 not startable: message, value 2 not tried",
         [](Registry& r, const std::string& f) {
             r.SetText(HKEY_LOCAL_MACHINE, kKey1, "PATH", "C:\\gone.exe");
             r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f);
         },
         true,
         {"C:\\gone.exe"},
         {"<folder>\\MSINFO32.EXE"},
         true,
         0},
        {"value 2 with the program in its folder",
         [](Registry& r, const std::string& f) { r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f); },
         true,
         {"<folder>\\MSINFO32.EXE"},
         {"<folder>\\MSINFO32.EXE"},
         false,
         1},
        {"value 2 without the program",
         [](Registry& r, const std::string& f) { r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f); },
         false,
         {},
         {},
         true,
         1},
        {"value 1 of another type: read, empty path, value 2 not tried",
         [](Registry& r, const std::string& f) {
             // Binary data still reads successfully but yields an empty path. Starting "" fails,
             // which produces the message.
             r.SetValue(HKEY_LOCAL_MACHINE, kKey1, "PATH", REG_BINARY, Bytes("C:\\x.exe"));
             r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f);
         },
         true,
         {""},
         {"<folder>\\MSINFO32.EXE"},
         true,
         0},
        {"value 1 over 1024 bytes counts as missing",
         [&](Registry& r, const std::string& f) {
             r.SetText(HKEY_LOCAL_MACHINE, kKey1, "PATH", longText);
             r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f);
         },
         true,
         {"<folder>\\MSINFO32.EXE"},
         {"<folder>\\MSINFO32.EXE"},
         false,
         1},
        {"value 1 of exactly 1024 bytes is read",
         [](Registry& r, const std::string&) {
             // Exactly 1024 bytes with no closing zero is read in full.
             r.SetValue(HKEY_LOCAL_MACHINE, kKey1, "PATH", REG_SZ, std::vector<uint8_t>(1024, 'y'));
         },
         false,
         {std::string(1024, 'y')},
         {std::string(1024, 'y')},
         false,
         0},
        {"no closing zero byte keeps every byte",
         [](Registry& r, const std::string&) {
             r.SetValue(HKEY_LOCAL_MACHINE, kKey1, "PATH", REG_SZ, Bytes("C:\\a.exe"));
         },
         false,
         {"C:\\a.exe"},
         {"C:\\a.exe"},
         false,
         0},
        {"two closing zero bytes lose only the last",
         [](Registry& r, const std::string&) {
             // Only the final zero byte is dropped, so an inner zero stays in the path.
             r.SetValue(HKEY_LOCAL_MACHINE, kKey1, "PATH", REG_SZ, Bytes(std::string("C:\\a.exe\0\0", 10)));
         },
         false,
         {std::string("C:\\a.exe\0", 9)},
         {std::string("C:\\a.exe\0", 9)},
         false,
         0},
        {"empty data: the message at once, value 2 not tried",
         [](Registry& r, const std::string& f) {
             // Empty data gives the message straight away, with no start and no file test.
             r.SetValue(HKEY_LOCAL_MACHINE, kKey1, "PATH", REG_SZ, {});
             r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f);
         },
         true,
         {},
         {"<folder>\\MSINFO32.EXE"},
         true,
         0},
        {"empty data in value 2",
         [](Registry& r, const std::string&) { r.SetValue(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", REG_SZ, {}); },
         true,
         {},
         {},
         true,
         0},
        {"key 1 that may not be opened for writing counts as missing",
         [](Registry& r, const std::string& f) {
             r.SetText(HKEY_LOCAL_MACHINE, kKey1, "PATH", "C:\\x.exe");
             // The key may be opened only for reading, so value 1 counts as missing even though
             // C:\x.exe is startable.
             r.SetAllowedAccess(HKEY_LOCAL_MACHINE, kKey1, KEY_READ);
             r.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", f);
         },
         true,
         {"<folder>\\MSINFO32.EXE"},
         {"<folder>\\MSINFO32.EXE", "C:\\x.exe"},
         false,
         1},
        {"names compare without regard to case",
         [](Registry& r, const std::string&) {
             // Both the key path and the value name are written in lower case.
             r.SetText(HKEY_LOCAL_MACHINE, "software\\microsoft\\shared tools\\msinfo", "path", "C:\\i.exe");
         },
         false,
         {"C:\\i.exe"},
         {"C:\\i.exe"},
         false,
         0},
        {"a value under another root is not seen",
         [](Registry& r, const std::string&) { r.SetText(HKEY_CURRENT_USER, kKey1, "PATH", "C:\\u.exe"); },
         false,
         {},
         {},
         true,
         0},
    };
    for (const SysInfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, services and box, so no registry data or counts carry
        // over. startProgram is copied from the fixture, so started and startable are shared with
        // it.
        TempFolder f;
        SystemServices fresh;
        fresh.startProgram = system.startProgram;
        int fileTests = 0;
        // The wrapper counts the calls and passes each one on to the real FileTest.
        fresh.fileTest = [&fileTests](const std::string& path) {
            ++fileTests;
            return FileTest(path);
        };
        AboutBox box(fresh);
        if (c.withProgram) WriteFile(f.path() + "/MSINFO32.EXE", "", 0755);
        c.fill(fresh.registry, f.path());
        started.clear();
        startable.clear();
        for (const std::string& s : c.startable) startable.insert(Expand(s, f.path()));
        messages.clear();

        box.cmdSysInfo_Click();

        std::vector<std::string> tried;
        for (const std::string& s : c.tried) tried.push_back(Expand(s, f.path()));
        EXPECT_EQ(started, tried);
        EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
        EXPECT_EQ(fileTests, c.fileTests);
        // Whichever path a case takes, every key it opened must be closed again.
        EXPECT_EQ(fresh.registry.OpenKeys(), 0) << "every opened key is closed";
    }
}

// A second press repeats the whole lookup and start, with no message either time.
TEST_F(SysInfoTest, PressedTwiceStartsTwice) {
    system.registry.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", WithProgram());
    startable.insert(folder.path() + "\\MSINFO32.EXE");
    PressSysInfo();
    PressSysInfo();
    EXPECT_EQ(started.size(), 2u);
    EXPECT_TRUE(messages.empty());
}

struct KeyValueCase {
    const char* name;
    int32_t type;
    std::vector<uint8_t> data;
    Flag result;
    // A case's value field holds the expected result, with "unchanged" standing for the value the
    // test passes in.
    std::string value;  // "unchanged" keeps what was there
};

// Text loses its closing zero. A number is read as four little-endian bytes and written as
// unsigned decimal: 0x2A + 0x01 × 256 = 298, and 0x80000001 gives 2147483649. Other types return
// true and leave value untouched. Over 1024 bytes returns false and an empty value.
TEST_F(SysInfoTest, GetKeyValueByTypeAndSize) {
    const KeyValueCase cases[] = {
        {"text", REG_SZ, Bytes(std::string("abc\0", 4)), kTrue, "abc"},
        {"text with a zero inside", REG_SZ, Bytes(std::string("a\0b\0", 4)), kTrue, std::string("a\0b", 3)},
        {"number", REG_DWORD, {0x2A, 0x01, 0x00, 0x00}, kTrue, "298"},
        {"number with a high byte", REG_DWORD, {0x01, 0x00, 0x00, 0x80}, kTrue, "2147483649"},
        {"other type", REG_EXPAND_SZ, Bytes(std::string("%x%\0", 4)), kTrue, "unchanged"},
        {"too long", REG_SZ, std::vector<uint8_t>(1025, 'a'), kFalse, ""},
    };
    for (const KeyValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        system.registry.SetValue(HKEY_LOCAL_MACHINE, "Some\\Key", "V", c.type, c.data);
        std::string value = "unchanged";
        EXPECT_EQ(about.GetKeyValue(HKEY_LOCAL_MACHINE, "Some\\Key", "V", value), c.result);
        EXPECT_EQ(value, c.value);
        // Each call asks for the same access mask and closes its key again.
        EXPECT_EQ(system.registry.LastAccessAsked(), 0x2003F);
        EXPECT_EQ(system.registry.OpenKeys(), 0);
    }
    std::string value = "unchanged";
    // A missing key and a missing value both return false and empty the value.
    EXPECT_EQ(about.GetKeyValue(HKEY_LOCAL_MACHINE, "No\\Such\\Key", "V", value), kFalse);
    EXPECT_EQ(value, "");
    value = "unchanged";
    EXPECT_EQ(about.GetKeyValue(HKEY_LOCAL_MACHINE, "Some\\Key", "Missing", value), kFalse);
    EXPECT_EQ(value, "");
    system.registry.SetValue(HKEY_LOCAL_MACHINE, "Some\\Key", "Empty", REG_SZ, {});
    // Empty REG_SZ data throws, and the check after it shows the key is still closed.
    EXPECT_THROW(about.GetKeyValue(HKEY_LOCAL_MACHINE, "Some\\Key", "Empty", value), std::invalid_argument);
    EXPECT_EQ(system.registry.OpenKeys(), 0);
}

TEST(RegistryLayer, CallsAnswerLikeTheSystemRegistry) {
    Registry r;
    r.SetText(HKEY_LOCAL_MACHINE, "A\\B", "v", "hello");
    RegKey key = 0;
    // A non-zero reserved argument is refused, and key names match regardless of case.
    EXPECT_EQ(r.OpenKeyEx(HKEY_LOCAL_MACHINE, "A\\C", 0, KEY_READ, key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(r.OpenKeyEx(HKEY_LOCAL_MACHINE, "A\\B", 1, KEY_READ, key), ERROR_INVALID_PARAMETER);
    ASSERT_EQ(r.OpenKeyEx(HKEY_LOCAL_MACHINE, "a\\b", 0, KEY_READ, key), ERROR_SUCCESS);
    EXPECT_EQ(r.OpenKeys(), 1);

    uint8_t buffer[8] = {};
    int32_t type = 0, size = 3;
    // With size 3, the layer reports ERROR_MORE_DATA and the needed size of 6 ("hello" plus its
    // zero), and leaves the buffer alone.
    EXPECT_EQ(r.QueryValueEx(key, "v", 0, type, buffer, size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(buffer[0], 0) << "the buffer is left alone";
    size = 8;
    ASSERT_EQ(r.QueryValueEx(key, "V", 0, type, buffer, size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), std::string("hello\0", 6));
    EXPECT_EQ(r.QueryValueEx(key, "w", 0, type, buffer, size), ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(r.CloseKey(key), ERROR_SUCCESS);
    // A second close of the same handle, and any query on it afterwards, give
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(r.CloseKey(key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(r.QueryValueEx(key, "v", 0, type, buffer, size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(r.OpenKeys(), 0);
}

TEST(FileTestLayer, NamesANormalFileOnly) {
    TempFolder f;
    WriteFile(f.path() + "/MSINFO32.EXE", "", 0644);
    std::filesystem::create_directory(f.path() + "/Folder");
    // Only a regular file that exists gives its name, whichever separator comes before it. A
    // folder, a missing file, an empty path and a path with an inner zero all give "".
    EXPECT_EQ(FileTest(f.path() + "\\MSINFO32.EXE"), "MSINFO32.EXE");
    EXPECT_EQ(FileTest(f.path() + "/MSINFO32.EXE"), "MSINFO32.EXE");
    EXPECT_EQ(FileTest(f.path() + "\\Folder"), "");
    EXPECT_EQ(FileTest(f.path() + "\\missing.exe"), "");
    EXPECT_EQ(FileTest(""), "");
    // The suffix is 14 bytes: a zero, a backslash and the 12-character file name.
    EXPECT_EQ(FileTest(f.path() + std::string("\0\\MSINFO32.EXE", 14)), "");
}

bool WaitForFile(const std::string& path) {
    // Polls up to 200 times at 25 ms intervals, which is 5 seconds in all.
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

// The real program start: the file test and the start follow folder + "\MSINFO32.EXE" here too.
TEST_F(SysInfoTest, StartsARealProgramWithoutWaiting) {
    const std::string marker = folder.path() + "/started";
    // The script sleeps for one second before it touches the marker. A click that returns within
    // 900 ms therefore did not wait for the program, and the marker must still appear later.
    WriteFile(folder.path() + "/MSINFO32.EXE", "#!/bin/sh\nsleep 1\ntouch '" + marker + "'\n", 0755);
    SystemServices real;
    real.registry.SetText(HKEY_LOCAL_MACHINE, kKey2, "MSINFO", folder.path());
    AboutBox box(real);
    const auto before = std::chrono::steady_clock::now();
    box.cmdSysInfo_Click();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900)) << "did not wait";
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(WaitForFile(marker));
}

// A path with a backslash starts. A missing file, a folder and a non-executable file throw
// system_error, while an empty path or one with an inner zero throws invalid_argument.
TEST(ProgramStart, WhatCannotBeStartedIsAnError) {
    TempFolder f;
    WriteFile(f.path() + "/plain.txt", "text", 0644);
    std::filesystem::copy_file("/bin/true", f.path() + "/ok");
    ProgramStarter starter;
    EXPECT_NO_THROW(starter.Start(f.path() + "\\ok"));
    EXPECT_THROW(starter.Start(f.path() + "/missing"), std::system_error);
    EXPECT_THROW(starter.Start(f.path()), std::system_error);  // a folder
    EXPECT_THROW(starter.Start(f.path() + "/plain.txt"), std::system_error);
    EXPECT_THROW(starter.Start(""), std::invalid_argument);
    EXPECT_THROW(starter.Start(f.path() + std::string("/ok\0", 4)), std::invalid_argument);
}

// The open descriptors of this process by number, each with what it refers to.
std::map<int, std::string> OwnDescriptors() {
    std::map<int, std::string> fds;
    // Entries whose link cannot be read are skipped rather than failing the listing.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error) fds[std::stoi(entry.path().filename().string())] = target.string();
    }
    return fds;
}
// The same, read from the text of "ls -l /proc/PID/fd".
std::map<int, std::string> ListedDescriptors(const std::string& listing) {
    std::map<int, std::string> fds;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos) continue;
        const size_t number = line.rfind(' ', arrow - 1) + 1;
        fds[std::stoi(line.substr(number, arrow - number))] = line.substr(arrow + 4);
    }
    return fds;
}

// The started program gets standard input, output and error, and none of the starter's other
// descriptors, even those opened without close-on-exec.
TEST(ProgramStart, TheProgramInheritsOnlyTheStandardDescriptors) {
    TempFolder f;
    const std::string script = f.path() + "/list", listing = f.path() + "/fds";
    // The script writes its listing under a .part name and renames it only when done, so
    // WaitForFile sees a complete file.
    WriteFile(script,
              "#!/bin/sh\nexec > '" + listing + ".part'\nls -l /proc/$$/fd\nmv '" + listing + ".part' '" +
                  listing + "'\n",
              0755);
    // Both the file and the pipe are opened without close-on-exec, so they would reach the program
    // unless the starter closes them.
    const int file = open((f.path() + "/open.txt").c_str(), O_CREAT | O_WRONLY, 0644);
    int ends[2] = {-1, -1};
    ASSERT_GE(file, 0);
    ASSERT_EQ(pipe(ends), 0);
    const std::map<int, std::string> mine = OwnDescriptors();
    ASSERT_TRUE(mine.count(file) && mine.count(ends[0]) && mine.count(ends[1]));

    ProgramStarter starter;
    starter.Start(script);
    const bool listed = WaitForFile(listing);
    // The descriptors stay open until the listing exists, so they were open while the program
    // started.
    close(file);
    close(ends[0]);
    close(ends[1]);
    ASSERT_TRUE(listed);
    std::ifstream in(listing);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::map<int, std::string> theirs = ListedDescriptors(text);
    ASSERT_TRUE(theirs.count(1)) << text;  // standard output, sent to the listing by the script
    for (int fd : {0, 2}) {
        // Standard input and error must point where the test's own do, or be closed in both. A
        // descriptor the test itself lacks is skipped.
        if (!mine.count(fd)) continue;
        EXPECT_EQ(theirs.count(fd) ? theirs.at(fd) : "(closed)", mine.at(fd)) << "descriptor " << fd;
    }
    // Beyond those, the shell holds nothing but its own script.
    for (const auto& [fd, target] : theirs) {
        // Any descriptor above 2 may only be the script itself, which the shell holds open in
        // order to read it.
        if (fd > 2) {
            EXPECT_EQ(target, std::filesystem::canonical(script).string()) << "descriptor " << fd << "\n"
                                                                           << text;
        }
    }
}

class AboutWindowTest : public ::testing::Test {
protected:
    SystemServices system;
    AboutBox about{system};
};

TEST_F(AboutWindowTest, LayoutAndTexts) {
    tk::Form& f = about.form();
    // The scale size is checked before Show, so it does not depend on showing the form.
    EXPECT_EQ(f.ScaleWidth(), 5730);
    EXPECT_EQ(f.ScaleHeight(), 3555);
    f.Show();
    EXPECT_EQ(f.Caption(), "About Tolvane");
    EXPECT_EQ(about.lblTitle->Caption(), "Tolvane");
    EXPECT_EQ(about.cmdOK->Caption(), "OK");
    EXPECT_EQ(about.cmdSysInfo->Caption(), "&System Info...");
    EXPECT_EQ(about.lblDisclaimer->Caption(), "");
    EXPECT_EQ(about.lblDescription->Caption(),
              "This program can be used both for manual playing (fitting the twelve pentominoes in each of "
              "the four possible boards by dragging and rotating pictures using the mouse) and for finding "
              "solutions through computer assistance. Enjoy it!");
    // OK has tab index 0, which puts the focus on it when the box opens, as the Enter case below
    // expects.
    EXPECT_EQ(about.cmdOK->TabIndex(), 0);
    EXPECT_EQ(about.cmdSysInfo->TabIndex(), 2);
    const tk::Picture shot = f.Snapshot();
    // The snapshot is saved into the build folder, and the save must succeed.
    EXPECT_TRUE(shot.SavePng(BuildDir() + "/about-box.png"));
    f.Unload();
}

// The etched separator: the grey line's row shows whole above the two white rows of the wider line.
TEST_F(AboutWindowTest, SeparatorShowsGreyAboveWhite) {
    const tk::Picture shot = about.form().Snapshot();
    auto rgb = [&](int x, int y) { return shot.PixelArgb(x, y) & 0xFFFFFFu; };
    const uint32_t grey = 0x808080, white = 0xFFFFFF;
    // The grey row runs from x = 6 up to x = 375, and the two white rows from x = 7 up to x = 375.
    const int greyRow = 2445 / 15, whiteRow = 2460 / 15;  // 163 and 164
    for (int x = 90 / 15; x < 5654 / 15; ++x) EXPECT_EQ(rgb(x, greyRow), grey) << x;
    for (int x = 105 / 15; x < 5654 / 15; ++x) {
        EXPECT_EQ(rgb(x, whiteRow), white) << x;
        EXPECT_EQ(rgb(x, whiteRow + 1), white) << x;
    }
    // Column 200 just above the grey row and just below the white rows must differ, which shows
    // the lines are exactly one and two rows thick.
    EXPECT_NE(rgb(200, greyRow - 1), grey);
    EXPECT_NE(rgb(200, whiteRow + 2), white);
}

// Each way of closing the box; Enter while the focus is on "OK", where the box opens it.
TEST_F(AboutWindowTest, OkEscapeEnterAndCloseBoxCloseIt) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"OK", [&] { tk::testing::ClickButton(*about.cmdOK); }},
        {"Esc", [&] { tk::testing::PressEscape(about.form()); }},
        {"Enter", [&] { tk::testing::PressEnter(about.form()); }},
        {"close box", [&] { tk::testing::CloseWindow(about.form()); }},
    };
    // Each way starts from a freshly shown form, and events are processed both before and after
    // the close, so the close goes through the event loop.
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        about.form().Show();
        tk::testing::ProcessEvents();
        ASSERT_TRUE(about.form().IsLoaded());
        close();
        tk::testing::ProcessEvents();
        EXPECT_FALSE(about.form().IsLoaded());
        EXPECT_FALSE(about.form().IsShown());
    }
}

}  // namespace
}  // namespace tolvane::shell_test
