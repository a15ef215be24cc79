#include "platform/files/paths.h"

#include <gtest/gtest.h>

#include <chrono>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using files_test::TempFolder;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("tlwavs/rollall.wav", "RIFF");
        folder.Write("BGMusic/SONG01.mp3", "ID3");
        folder.Write("Mixed/Inner.txt", "x");
        folder.Write("exact/File.txt", "upper");
        folder.Write("exact/file.txt", "lower");
        std::filesystem::create_directories(folder / "scores");
    }
    // The game's form of a path under the folder: AppFolder ends with "\".
    std::string GamePath(const std::string& relative) const {
        return folder.Path().string() + "\\" + relative;
    }
    TempFolder folder;
};

// What the game writes, and the path it reaches under the test folder.
struct MapCase {
    const char* written;
    const char* native;
};
const MapCase kMapCases[] = {
    {"TLWAVS\\rollAll.WAV", "tlwavs/rollall.wav"},
    {"tlwavs\\rollall.wav", "tlwavs/rollall.wav"},
    {"TLWAVS/ROLLALL.wav", "tlwavs/rollall.wav"},
    {"BGmusic\\SONG01.mp3", "BGMusic/SONG01.mp3"},
    {"bgmusic\\Song02.MP3", "BGMusic/Song02.MP3"},
    {"NoSuch\\Inner.TXT", "NoSuch/Inner.TXT"},
    {"nosuch\\mixed\\inner.txt", "nosuch/mixed/inner.txt"},
    {"scores\\scores1.dat", "scores/scores1.dat"},
    {"Scores\\\\scores1.dat", "scores/scores1.dat"},
    {"exact\\file.txt", "exact/file.txt"},
    {"exact\\File.txt", "exact/File.txt"},
    {"EXACT\\FILE.TXT", "exact/File.txt"},
    {"mixed\\.\\INNER.txt", "Mixed/./Inner.txt"},
    {"mixed\\..\\TLWAVS\\ROLLALL.WAV", "Mixed/../tlwavs/rollall.wav"},
    {"MIXED\\", "Mixed/"},
};

TEST_F(PathsTest, MapsSeparatorsAndMatchesNamesWithoutRegardToCase) {
    for (const auto& c : kMapCases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(vb::NativePath(GamePath(c.written)), folder.Path().string() + "/" + c.native);
    }
}

TEST_F(PathsTest, KeepsPathsThatNeedNoMatching) {
    EXPECT_EQ(vb::NativePath(""), "");
    EXPECT_EQ(vb::NativePath("\\"), "/");
    EXPECT_EQ(vb::NativePath(folder.Path().string()), folder.Path().string());
    EXPECT_EQ(vb::NativePath(folder.Path().string() + "\\"), folder.Path().string() + "/");
}

// A folder's names are read again once it changes: a sound added or renamed, or another
// folder put in its place, is found.
TEST_F(PathsTest, AChangedFolderIsReadAgain) {
    const fs::path wavs = folder / "tlwavs";
    const auto found = [&](const char* name) {
        return fs::path(vb::NativePath(GamePath(std::string("TLWAVS\\") + name)));
    };
    // Changed long ago: the names read next are kept while the folder stays as it is.
    const auto settle = [&] {
        fs::last_write_time(wavs, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    settle();
    EXPECT_EQ(found("NEW.WAV"), wavs / "NEW.WAV");
    folder.Write("tlwavs/new.wav", "RIFF");
    EXPECT_EQ(found("NEW.WAV"), wavs / "new.wav");
    settle();
    EXPECT_EQ(found("ROLLALL.wav"), wavs / "rollall.wav");
    fs::rename(wavs / "rollall.wav", wavs / "RollAll.wav");
    EXPECT_EQ(found("ROLLALL.wav"), wavs / "RollAll.wav");
    folder.Write("other/ROLLALL.WAV", "RIFF");
    settle();
    fs::last_write_time(folder / "other", fs::last_write_time(wavs));
    EXPECT_EQ(found("rollAll.wav"), wavs / "RollAll.wav");
    fs::remove_all(wavs);
    fs::rename(folder / "other", wavs);
    EXPECT_EQ(found("rollAll.wav"), wavs / "ROLLALL.WAV");
}

// Existence as the game asks for it: files and folders are told apart.
struct ExistsCase {
    const char* written;
    bool file;
    bool folder;
};
const ExistsCase kExistsCases[] = {
    {"TLWAVS\\ROLLALL.WAV", true, false},
    {"tlwavs", false, true},
    {"TLWAVS\\", false, true},
    {"scores", false, true},
    {"scores\\scores1.dat", false, false},
    {"nofolder\\scores1.dat", false, false},
    {"readonly.dat", true, false},
};

TEST_F(PathsTest, FileExistsAndDirExistsTellFilesFromFolders) {
    folder.Write("readonly.dat", "x");
    std::filesystem::permissions(folder / "readonly.dat", std::filesystem::perms::owner_read);
    for (const auto& c : kExistsCases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(vb::FileExists(GamePath(c.written)), c.file);
        EXPECT_EQ(vb::DirExists(GamePath(c.written)), c.folder);
    }
}

}  // namespace
