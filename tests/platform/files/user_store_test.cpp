/*
 * Checks where file paths under the program folder end up on disk: the program folder itself when
 * it can be written, or a per-user store folder "Tolvarin" under the data home when it cannot. The
 * fixture points vb::App().Path at "program" inside a temporary folder and XDG_DATA_HOME at its
 * "data" folder, then puts both back after each test. Tests pass backslash paths in any letter
 * case to WritablePath, ReadablePath and the file helpers, then read the real files to see which
 * copy was used. Each test also checks that any copy it should not touch keeps its bytes.
 */
#include "platform/files/user_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/files/atomic_file.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "platform/files/record_file.h"
#include "platform/runtime/app.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using files_test::TempFolder;

// Sets an environment variable for one test and puts the old value back afterwards.
class EnvVar {
public:
    // The old value is copied into a string before Set runs, because setenv may reuse the memory
    // getenv pointed at. When the variable was unset, old_ stays empty and the destructor unsets
    // it again.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    // Nested guards for one name undo in reverse order. In the first test, `relative` puts back
    // the value `dataHome` set, and `unsetData` puts back the fixture's folder.
    ~EnvVar() { Set(old_ ? old_->c_str() : nullptr); }
    // Copying is refused because two copies would each restore the old value, and one could undo
    // the other's change.
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    void Set(const char* value) {
        if (value != nullptr) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name passed in must outlive the guard; every caller here
    // passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

// A program folder "program" and a per-user data folder "data" under the test folder.
class UserStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "program");
        // Game() paths are built under this folder, so every path a test passes counts as inside
        // the program folder.
        vb::App().Path = (folder / "program").string();
    }
    void TearDown() override { vb::App().Path = savedProgramFolder; }
    // Joins with a backslash, the separator the program uses. The expectations show it turned into
    // the real folder layout, e.g. "scores\\scores1.dat" becomes program/scores/scores1.dat.
    std::string Game(const std::string& relative) const {
        return (folder / "program").string() + "\\" + relative;
    }
    // Store paths are written exactly as they lie on disk under data/Tolvarin, with forward
    // slashes and their real letter case.
    std::string Store(const std::string& relative) const {
        return (folder / "data" / "Tolvarin" / relative).string();
    }

    TempFolder folder;
    // Member initialisers run before SetUp changes App().Path, so this keeps the value from before
    // the test for TearDown to restore.
    std::string savedProgramFolder = vb::App().Path;
    // Declared after `folder` because it reads folder's path, and members are built in declaration
    // order.
    EnvVar dataHome{"XDG_DATA_HOME", (folder / "data").c_str()};
};

TEST_F(UserStoreTest, StoreFolderFollowsTheDataHome) {
    EnvVar home("HOME", "/home/player");
    // An absolute XDG_DATA_HOME is used as it stands, with "Tolvarin" appended.
    EXPECT_EQ(vb::UserStoreFolder(), folder / "data" / "Tolvarin");
    {
        // A relative data home is not used; the store falls back to HOME/.local/share, the same as
        // when the variable is unset.
        EnvVar relative("XDG_DATA_HOME", "data");
        EXPECT_EQ(vb::UserStoreFolder(), fs::path("/home/player/.local/share/Tolvarin"));
    }
    EnvVar unsetData("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(vb::UserStoreFolder(), fs::path("/home/player/.local/share/Tolvarin"));
    EnvVar unsetHome("HOME", nullptr);
    // With neither variable set there is no store, and the result is an empty path.
    EXPECT_EQ(vb::UserStoreFolder(), fs::path());
}

TEST_F(UserStoreTest, AWritableProgramFolderIsUsedAndAMissingFolderMade) {
    EXPECT_EQ(vb::WritablePath(Game("scores\\scores1.dat")),
              (folder / "program" / "scores" / "scores1.dat").string());
    // WritablePath makes the missing "scores" folder itself; the store folder is never created.
    EXPECT_TRUE(fs::is_directory(folder / "program" / "scores"));
    EXPECT_FALSE(fs::exists(folder / "data"));
}

TEST_F(UserStoreTest, PathsOutsideTheProgramFolderAreNeverRedirected) {
    const std::string outside = (folder / "elsewhere" / "x.dat").string();
    EXPECT_EQ(vb::WritablePath(outside), outside);
    EXPECT_EQ(vb::ReadablePath(outside), outside);
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
    EXPECT_FALSE(fs::exists(folder / "data"));
}

// A file named "scores" where the folder should be: the folder can be neither written nor
// made, so the table goes to the per-user store, and every file call follows it there.
TEST_F(UserStoreTest, AFolderThatCannotBeMadeGoesToTheStore) {
    // A plain file sits where the "scores" folder should go, so the folder can be neither opened
    // for writing nor made.
    folder.Write("program/scores", "in the way");
    EXPECT_EQ(vb::WritablePath(Game("scores\\scores1.dat")), Store("scores/scores1.dat"));
    {
        vb::RecordFile file(Game("scores\\scores1.dat"), 24);
        file.Put(1, std::vector<uint8_t>(24, 0x41));
    }
    EXPECT_EQ(folder.Read("data/Tolvarin/scores/scores1.dat"), std::vector<uint8_t>(24, 0x41));
    // Different letter case still finds the redirected file.
    EXPECT_TRUE(vb::FileExists(Game("Scores\\SCORES1.DAT")));
    EXPECT_EQ(vb::FileLen(Game("scores\\scores1.dat")), 24);
    // The file holds 24 bytes, fewer than the 48 asked for, and exactly those 24 come back.
    EXPECT_EQ(vb::ReadWholeFile(Game("scores\\scores1.dat"), 48), std::vector<uint8_t>(24, 0x41));
    vb::Kill(Game("scores\\scores1.dat"));
    EXPECT_FALSE(vb::FileExists(Game("scores\\scores1.dat")));
    // Kill removed only the store copy; the blocking file keeps its text.
    EXPECT_EQ(folder.ReadText("program/scores"), "in the way");
}

TEST_F(UserStoreTest, AnExistingPerUserCopyServesReadsAndWrites) {
    folder.Write("program/TLWAVS/Roll.wav", "shipped");
    // The per-user copy differs from the shipped one in case ("tlwavs/roll.WAV" against
    // "TLWAVS/Roll.wav"). It is still matched, and it wins over the shipped copy for reads and
    // writes alike.
    folder.Write("data/Tolvarin/tlwavs/roll.WAV", "mine");
    EXPECT_EQ(vb::ReadablePath(Game("TLWAVS\\Roll.wav")), Store("tlwavs/roll.WAV"));
    EXPECT_EQ(vb::WritablePath(Game("TLWAVS\\Roll.wav")), Store("tlwavs/roll.WAV"));
    vb::ReplaceFileAtomically(Game("tlwavs\\roll.wav"), std::vector<uint8_t>{'n', 'e', 'w'});
    EXPECT_EQ(folder.ReadText("data/Tolvarin/tlwavs/roll.WAV"), "new");
    // The shipped copy is never overwritten while a per-user copy exists.
    EXPECT_EQ(folder.ReadText("program/TLWAVS/Roll.wav"), "shipped");
    vb::Kill(Game("TLWAVS\\Roll.wav"));
    EXPECT_FALSE(vb::FileExists(Game("TLWAVS\\Roll.wav")));
}

TEST_F(UserStoreTest, AReadOnlyProgramFolderKeepsItsTableAndTheStoreGetsTheChange) {
    folder.Write("program/scores/scores1.dat", std::vector<uint8_t>(48, 0x41));
    // MakeReadOnly reports false where the user can write regardless of permissions, so the
    // redirect cannot be tested and the test is skipped.
    if (!files_test::MakeReadOnly(folder / "program" / "scores")) {
        GTEST_SKIP() << "permissions do not bind this user";
    }
    {
        vb::RecordFile file(Game("scores\\scores1.dat"), 24);
        // 48 bytes of records 24 long make 2 records, read from the program folder's copy.
        EXPECT_EQ(file.Records(), 2);
        file.Put(2, std::vector<uint8_t>(24, 0x42));
    }
    std::vector<uint8_t> want(24, 0x41);
    want.insert(want.end(), 24, 0x42);
    // The store gets the whole table: record 1 kept from the shipped file (0x41) and record 2 as
    // written (0x42).
    EXPECT_EQ(folder.Read("data/Tolvarin/scores/scores1.dat"), want);
    EXPECT_EQ(vb::ReadWholeFile(Game("scores\\scores1.dat"), 48), want);
    // The read-only original keeps all 48 bytes of 0x41.
    EXPECT_EQ(folder.Read("program/scores/scores1.dat"), std::vector<uint8_t>(48, 0x41));
}

}  // namespace
