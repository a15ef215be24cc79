/*
 * Tests the top-score table file: counting records from a file's size, choosing the table from the
 * layout and dice setting, packing text into ten-byte fields, and laying out 24-byte records. They
 * also cover entering a score into a table of twenty places, setting aside files that cannot be a
 * table, games that end together, and failed writes. The fixture's fresh temporary application
 * folder holds the table, so each test starts with no scores file unless it writes one. Enter
 * always uses table 1 and returns the rank together with the file rendered as text by FileText, so
 * a whole table can be compared in one string.
 */
#include "dialogs/top_score_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <set>

#include "game/score_file_text.h"
#include "game/temp_app_folder.h"
#include "platform/files/atomic_file.h"
#include "platform/runtime/errors.h"

namespace {

using namespace endgame_test;
using topscores::ScoreRecord;

// Path of table 1 relative to the temporary application folder; it is the file that FilePath(1)
// names inside that folder.
const char* const kTable1 = "scores/scores1.dat";

// Builds an entry stamped with kToday, the date the expected texts show for new entries.
ScoreRecord EntryOf(const std::string& name, int32_t score) {
    ScoreRecord r;
    r.Name = topscores::Field(name);
    r.Score = score;
    r.Date = topscores::Field(kToday);
    return r;
}

// The place the entry took and the file afterwards, as text.
struct Entered {
    int32_t rank;
    std::string file;
};

class TopScoreFileTest : public ::testing::Test {
protected:
    // Takes only the rank from EnterScore's result and reads the file back after the entry, so the
    // text reflects what was written to disk.
    Entered Enter(const std::string& name, int32_t score) {
        const int32_t rank =
            topscores::EnterScore(topscores::FilePath(1), EntryOf(name, score)).rank;
        return {rank, FileText(folder.Read(kTable1))};
    }
    TempAppFolder folder;
};

TEST(TopScoreRecords, CountsRecordsRoundingAHalfToEven) {
    struct Case {
        size_t bytes;
        int32_t want;
    };
    // The count is bytes / 24 rounded half to even: 12 gives 0.5 and rounds to 0, 36 gives 1.5 and
    // rounds to 2, 60 gives 2.5 and rounds to 2, and 492 gives 20.5 and rounds to 20 while 493
    // gives 21.
    const Case cases[] = {{0, 0},    {11, 0},   {12, 0},   {13, 1},   {24, 1},
                          {36, 2},   {60, 2},   {84, 4},   {480, 20}, {484, 20},
                          {491, 20}, {492, 20}, {493, 21}, {516, 22}, {720, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(topscores::RecordCount(c.bytes), c.want);
    }
}

TEST(TopScoreRecords, TheSettingsChooseTheTable) {
    struct Case {
        int32_t columns, dice, table;
    };
    // Four columns with dice setting 5 choose table 1, and four columns with any other setting
    // choose table 2. Any other column count chooses table 3 with setting 5 and table 4 otherwise,
    // as 2 columns and 0 columns show.
    const Case cases[] = {{4, 5, 1}, {4, 4, 2}, {1, 5, 3}, {1, 4, 4},
                          {4, 0, 2}, {2, 5, 3}, {0, 9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns, dice setting " +
                     std::to_string(c.dice));
        EXPECT_EQ(topscores::TableNumber(c.columns, c.dice), c.table);
    }
    // FilePath builds on the global application folder, so setting it here fixes the expected text
    // of the path.
    Module1::AppFolder = "C:\\Games\\Tolvarin\\";
    EXPECT_EQ(topscores::FilePath(3), "C:\\Games\\Tolvarin\\scores\\scores3.dat");
}

TEST(TopScoreRecords, TextFieldsAreTenSingleBytes) {
    struct Case {
        const char* text;
        std::string want;
    };
    const Case cases[] = {
        {"Alexandrina12", "Alexandrin"},
        {"Anna", "Anna      "},
        {"", "          "},
        {"Zo\xC3\xAB", std::string("Zo\xEB") + "       "},  // e with diaeresis: one byte
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??        "},         // beyond one byte: "?"
        {"ab\xFF", "ab\xFF       "},                        // no UTF-8: the byte itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto field = topscores::Field(c.text);
        EXPECT_EQ(std::string(field.begin(), field.end()), c.want);
    }
    // A stored field reads back in the program's UTF-8, the text the window shows for the
    // player's name everywhere else.
    EXPECT_EQ(topscores::FieldText(topscores::Field("Zo\xC3\xAB")), "Zo\xC3\xAB       ");
    // A name longer than ten bytes is cut, and the two-byte letter counts as one byte, so the
    // tenth byte is 'l'.
    EXPECT_EQ(topscores::FieldText(topscores::Field("J\xC3\xBCrgen-Wolf")), "J\xC3\xBCrgen-Wol");
    // An empty entry's name reads back as "", not as ten blanks like an empty field.
    EXPECT_EQ(topscores::FieldText(topscores::EmptyEntry().Name), "");
}

TEST(TopScoreRecords, AnEntryIsLaidOutInTwentyFourBytes) {
    // Ten name bytes come first, then the score as four little-endian bytes at 10 to 13, then ten
    // date bytes. For -9999 (0xFFFFD8F1) this puts 0xF1 at byte 10 and 0xFF at byte 13.
    const auto bytes = topscores::RecordBytes(EntryOf("Ann", -9999));
    const std::vector<uint8_t> want = RecordOf({"Ann", -9999, kToday});
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), want);
    EXPECT_EQ(bytes[10], 0xF1);
    EXPECT_EQ(bytes[13], 0xFF);
    const auto empty = topscores::RecordBytes(topscores::EmptyEntry());
    EXPECT_EQ(std::vector<uint8_t>(empty.begin(), empty.end()), EmptyRecord());
}

TEST_F(TopScoreFileTest, AFirstGameMakesTheFolderAndTheWholeTable) {
    const Entered e = Enter("Ann", 250);
    EXPECT_EQ(e.rank, 1);
    EXPECT_EQ(e.file,
              " 1 |Ann       |   250|3/7/2026  |\n"
              "2-20 empty\n"
              "tail 01 00 00 00\n");
    EXPECT_EQ(folder.Read(kTable1), TableFileOf({{"Ann", 250, kToday}}));
    // 484 bytes is twenty records of 24 bytes plus a four-byte trailer; a first entry still writes
    // the whole table.
    EXPECT_EQ(folder.Read(kTable1).size(), 484u);
}

TEST_F(TopScoreFileTest, AnEqualScoreGoesBelowTheOlderOnesAndTheTwentiethDrops) {
    // Twenty places from 400 down by 10, so the lowest score is 210.
    std::vector<Entry> table = FullTable(400, 10);  // 400, 390, 380, ..., 210
    table[3].score = 380;                           // places 3 and 4 both 380
    folder.Write(kTable1, TableFileOf(table));
    const Entered e = Enter("New", 380);
    // Place 5 rather than 3, because a new score ranks below every entry that equals it.
    EXPECT_EQ(e.rank, 5);
    std::vector<Entry> want = table;
    want.insert(want.begin() + 4, {"New", 380, kToday});
    // Twenty places still fit after the insert only because the last entry is dropped.
    want.pop_back();
    EXPECT_EQ(e.file, FileText(TableFileOf(want)));
}

TEST_F(TopScoreFileTest, AScoreBelowAFullTableLeavesItAsItWas) {
    const std::vector<uint8_t> before = TableFileOf(FullTable(400, 10));
    folder.Write(kTable1, before);
    EXPECT_EQ(Enter("Low", 209).rank, -1);
    // The new score must beat the twentieth place, so 210 is refused just as 209 is, and the file
    // stays byte for byte the same.
    EXPECT_EQ(Enter("Tie", 210).rank, -1);  // equal to the 20th does not enter
    EXPECT_EQ(folder.Read(kTable1), before);
}

TEST_F(TopScoreFileTest, EmptyPlacesTakeAnyScore) {
    folder.Write(kTable1, TableFileOf({{"A", 300, "1/1/2026"},
                                       {"B", 200, "1/1/2026"},
                                       {"C", 100, "1/1/2026"},
                                       {"D", 50, "1/1/2026"},
                                       {"E", 10, "1/1/2026"}}));
    // The first empty place takes the entry even when the score is negative.
    const Entered e = Enter("Neg", -7);
    EXPECT_EQ(e.rank, 6);
    EXPECT_EQ(e.file,
              " 1 |A         |   300|1/1/2026  |\n"
              " 2 |B         |   200|1/1/2026  |\n"
              " 3 |C         |   100|1/1/2026  |\n"
              " 4 |D         |    50|1/1/2026  |\n"
              " 5 |E         |    10|1/1/2026  |\n"
              " 6 |Neg       |    -7|3/7/2026  |\n"
              "7-20 empty\n"
              "tail 01 00 00 00\n");
}

// A short file from elsewhere: the places after its last record become empty entries, so
// the trailer is record 21 and no gap of zeros lies before it.
TEST_F(TopScoreFileTest, AShortFileIsFilledUpToTwentyEntries) {
    folder.Write(
        kTable1,
        RecordsOf({{"A", 300, "1/1/2026"}, {"B", 200, "1/1/2026"}, {"C", 100, "1/1/2026"}}));
    const Entered e = Enter("Dee", 90);
    EXPECT_EQ(e.rank, 4);
    EXPECT_EQ(e.file,
              " 1 |A         |   300|1/1/2026  |\n"
              " 2 |B         |   200|1/1/2026  |\n"
              " 3 |C         |   100|1/1/2026  |\n"
              " 4 |Dee       |    90|3/7/2026  |\n"
              "5-20 empty\n"
              "tail 01 00 00 00\n");
}

// A file that no table can be (a text of 1760 bytes reached through a link, thirty records,
// a table and a byte, gigabytes) is set aside whole and never written over, by the window
// and by the end of a game alike; a new table takes its place.
TEST_F(TopScoreFileTest, AFileThatCannotBeATableIsSetAsideAndNeverWrittenOver) {
    // The file sizes below are 1760 bytes of text, 720 bytes (thirty records), 485 bytes (a full
    // 484-byte table and one byte), and 8 GiB from resize_file.
    const std::string notes(1760, 'n');
    folder.Write("notes.txt", notes);
    const fs::path table = folder / kTable1;
    const std::function<void()> files[] = {
        [&] { fs::create_symlink("../notes.txt", table); },
        [&] { folder.Write(kTable1, std::vector<uint8_t>(720, 1)); },
        [&] { folder.Write(kTable1, std::vector<uint8_t>(485, 1)); },
        [&] { fs::resize_file(folder.Write(kTable1, notes), 8ull << 30); },
    };
    int file = 0;
    for (const auto& make : files) {
        SCOPED_TRACE(++file);
        fs::remove_all(folder / "scores");
        fs::create_directories(folder / "scores");
        make();
        // Kept so that the set-aside copy can be checked to have the same size.
        const uintmax_t size = fs::file_size(table);
        // Reading alone also sets the file aside, as ".damaged", and shows an empty table.
        const auto shown = topscores::ReadTable(topscores::FilePath(1));
        EXPECT_EQ(shown.setAside, table.string() + ".damaged");
        EXPECT_EQ(shown.places[0].Score, topscores::kEmptyScore);
        // Makes the bad file again; since ".damaged" now exists, the entry sets it aside under
        // ".damaged2".
        make();
        const auto entered = topscores::EnterScore(topscores::FilePath(1), EntryOf("Bob", 300));
        EXPECT_EQ(entered.setAside, table.string() + ".damaged2");
        EXPECT_EQ(fs::file_size(entered.setAside), size);
        EXPECT_EQ(folder.Read(kTable1), TableFileOf({{"Bob", 300, kToday}}));
    }
    // The symlinked case must move the link, never write through it to the notes it points at.
    EXPECT_EQ(folder.ReadText("notes.txt"), notes);
}

// Games that end together in four programs each keep every entry.
TEST_F(TopScoreFileTest, GamesEndingTogetherKeepEveryEntry) {
    int start[2];
    // The pipe is a starting gate: every child blocks on read until the parent closes both ends,
    // after which read returns 0 and lost starts at 0.
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> games;
    for (int32_t game = 0; game < 4; ++game) {
        games.push_back(::fork());
        if (games.back() != 0) continue;
        ::close(start[1]);
        char go;
        int lost = static_cast<int>(::read(start[0], &go, 1));  // 0 when all start at once
        for (int32_t k = 0; k < 5; ++k) {  // an error raised ends the game by abort
            // Games 0 to 3 enter scores 5*game+k, twenty different values from 0 to 19 in all, so
            // a table that starts empty must keep every one.
            const auto entry = EntryOf("G", 5 * game + k);
            // Each refused entry adds one to the child's exit code.
            lost += topscores::EnterScore(topscores::FilePath(1), entry).rank < 1;
        }
        ::_exit(lost);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t pid : games) {
        int status = -1;
        ::waitpid(pid, &status, 0);
        // A status of 0 means the child exited normally with code 0: it started with a read of 0
        // and entered all five scores.
        EXPECT_EQ(status, 0);
    }
    std::set<int32_t> kept;
    for (const ScoreRecord& r : topscores::ReadTable(topscores::FilePath(1)).places)
        kept.insert(r.Score);
    // Twenty different scores with 0 the smallest means no concurrent writer lost another's entry.
    EXPECT_EQ(kept.size(), 20u);
    EXPECT_EQ(*kept.begin(), 0);
}

// The written table carries the hidden attribute alone: one made read-only elsewhere can be
// written again afterwards.
TEST_F(TopScoreFileTest, TheWrittenTableKeepsNoReadOnlyAttribute) {
    folder.Write(kTable1, TableFileOf({{"Ann", 250, "1/1/2026"}}));
    const fs::path file = folder / kTable1;
    // Leaves the table without owner write permission before the entry.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(Enter("Bob", 300).rank, 1);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::owner_write);
}

TEST_F(TopScoreFileTest, AFailedWriteLeavesTheOldTableWhole) {
    const std::vector<uint8_t> before = TableFileOf({{"Ann", 250, "1/1/2026"}});
    folder.Write(kTable1, before);
    // Makes the replacement fail with ENOSPC first at the write step and then at the rename step;
    // the hook is cleared before the file is checked.
    for (vb::ReplaceStep step : {vb::ReplaceStep::Write, vb::ReplaceStep::Rename}) {
        vb::SetReplaceFailureHook([step](vb::ReplaceStep s) { return s == step ? ENOSPC : 0; });
        try {
            topscores::EnterScore(topscores::FilePath(1), EntryOf("Bob", 300));
            ADD_FAILURE() << "no error raised";
        } catch (const vb::RuntimeError& error) {
            // A full disk surfaces as the runtime's disk-full error number.
            EXPECT_EQ(error.Number(), vb::errDiskFull);
        }
        vb::SetReplaceFailureHook({});
        EXPECT_EQ(folder.Read(kTable1), before);
    }
}

TEST_F(TopScoreFileTest, TheWindowReadsTwentyPlacesTheMissingOnesEmpty) {
    // The file holds one bare record with no trailer, so the table is 24 bytes long.
    folder.Write(kTable1, RecordsOf({{"Ann", 250, "1/1/2026"}}));
    const auto table = topscores::ReadTable(topscores::FilePath(1)).places;
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(topscores::FieldText(table[0].Name), "Ann       ");
    EXPECT_EQ(table[0].Score, 250);
    // Places beyond the file read as empty entries with kEmptyScore and an empty name.
    EXPECT_EQ(table[1].Score, topscores::kEmptyScore);  // past the end of the file: empty
    EXPECT_EQ(topscores::FieldText(table[1].Name), "");
}

}  // namespace
