// The developer aids: out of the user's reach, working when called.
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "shell/replace_file.h"
#include "tests/support/shell_fixture.h"

// Every fsync of this process, while a test watches: what the descriptor referred to, and the text of
// the watched file at that moment. Then the real fsync.
namespace {
struct SyncSeen {
    std::string target;
    std::string watchedText;
};
std::vector<SyncSeen>* syncsSeen = nullptr;
std::string syncWatched;
}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (syncsSeen) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
        std::ifstream in(syncWatched, std::ios::binary);
        syncsSeen->push_back({target.string(), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return real(fd);
}

namespace tolvane::shell_test {
namespace {

class AidsTest : public ShellFixture {
protected:
    DeveloperAids& aids = w.aids;

    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AidsTest, OutOfTheUsersReach) {
    for (tk::Menu* menu : {ui.mnuArranjo, ui.mnuShowImgFromList1, ui.mnuShowImgFromList2, ui.mnuEx1,
                           ui.mnuEx2, ui.mnuForm2, ui.mnuForm3})
        EXPECT_FALSE(tk::testing::ChooseMenu(*menu)) << menu->Name();
    for (tk::CommandButton* button : {ui.Command1, ui.Command3, ui.Command4})
        tk::testing::ClickButton(*button);
    EXPECT_EQ(aids.BrowsePiece, 0);
    EXPECT_FALSE(ui.List1->Visible());
    EXPECT_EQ(ui.List1->ListCount(), 0);
    EXPECT_EQ(w.form3, nullptr);
    EXPECT_FALSE(std::filesystem::exists(DeveloperAids::ArranjoPath()));
    EXPECT_TRUE(ui.Image1000->GetPicture().IsEmpty());
}

// The box as it looks with nothing but the text printed at its top-left corner.
tk::Picture PrintedInto(tk::PictureBox& box, const std::string& text) {
    box.Cls();
    box.Print(text);
    return box.Snapshot();
}

struct BrowseCase {
    int clicks;
    int16_t piece, orient;
    const char* text;
};

TEST_F(AidsTest, BrowserStepsThroughTheSixtyThreeOrientations) {
    const BrowseCase cases[] = {
        {1, 1, 1, "( 1 , 1 )"},     {4, 1, 4, "( 1 , 4 )"},    {5, 2, 1, "( 2 , 1 )"},
        {6, 3, 1, "( 3 , 1 )"},     {7, 3, 2, "( 3 , 2 )"},    {8, 4, 1, "( 4 , 1 )"},
        {62, 12, 7, "( 12 , 7 )"},  {63, 12, 8, "( 12 , 8 )"}, {64, 1, 1, "( 1 , 1 )"},
        {126, 12, 8, "( 12 , 8 )"}, {127, 1, 1, "( 1 , 1 )"},
    };
    int clicks = 0;
    for (const BrowseCase& c : cases) {
        while (clicks < c.clicks) {
            ui.Command1->Click();  // the hidden button's own handler
            ++clicks;
        }
        SCOPED_TRACE(c.clicks);
        EXPECT_EQ(aids.BrowsePiece, c.piece);
        EXPECT_EQ(aids.BrowseOrient, c.orient);
        const tk::Picture shown = ui.Picture2->Snapshot();
        EXPECT_TRUE(SamePixels(shown, PrintedInto(*ui.Picture2, c.text))) << c.text;
        const SearchOrientation& shape = puzzle.PieceShape[c.piece][c.orient];
        EXPECT_EQ(ui.ImAutoS[1]->Left(), 3540 + 480 * shape.MinDX);
        EXPECT_EQ(ui.ImAutoS[1]->Top(), 2760 + 480 * (shape.MinDY + 2));
        EXPECT_TRUE(ui.ImAutoS[1]->GetPicture().SameImage(ui.ImAuto[shape.ImgNum]->GetPicture()));
    }
}

TEST_F(AidsTest, BrowserShowsPieceFourOrientationTwoAboveTheBoard) {
    const tk::Picture blank = ui.Picture1->Snapshot();
    for (int i = 0; i < 9; ++i) aids.Command1_Click();
    ASSERT_EQ(aids.BrowsePiece, 4);
    ASSERT_EQ(aids.BrowseOrient, 2);
    EXPECT_EQ(ui.ImAutoS[1]->Top(), 2760 - 480);  // one square above the board's top edge
    EXPECT_EQ(ui.ImAutoS[1]->Left(), 3540);
    EXPECT_TRUE(ui.ImAutoS[1]->Visible());
    // It follows the origin of the board in use.
    ASSERT_TRUE(tk::testing::ChooseMenu(*ui.mnu3X20));
    aids.Command1_Click();
    const SearchOrientation& shape = puzzle.PieceShape[4][3];
    EXPECT_EQ(ui.ImAutoS[1]->Left(), 1140 + 480 * shape.MinDX);
    // The occupancy view shows five marks; wiping it leaves it blank.
    const tk::Picture marked = ui.Picture1->Snapshot();
    ui.Picture1->Click();
    const tk::Picture wiped = ui.Picture1->Snapshot();
    EXPECT_FALSE(SamePixels(marked, wiped));
    EXPECT_TRUE(SamePixels(wiped, blank));
}

// The browser borrows the search's picture of piece 1, whatever it held; the search's take-back of
// piece 1 empties it all the same.
TEST_F(AidsTest, BrowserBorrowsTheSearchPictureOfPieceOne) {
    ShowResultOnly();
    ASSERT_FALSE(ui.ImAutoS[1]->GetPicture().IsEmpty());
    for (int i = 0; i < 5; ++i) ui.Command1->Click();  // piece 2, the X
    EXPECT_TRUE(
        ui.ImAutoS[1]->GetPicture().SameImage(ui.ImAuto[puzzle.PieceShape[2][1].ImgNum]->GetPicture()));
    w.panels.Command5_Click();
    EXPECT_TRUE(ui.ImAutoS[1]->GetPicture().IsEmpty());
}

TEST_F(AidsTest, WipingTheOccupancyViewLeavesTheBoard) {
    const tk::Picture blank = ui.Picture1->Snapshot();
    DragPieceToSquare(2, 1, 1);
    ASSERT_EQ(puzzle.TabAuto.Last, 1);
    ASSERT_FALSE(SamePixels(blank, ui.Picture1->Snapshot()));
    ui.Picture1->Click();
    EXPECT_TRUE(SamePixels(blank, ui.Picture1->Snapshot()));
    EXPECT_EQ(OccupiedSquares(), 5);
    EXPECT_EQ(puzzle.TabAuto.Last, 1);
    EXPECT_EQ(puzzle.PieceState[2].Free, kFalse);
}

TEST_F(AidsTest, RemoveLastTakesBackOnlyWhatTheSearchPlaced) {
    // Empty stack: only NoMore.
    puzzle.NoMore = kFalse;
    ui.Command3->Click();
    EXPECT_EQ(puzzle.NoMore, kTrue);
    EXPECT_EQ(puzzle.TabAuto.Last, 0);

    // A hand entry on top: only NoMore.
    DragPieceToSquare(2, 1, 1);
    ASSERT_EQ(puzzle.TabAuto.Last, 1);
    puzzle.NoMore = kFalse;
    ui.Command3->Click();
    EXPECT_EQ(puzzle.NoMore, kTrue);
    EXPECT_EQ(puzzle.TabAuto.Last, 1);
    EXPECT_EQ(OccupiedSquares(), 5);

    // A search entry on top: taken back, its picture emptied, nothing written in the status bar.
    ShowResultOnly();
    ASSERT_EQ(puzzle.TabAuto.Last, 12);
    const int16_t piece = puzzle.TabAuto.PN[12], orient = puzzle.TabAuto.PPos[12];
    const std::string panel5 = ui.StatusBar1->PanelText(5);
    ui.Command3->Click();
    EXPECT_EQ(puzzle.TabAuto.Last, 11);
    EXPECT_EQ(OccupiedSquares(), 55);
    EXPECT_EQ(puzzle.PieceState[piece].Free, kTrue);
    EXPECT_EQ(puzzle.PieceState[piece].TriedOrient, orient);
    EXPECT_TRUE(ui.ImAutoS[piece]->GetPicture().IsEmpty());
    EXPECT_EQ(ui.StatusBar1->PanelText(5), panel5);
}

TEST_F(AidsTest, DumpOfThePlacementStack) {
    ui.Command4->Click();
    EXPECT_TRUE(ui.List1->Visible());
    std::vector<std::string> expected = {"TabAuto.Last=0"};
    for (int n = 1; n <= 12; ++n) {
        expected.push_back("N=" + std::to_string(n));
        for (const char* field : {"TabAuto.Auto(N)=False", "TabAuto.PN(N)=0", "TabAuto.PPos(N)=0",
                                  "TabAuto.Xi(N)=0", "TabAuto.Yi(N)=0", "TabAuto.JaTest(N)=0"})
            expected.push_back(field);
    }
    ASSERT_EQ(ui.List1->ListCount(), 85);
    for (int i = 0; i < 85; ++i) EXPECT_EQ(ui.List1->List(i), expected[size_t(i)]) << i;

    // After a search, a new dump replaces the old one.
    ShowResultOnly();
    ui.Command4->Click();
    ASSERT_EQ(ui.List1->ListCount(), 85);
    EXPECT_EQ(ui.List1->List(0), "TabAuto.Last=12");
    const PlacementTable& t = puzzle.TabAuto;
    EXPECT_EQ(ui.List1->List(2), "TabAuto.Auto(N)=True");
    EXPECT_EQ(ui.List1->List(3), "TabAuto.PN(N)=" + std::to_string(t.PN[1]));
    EXPECT_EQ(ui.List1->List(78), "N=12");
    EXPECT_EQ(ui.List1->List(82), "TabAuto.Xi(N)=" + std::to_string(t.Xi[12]));
    EXPECT_EQ(ui.List1->List(84), "TabAuto.JaTest(N)=" + std::to_string(t.JaTest[12]));
}

std::string ExpectedArranjo(const BoardAndPieces& board) {
    std::string text;
    for (int i = 1; i <= 12; ++i) {
        text +=
            "Pedra(" + std::to_string(i) + ",1).Left: " + std::to_string(board.Record(i, 1).Left) + "\r\n";
        text += "Pedra(" + std::to_string(i) + ",1).Top:  " + std::to_string(board.Record(i, 1).Top) + "\r\n";
        text += "\r\n";
    }
    return text;
}

TEST_F(AidsTest, ArranjoWritesThirtySixLinesReplacingAnOlderFile) {
    const std::string path = folder.path() + "/Arranjo.txt";
    EXPECT_EQ(DeveloperAids::ArranjoPath(), path);
    std::ofstream(path) << std::string(5000, 'x') << "\n";

    ui.mnuArranjo->Click();
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.rfind("Pedra(1,1).Left: 360\r\nPedra(1,1).Top:  570\r\n\r\nPedra(2,1).Left: ", 0), 0u)
        << text;
    EXPECT_EQ(text, ExpectedArranjo(w.board));
    size_t lines = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 36u);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);

    // A piece moved by hand shows in the second run, which alone is left in the file.
    DragPieceToSquare(1, 0, 0);
    ui.mnuArranjo->Click();
    EXPECT_EQ(ReadFile(path), ExpectedArranjo(w.board));
    EXPECT_NE(ReadFile(path), text);
    // No scratch file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// The new file takes the old one's permissions, less set-user-id and set-group-id.
TEST_F(AidsTest, ArranjoKeepsTheOldModeWithoutSetIdBits) {
    struct Case {
        mode_t before, after;
    };
    const Case cases[] = {{06755, 0755}, {04750, 0750}, {02640, 0640}, {0600, 0600}};
    const std::string path = folder.path() + "/Arranjo.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.before);
        std::ofstream(path) << "old";
        ASSERT_EQ(chmod(path.c_str(), c.before), 0);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        ASSERT_EQ(st.st_mode & 07777, c.before);  // the bits did stick
        ui.mnuArranjo->Click();
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(ReadFile(path), ExpectedArranjo(w.board));
    }
}

// A new Arranjo.txt is made as any program makes a file, mode 0666 less the umask; one that is already
// there keeps its mode whatever the umask.
TEST_F(AidsTest, ArranjoMadeAnewFollowsTheUmaskAndAnOldOneKeepsItsMode) {
    struct Case {
        mode_t umask;
        bool old;  // an Arranjo.txt with mode 0640 is there before
        mode_t after;
    };
    const Case cases[] = {{077, false, 0600}, {022, false, 0644}, {002, false, 0664},
                          {0, false, 0666},   {077, true, 0640},  {0, true, 0640}};
    const std::string path = folder.path() + "/Arranjo.txt";
    const mode_t before = umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "umask " << std::oct << c.umask << (c.old ? ", old file" : ""));
        std::filesystem::remove(path);
        if (c.old) {
            std::ofstream(path) << "old";
            ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        }
        umask(c.umask);
        ui.mnuArranjo->Click();
        umask(022);
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(ReadFile(path), ExpectedArranjo(w.board));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
                  1);  // no scratch left
    }
    umask(before);
}

// A run ended between making its scratch file and renaming it leaves Arranjo.txt.new behind. The next
// write removes it and makes its own as any new file is made, through no link, and leaves none behind.
TEST_F(AidsTest, ArranjoReplacesTheScratchFileThatAnEndedRunLeft) {
    enum Left { kFile, kLink, kDanglingLink };
    struct Case {
        Left left;
        bool old;  // an Arranjo.txt with mode 0640 is there before
        mode_t after;
    };
    const Case cases[] = {{kFile, false, 0644},
                          {kFile, true, 0640},
                          {kLink, false, 0644},
                          {kLink, true, 0640},
                          {kDanglingLink, false, 0644}};
    const std::string path = folder.path() + "/Arranjo.txt", scratch = path + ".new";
    // What the links point to, in a folder of its own.
    const std::string elsewhere = folder.path() + "/elsewhere", target = elsewhere + "/target";
    const std::string missing = elsewhere + "/missing";
    std::filesystem::create_directory(elsewhere);
    std::ofstream(target) << "target";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    const mode_t before = umask(022);
    for (const Case& c : cases) {
        static const char* const kLeftNames[] = {"a file", "a link", "a dangling link"};
        SCOPED_TRACE(std::string("left ") + kLeftNames[c.left] + (c.old ? ", old file" : ""));
        std::filesystem::remove(path);
        if (c.old) {
            std::ofstream(path) << "old";
            ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        }
        if (c.left == kFile) {
            std::ofstream(scratch) << "half written";
            ASSERT_EQ(chmod(scratch.c_str(), 0777), 0);
        } else {
            std::filesystem::create_symlink(c.left == kLink ? target : missing, scratch);
        }
        ui.mnuArranjo->Click();
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after);
        EXPECT_EQ(ReadFile(path), ExpectedArranjo(w.board));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(scratch)));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // and elsewhere
        // What a link pointed to is as it was.
        EXPECT_EQ(ReadFile(target), "target");
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_FALSE(std::filesystem::exists(missing));
    }
    umask(before);
}

// The new text is on disk before it takes the old file's place, and the folder after.
TEST_F(AidsTest, ArranjoIsFlushedBeforeItReplacesTheOldFile) {
    const std::string path = folder.path() + "/Arranjo.txt";
    std::ofstream(path) << "old";
    std::vector<SyncSeen> seen;
    syncWatched = path;
    syncsSeen = &seen;
    ui.mnuArranjo->Click();
    syncsSeen = nullptr;
    ASSERT_EQ(ReadFile(path), ExpectedArranjo(w.board));

    const std::string dir = std::filesystem::canonical(folder.path()).string();
    const auto scratch = std::find_if(
        seen.begin(), seen.end(), [&](const SyncSeen& s) { return s.target == dir + "/Arranjo.txt.new"; });
    ASSERT_NE(scratch, seen.end()) << "the new file was never flushed";
    EXPECT_EQ(scratch->watchedText, "old");  // still under its own name then
    const auto folderSync =
        std::find_if(scratch, seen.end(), [&](const SyncSeen& s) { return s.target == dir; });
    ASSERT_NE(folderSync, seen.end()) << "the folder was never flushed after it";
    EXPECT_EQ(folderSync->watchedText, ExpectedArranjo(w.board));
}

TEST_F(AidsTest, ArranjoThatCannotBeWrittenChangesNothing) {
    // A folder that does not exist; a program folder that is a file; an Arranjo.txt that is a folder.
    programFolder = folder.path() + "/missing";
    ui.mnuArranjo->Click();
    EXPECT_FALSE(std::filesystem::exists(programFolder));

    programFolder = folder.path() + "/file";
    std::ofstream(programFolder) << "keep";
    ui.mnuArranjo->Click();
    EXPECT_EQ(ReadFile(programFolder), "keep");

    programFolder = folder.path() + "/dir";
    std::filesystem::create_directories(programFolder + "/Arranjo.txt");
    ui.mnuArranjo->Click();
    EXPECT_TRUE(std::filesystem::is_directory(programFolder + "/Arranjo.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder + "/Arranjo.txt"), {}), 0);

    // A folder where the scratch file goes: it is not removed, nor what it holds.
    programFolder = folder.path() + "/scratch";
    std::filesystem::create_directories(programFolder + "/Arranjo.txt.new");
    std::ofstream(programFolder + "/Arranjo.txt") << "old";
    std::ofstream(programFolder + "/Arranjo.txt.new/kept") << "kept";
    ui.mnuArranjo->Click();
    EXPECT_EQ(ReadFile(programFolder + "/Arranjo.txt"), "old");
    EXPECT_EQ(ReadFile(programFolder + "/Arranjo.txt.new/kept"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder), {}), 2);

    // A folder without write access (the superuser writes anywhere, so only for others).
    if (geteuid() != 0) {
        programFolder = folder.path() + "/locked";
        std::filesystem::create_directory(programFolder);
        std::ofstream(programFolder + "/Arranjo.txt") << "old";
        chmod(programFolder.c_str(), 0555);
        ui.mnuArranjo->Click();
        chmod(programFolder.c_str(), 0755);
        EXPECT_EQ(ReadFile(programFolder + "/Arranjo.txt"), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(programFolder), {}), 1);
    }
}

// A folder whose name is not valid UTF-8 cannot be told: the file is not written at the top of the file
// system instead, and the message says why.
TEST_F(AidsTest, ArranjoWithoutAProgramFolderIsRefusedWithAMessage) {
    const bool rootHadOne = std::filesystem::exists("/Arranjo.txt");
    programFolder = "";
    EXPECT_EQ(DeveloperAids::ArranjoPath(), "");
    ui.mnuArranjo->Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, DeveloperAids::kArranjoNoFolder);
    if (!rootHadOne) {
        EXPECT_FALSE(std::filesystem::exists("/Arranjo.txt"));
    }
}

// Past a file-size limit the write fails like any other, instead of the signal ending the program
// with a scratch file left behind.
TEST_F(AidsTest, ArranjoPastTheFileSizeLimitKeepsTheOldFile) {
    const std::string path = folder.path() + "/Arranjo.txt";
    std::ofstream(path) << "old";
    IgnoreFileSizeSignal();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 100;  // the file's text is some 500 bytes
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    ui.mnuArranjo->Click();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(AidsTest, ExamplePicturesInImage13) {
    const float width = ui.Image13->Width(), height = ui.Image13->Height();
    ui.mnuEx2->Click();
    EXPECT_TRUE(ui.Image13->Visible());
    EXPECT_TRUE(ui.Image13->GetPicture().SameImage(ui.ImageList2.ListImage(2)));
    ui.mnuEx1->Click();
    EXPECT_TRUE(ui.Image13->GetPicture().SameImage(ui.ImageList2.ListImage(1)));
    EXPECT_EQ(ui.Image13->Width(), width);
    EXPECT_EQ(ui.Image13->Height(), height);
    // A click on the part that the search panel does not cover hides it; the picture stays.
    tk::testing::MouseClick(w.form(), tk::kLeftButton, 2900, 7000);
    EXPECT_FALSE(ui.Image13->Visible());
    EXPECT_TRUE(ui.Image13->GetPicture().SameImage(ui.ImageList2.ListImage(1)));
}

struct ViewerCase {
    const char* answer;
    int list;     // 1 or 2
    int picture;  // 0: nothing new is shown
};

TEST_F(AidsTest, PictureViewersAnswers) {
    const ViewerCase cases[] = {
        {"7", 1, 7},   {"2.5", 1, 2},   {"3.5", 1, 4}, {" 74 ", 1, 74}, {"1", 2, 1},
        {"2", 2, 2},   {"", 1, 0},      {"abc", 1, 0}, {"12abc", 1, 0}, {"99999", 1, 0},
        {"0", 1, 0},   {"-3", 1, 0},    {"75", 1, 0},  {"3", 2, 0},     {"0.4", 2, 0},
        {"1e9", 2, 0}, {"1e999", 1, 0}, {"2.5", 2, 2}, {"+1", 2, 1},
    };
    for (const ViewerCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.answer + "\" in list " + std::to_string(c.list));
        // Before: picture 5 of list 1 shown, then hidden.
        ui.Image1000->SetPicture(ui.ImageList1.ListImage(5));
        ui.Image1000->SetVisible(false);
        answers = {c.answer};
        questions.clear();
        if (c.list == 1)
            w.aids.mnuShowImgFromList1_Click();
        else
            w.aids.mnuShowImgFromList2_Click();
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].prompt, "Enter image number");
        EXPECT_EQ(questions[0].title, "Show Image");
        const tk::ImageList& list = c.list == 1 ? ui.ImageList1 : ui.ImageList2;
        if (c.picture == 0) {
            EXPECT_FALSE(ui.Image1000->Visible());
            EXPECT_TRUE(ui.Image1000->GetPicture().SameImage(ui.ImageList1.ListImage(5)));
        } else {
            EXPECT_TRUE(ui.Image1000->Visible());
            EXPECT_TRUE(ui.Image1000->GetPicture().SameImage(list.ListImage(c.picture)));
        }
    }
}

TEST_F(AidsTest, UprightIAtItsOwnSizeAndHiddenByAClick) {
    answers = {"7"};
    w.aids.mnuShowImgFromList1_Click();
    EXPECT_EQ(ui.Image1000->Left(), 960);
    EXPECT_EQ(ui.Image1000->Top(), 6360);
    EXPECT_EQ(ui.Image1000->Width(), 32 * 15);
    EXPECT_EQ(ui.Image1000->Height(), 160 * 15);
    ui.Image1000->Click();
    EXPECT_FALSE(ui.Image1000->Visible());
    EXPECT_FALSE(ui.Image1000->GetPicture().IsEmpty());
}

TEST_F(AidsTest, WindowMenuShowsTheSecondWindowOnceAndTheApplication) {
    w.mnuForm2_Click();
    EXPECT_TRUE(w.form().IsShown());
    w.mnuForm3_Click();
    ASSERT_NE(w.form3, nullptr);
    Form3* second = w.form3.get();
    EXPECT_TRUE(second->form().IsShown());
    EXPECT_FALSE(second->form().IsModalShown());
    w.mnuForm3_Click();
    EXPECT_EQ(w.form3.get(), second);
    EXPECT_TRUE(w.form().IsShown());
}

}  // namespace
}  // namespace tolvane::shell_test
