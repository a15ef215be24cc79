// The roll: what it offers, lights and shows, the holds between rolls, the announce window
// and reminder, the forced last announcement, the keys, and the hand-over of two players.

#include <array>
#include <string>
#include <vector>

#include "game/turn_fixture.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/random.h"

namespace {

using RollingTest = TurnTest;

// Each row number 0 to 12 is preceded by a space, which is the form Offered() uses to list a
// column that offers all 13 rows.
const char* const kAllRows = " 0 1 2 3 4 5 6 7 8 9 10 11 12";

// Reads the three round lamps, one character per roll of the turn: "*" when the lit picture shows
// and its background is hidden, "o" when it is the other way round. It gives "?" when both are
// shown or both are hidden, so a lamp in a mixed state fails any comparison.
std::string Lamps(frmTolvarin& f) {
    std::string text;
    for (int16_t k = 0; k < 3; ++k) {
        const bool lit = f.picRound(k).Visible();
        text += lit == !f.picRoundBG(k).Visible() ? (lit ? "*" : "o") : "?";
    }
    return text;
}

// After the first roll, Down offers only row 0 and Up only row 12, while Rand and Oblg offer every
// row. Oblg is offered because the announce window is open.
TEST_F(RollingTest, FirstRollOffersTheTurnsCellsAndShowsHints) {
    Roll("3 1 4 1 5 6");
    EXPECT_EQ(DiceText(), "3 1 4 1 5 6");
    EXPECT_EQ(form.rollNumber, 1);
    EXPECT_EQ(host.nowMs(), 540) << "nine frames of 60 ms";
    EXPECT_EQ(Lamps(form), "*oo");
    EXPECT_EQ(Offered(), std::string("Down 0 | Up 12 | Rand") + kAllRows + " | Oblg" + kAllRows);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "Place your score or roll the dice");
    // Four columns of 13 rows make 52 rounds; the one-column test below expects 13.
    EXPECT_EQ(form.StatusBar1.Panels(4).Text(), "Round 1 of 52");
    EXPECT_EQ(UndoRedo(), "undo off, redo off");
    EXPECT_TRUE(Module1::GameStarted);
    EXPECT_TRUE(form.hintAvailable);
    EXPECT_FALSE(form.newGameNotRolled);
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll");
    EXPECT_EQ(form.picDice(1).Picture().name(), "face 1");
    // The held picture of die 5 is already set to its face at the roll, although no die is held
    // yet.
    EXPECT_EQ(form.PicDiceOff(5).Picture().name(), "held 6");
    for (int16_t i = 0; i <= 5; ++i) EXPECT_TRUE(form.picDice(i).Enabled()) << i;
    // The hint column scores the six dice 3 1 4 1 5 6. Ones gives 2 and Twos stays empty because
    // no 2 was rolled. Max takes the best five dice, 6+5+4+3+1 = 19, and Min the lowest five,
    // 1+1+3+4+5 = 14.
    EXPECT_EQ(SheetText(form),
              "                 Down    Up  Rand  Oblg  Hint\n"
              "Ones                .     .     .     .     2\n"
              "Twos                .     .     .     .     .\n"
              "Threes              .     .     .     .     3\n"
              "Fours               .     .     .     .     4\n"
              "Fives               .     .     .     .     5\n"
              "Sixes               .     .     .     .     6\n"
              "Max                 .     .     .     .    19\n"
              "Min                 .     .     .     .    14\n"
              "3 of a Kind         .     .     .     .     .\n"
              "Full House          .     .     .     .     .\n"
              "Straight            .     .     .     .     .\n"
              "4 of a Kind         .     .     .     .     .\n"
              "Tolvarin            .     .     .     .     .\n"
              "Sub Total           .     .     .     .\n"
              "(Max-Min)xOnes      .     .     .     .\n"
              "Column Total        .     .     .     .\n"
              "Grand Total         0\n");
}

// The press only swaps the picture; rollNumber stays 0 until the release, which draws the scripted
// faces.
TEST_F(RollingTest, PressShowsThePressedLookAndTheReleaseRolls) {
    ScriptRoll("1 2 3 4 5 6");
    host.mouseDown(form.picRollDices, vb::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll pressed");
    EXPECT_EQ(form.rollNumber, 0);
    host.mouseUp(form.picRollDices, vb::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll");
    EXPECT_EQ(DiceText(), "1 2 3 4 5 6");
}

// The faces of the second roll fill only the four free dice, positions 1 to 4, in order; "h" marks
// a held die. Two rolls give 1080 ms, which is 2 x 540, so a roll of four dice takes as long as a
// roll of six.
TEST_F(RollingTest, HeldDiceKeepTheirFacesAndDrawNothing) {
    Roll("1 2 3 4 5 6");
    host.click(form.picDice(0));
    host.click(form.picDice(5));
    Roll("6 5 4 3");
    EXPECT_EQ(DiceText(), "1h 6 5 4 3 6h");
    EXPECT_EQ(form.PicDiceOff(5).Picture().name(), "held 6");
    EXPECT_EQ(host.nowMs(), 1080);
}

TEST_F(RollingTest, HoldingAndReleasingFollowTheSnapshotAndTheRollArea) {
    host.click(form.picDice(2));
    // Before any roll, a click on a die neither holds it nor changes a face.
    EXPECT_EQ(DiceText(), "0 0 0 0 0 0") << "the dice ignore clicks before the first roll";
    Roll("1 2 3 4 5 6");
    Module1::SoundsOn = true;
    // Drains the sounds recorded so far, so that only the hold and release sounds are compared
    // below.
    Sounds();
    host.click(form.picDice(2));
    EXPECT_EQ(DiceText(), "1 2 3h 4 5 6");
    // Holding a die clears its entry in savedDiceToRoll, and releasing it sets the entry again, so
    // the snapshot follows each hold.
    EXPECT_FALSE(form.savedDiceToRoll[2]);
    EXPECT_FALSE(form.picDice(2).Visible());
    EXPECT_TRUE(form.PicDiceOff(2).Visible());
    host.click(form.PicDiceOff(2));
    EXPECT_EQ(DiceText(), "1 2 3 4 5 6");
    EXPECT_TRUE(form.savedDiceToRoll[2]);
    EXPECT_TRUE(form.picDice(2).Visible());
    EXPECT_FALSE(form.PicDiceOff(2).Visible());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"holdDice", "UnHoldDice"}));

    // Die 2 was released above, so these six clicks hold all six dice and leave nothing to roll.
    for (int16_t i = 0; i <= 5; ++i) host.click(form.picDice(i));
    EXPECT_FALSE(form.picRollDices.Enabled()) << "every die held";
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll off");
    host.click(form.picRollDices);
    EXPECT_EQ(form.rollNumber, 1) << "a disabled roll area rolls nothing";
    host.click(form.PicDiceOff(4));
    EXPECT_TRUE(form.picRollDices.Enabled());
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll");
}

// The sound depends on how many dice are free: 6 to 4 give rollAll, 3 or 2 give rollSome, and 1
// gives rollOne. For example, holding 3 dice leaves 3 free, which gives rollSome.
TEST_F(RollingTest, RollSoundFollowsTheFreeDice) {
    struct Case {
        int16_t held;
        const char* faces;
        const char* sound;
    };
    const Case cases[] = {{1, "2 3 4 5 6", "rollAll"},
                          {2, "3 4 5 6", "rollAll"},
                          {3, "4 5 6", "rollSome"},
                          {4, "5 6", "rollSome"},
                          {5, "6", "rollOne"}};
    Module1::SoundsOn = true;
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"rollAll"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        for (int16_t i = 0; i < c.held; ++i) host.click(form.picDice(i));
        // Drains the holdDice sounds of the clicks, so only the roll's own sound is compared.
        Sounds();
        Roll(c.faces);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.sound});
        // Releases the held dice so that every case starts with all six free.
        for (int16_t i = 0; i < c.held; ++i) host.click(form.PicDiceOff(i));
        form.rollNumber = 1;  // stay within the turn's three rolls
    }
}

TEST_F(RollingTest, AnnounceWindowIsOpenOnlyBetweenTheFirstAndSecondRoll) {
    HideAllCellButtons();  // as a placement leaves them
    // A caption already in Oblg's Fours cell (row 3) takes that row out of Oblg's offer.
    form.lblOblg(3).setCaption("12");
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(Offered(), std::string("Down 0 | Up 12 | Rand") + kAllRows +
                             " | Oblg 0 1 2 4 5 6 7 8 9 10 11 12");
    // The second roll closes the announce window: Oblg offers nothing, and the other three columns
    // keep their offer.
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(Offered(), std::string("Down 0 | Up 12 | Rand") + kAllRows + " | Oblg -");
    EXPECT_EQ(Lamps(form), "**o");
}

TEST_F(RollingTest, ThirdRollLeavesOnlyThePlacement) {
    Roll("1 2 3 4 5 6");
    Roll("1 2 3 4 5 6");
    // Die 1 (face 2) is held, so the third roll's five faces fill positions 0 and 2 to 5.
    host.click(form.picDice(1));
    Roll("6 6 6 6 6");
    EXPECT_EQ(form.rollNumber, 3);
    EXPECT_EQ(Lamps(form), "***");
    EXPECT_FALSE(form.picRollDices.Enabled());
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll off");
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "Place your score");
    EXPECT_EQ(DiceText(), "6 2 6 6 6 6") << "every hold flag is set free again";
    // The flags are cleared, but the held die keeps its picture, now disabled, so it cannot be
    // released before the placement.
    EXPECT_TRUE(form.PicDiceOff(1).Visible()) << "the held picture stays until the placement";
    EXPECT_FALSE(form.PicDiceOff(1).Enabled());
    for (int16_t i : {int16_t{0}, int16_t{2}, int16_t{3}, int16_t{4}, int16_t{5}})
        EXPECT_FALSE(form.picDice(i).Enabled()) << i;
    host.keyPress(form, 13);
    EXPECT_EQ(form.rollNumber, 3) << "Enter does nothing while the roll area is off";
}

// The announced Straight holds the first five dice. The third roll fills the row without a click
// once a 200 ms pause has passed: three rolls of 540 ms plus 200 gives 1820 ms on the clock.
TEST_F(RollingTest, TheAnnouncedRowTakesTheThirdRollAfterAPause) {
    Roll("1 2 3 4 5 5");
    host.click(form.cmdOblg(rowStraight));
    for (int16_t i = 0; i <= 4; ++i) host.click(form.picDice(i));
    Roll("5");
    Roll("6");
    EXPECT_EQ(host.nowMs(), 3 * 540 + 200);
    EXPECT_EQ(form.lblOblg(rowStraight).Caption(), "60");
    EXPECT_EQ(form.rollNumber, 0);
    // rollNumber is back to 0 for the next turn, and lastTurnRolls keeps the count of the turn
    // just placed.
    EXPECT_EQ(form.lastTurnRolls, 3);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "Roll the dice") << "the placement's text";
    EXPECT_EQ(UndoRedo(), "undo off, redo off");
    EXPECT_EQ(Offered(), "Down - | Up - | Rand - | Oblg -");
    // The placement has started the score counter's timer.
    EXPECT_TRUE(form.tmrCounter.Enabled());
    // The holds of before the third roll are what undo would give back.
    EXPECT_EQ(form.savedDiceToRoll, (std::array<bool, 6>{false, false, false, false, false, true}));
}

// Rolling five fours plays the Tolvarin sound after the roll sound, but writes nothing in the
// sheet.
TEST_F(RollingTest, FiveOfAKindSoundsWhileTheRowCanTakeIt) {
    Module1::SoundsOn = true;
    Roll("4 4 4 2 4 4");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"rollAll", "Tolvarin"}));
    EXPECT_EQ(DiceText(), "4 4 4 2 4 4") << "the dice keep the order they were rolled in";
    EXPECT_EQ(form.lblRand(rowTolvarin).Caption(), "");
    EXPECT_EQ(form.lblRandTot.Caption(), "");

    host.click(form.cmdOblg(3));  // only Fours can be chosen now
    Sounds();
    // Once Fours is announced, the Tolvarin row cannot take the roll, so even six fours give only
    // the roll sound.
    Roll("4 4 4 4 4 4");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"rollAll"});
}

// When Tolvarin itself is announced, five of a kind sounds, and the Oblg cell and total stay empty
// until the placement.
TEST_F(RollingTest, AnnouncedFiveOfAKindSoundsButStaysOpenUntilPlaced) {
    Module1::SoundsOn = true;
    Roll("1 2 3 4 5 6");
    host.click(form.cmdOblg(rowTolvarin));
    Sounds();
    Roll("5 5 5 5 5 1");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"rollAll", "Tolvarin"}));
    EXPECT_EQ(form.lblOblg(rowTolvarin).Caption(), "");
    EXPECT_EQ(form.lblOblgTot.Caption(), "");
}

TEST_F(RollingTest, WithSoundsOffTheFiveOfAKindValueIsNotComputed) {
    form.hintsAlways = false;
    // 7 is set so that any write to lastScore would show. With sounds off and hints not always
    // shown, the roll leaves it alone.
    form.lastScore = 7;
    Roll("4 4 4 4 4 4");
    EXPECT_EQ(form.lastScore, 7);
}

TEST_F(RollingTest, SpaceMinimisesAndEnterRolls) {
    // 32 is Space and 13 is Enter.
    host.keyPress(form, 32);
    EXPECT_EQ(form.WindowState(), vb::vbMinimized);
    form.counterShown = true;
    ScriptRoll("2 2 2 2 2 2");
    host.keyPress(form, 13);
    EXPECT_EQ(DiceText(), "2 2 2 2 2 2");
    EXPECT_FALSE(form.counterShown);
    // 'r' is not a roll key: rollNumber stays 1.
    host.keyPress(form, 'r');
    EXPECT_EQ(form.rollNumber, 1);
}

// The prompt timer writes nothing at its first tick and shows the prompt at its second. After 300
// ms no tick has come; at 625 ms, which is 2 x 312.5, the text appears, the timer turns itself off
// and its tick count is reset to 0.
TEST_F(RollingTest, PromptShowsOnTheSecondTickAfterNewGame) {
    form.StatusBar1.Panels(2).setText("");
    form.tmrRollDice.setEnabled(true);
    host.advance(300);
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "");
    EXPECT_TRUE(form.tmrRollDice.Enabled());
    host.advance(325);  // two ticks of 312.5 ms, 20 system ticks each
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "Roll the dice");
    EXPECT_FALSE(form.tmrRollDice.Enabled());
    EXPECT_EQ(form.rollPromptTicks, 0);
}

// With one column the round count is out of 13, and newGameNotRolled stays set after the roll,
// unlike on the four-column board.
TEST_F(RollingTest, OneColumnCountsRoundsOfThirteenAndEnablesRandAtEveryRoll) {
    Module1::NumColumns = 1;
    Reload();
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(form.StatusBar1.Panels(4).Text(), "Round 1 of 13");
    EXPECT_TRUE(form.newGameNotRolled);
    // The Rand Fives button is switched off by hand to show that the next roll switches it back
    // on.
    form.cmdRand(4).setEnabled(false);
    Roll("1 2 3 4 5 6");
    EXPECT_TRUE(form.cmdRand(4).Enabled());
}

// Turns announced into Oblg near the end of a four-column board: the reminder comes when
// every turn left must go to Oblg and at least two are left.
struct ReminderCase {
    // The index of the current round on the 52-round board.
    int32_t roundIndex;
    // How many Oblg rows are left empty; the rows before them are filled.
    int32_t emptyOblg;
    // Whether asking for the second roll should bring up the reminder instead of rolling.
    bool reminds;
};

class ReminderTest : public TurnTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(ReminderTest, SecondRollRequestRemindsWhenOblgMustTakeTheRest) {
    const ReminderCase& c = GetParam();
    form.roundIndex = c.roundIndex;
    // Fills rows 0 up to kSheetRows minus emptyOblg, so the last emptyOblg rows of Oblg stay open.
    for (int16_t row = 0; row < kSheetRows - c.emptyOblg; ++row) form.lblOblg(row).setCaption("5");
    Roll("1 2 3 4 5 6");
    // Holds die 0 so that the next request is a second roll of partly held dice.
    host.click(form.picDice(0));
    if (!c.reminds) {
        Roll("6 6 6 6 6");
        EXPECT_EQ(form.rollNumber, 2);
        EXPECT_TRUE(host.messageBoxes().empty());
        return;
    }
    // The answer is queued before the click so the modal box returns OK at once.
    host.answerMsgBox(vb::vbOK);
    host.click(form.picRollDices);
    ASSERT_EQ(host.messageBoxes().size(), 1u);
    const headless::MessageBoxShown& box = host.messageBoxes()[0];
    EXPECT_EQ(box.prompt, "You must announce now!");
    EXPECT_EQ(box.title, "Reminder");
    // 48 is vbExclamation with the OK button alone.
    EXPECT_EQ(box.buttons, 48);
    EXPECT_EQ(form.rollNumber, 1) << "nothing is rolled";
    EXPECT_EQ(DiceText(), "1h 2 3 4 5 6");
    // The roll area stays off until a row is announced, and the status text is not changed.
    EXPECT_FALSE(form.mayRoll);
    EXPECT_FALSE(form.picRollDices.Enabled());
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll off");
    EXPECT_EQ(form.StatusBar1.Panels(2).Text(), "Place your score or roll the dice");
}

// Every case fits turns left = 52 minus roundIndex. For example, round 45 leaves 7 turns against 7
// empty rows, so it reminds, while 6 empty rows (45) or 8 turns (44) do not. The remaining cases,
// 13 of 13 at 39 and 2 of 2 at 50, remind, and 14 turns (38) does not.
INSTANTIATE_TEST_SUITE_P(LastTurns, ReminderTest,
                         ::testing::Values(ReminderCase{45, 7, true}, ReminderCase{39, 13, true},
                                           ReminderCase{50, 2, true}, ReminderCase{38, 13, false},
                                           ReminderCase{45, 6, false}, ReminderCase{44, 7, false}));

// Round 45 with Oblg rows 0 to 5 filled leaves 7 empty rows for 7 turns, so the reminder applies.
TEST_F(RollingTest, ReleasingADieAfterTheReminderOnlyRemindsAgainUntilAnnounced) {
    form.roundIndex = 45;
    for (int16_t row = 0; row < 6; ++row) form.lblOblg(row).setCaption("5");
    Roll("1 2 3 4 5 6");
    host.click(form.picDice(0));
    host.answerMsgBox(vb::vbOK);
    host.click(form.picRollDices);
    // Releasing the held die turns the roll area back on, but the next roll request only brings a
    // second reminder.
    host.click(form.PicDiceOff(0));
    EXPECT_TRUE(form.picRollDices.Enabled());
    host.answerMsgBox(vb::vbOK);
    host.click(form.picRollDices);
    EXPECT_EQ(host.messageBoxes().size(), 2u);
    EXPECT_EQ(form.rollNumber, 1);

    // Announcing the open Oblg row 9 lifts the block, and the roll then goes ahead with no third
    // box.
    host.click(form.cmdOblg(9));
    EXPECT_TRUE(form.mayRoll);
    EXPECT_TRUE(form.picRollDices.Enabled());
    EXPECT_EQ(form.picRollDices.Picture().name(), "roll");
    Roll("2 2 3 3 3 1");
    EXPECT_EQ(form.rollNumber, 2);
    EXPECT_EQ(host.messageBoxes().size(), 2u);
}

TEST_F(RollingTest, LastTurnAnnouncesTheLastOblgCellBeforeItIsRolled) {
    // Only Oblg Fives is left open on the sheet, so the first roll announces it before the dice
    // roll; the announce sound comes before rollAll.
    PresetLastOpenCell(colOblg, 4, "5");  // Fives
    Module1::SoundsOn = true;
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"announce", "rollAll"}));
    EXPECT_EQ(form.rollNumber, 1);
    EXPECT_TRUE(form.announcedThisTurn);
    EXPECT_EQ(form.selectedRow, 4);
    EXPECT_EQ(Offered(), "Down - | Up - | Rand - | Oblg 4");
    EXPECT_EQ(Lamps(form), "*oo");
    // The automatic announcement leaves nothing to undo.
    EXPECT_EQ(UndoRedo(), "undo off, redo off");
    Roll("1 2 3 4 5 6");
    EXPECT_EQ(Offered(), "Down - | Up - | Rand - | Oblg 4") << "the announcement holds";
}

// Two players: the roll after a placement hands the board over.
class TwoPlayerRollingTest : public TurnTest {
protected:
    // Sets two players and lays the form out again before each test.
    TwoPlayerRollingTest() {
        Module1::NumPlayers = 2;
        Reload();
    }
};

TEST_F(TwoPlayerRollingTest, RollAfterAPlacementHandsTheBoardOver) {
    // Placing 3 3 in Rand Threes writes 6, shown against the second player's 0.
    Roll("1 2 3 3 5 6");
    EXPECT_EQ(form.StatusBar1.Panels(4).Text(), "") << "two players have no round count";
    host.click(form.cmdRand(2));
    EXPECT_TRUE(form.cmdNextPlayer.Visible());
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "6 : 0");

    // This roll hands over: the second player sees an empty board with a grand total of 0, and the
    // first player's 6 is kept in otherPlayerTotal.
    Roll("2 2 2 5 5 5");
    EXPECT_EQ(form.Caption(), "Tolvarin - Player 2");
    EXPECT_EQ(form.StatusBar1.Panels(1).Text(), "Player 2");
    EXPECT_FALSE(form.cmdNextPlayer.Visible());
    EXPECT_EQ(form.lblRand(2).Caption(), "") << "the second player's board is empty";
    EXPECT_EQ(form.grandTotal, 0);
    EXPECT_EQ(form.otherPlayerTotal, 6);
    host.click(form.cmdRand(rowFullHouse));
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "6 : 39");

    ScriptRoll("1 1 1 1 1 1");
    // The hand-over button brings back the first player's board with its Threes 6, and no Full
    // House cell.
    host.click(form.cmdNextPlayer);
    EXPECT_EQ(form.Caption(), "Tolvarin - Player 1");
    EXPECT_EQ(form.StatusBar1.Panels(1).Text(), "Player 1");
    EXPECT_EQ(form.lblRand(2).Caption(), "6");
    EXPECT_EQ(form.lblRand(rowFullHouse).Caption(), "");
    EXPECT_EQ(form.grandTotal, 6);
}

TEST_F(TwoPlayerRollingTest, EnterWaitsForThePlacementsCountBeforeHandingOver) {
    Roll("1 2 3 3 5 6");
    host.click(form.cmdRand(2));
    ScriptRoll("2 2 2 2 2 2");
    // The first Enter comes before the counter has started, so it neither rolls nor hands over.
    host.keyPress(form, 13);
    EXPECT_TRUE(form.cmdNextPlayer.Visible()) << "the counter has not started";
    host.advance(10);
    EXPECT_TRUE(form.counterShown);
    // Once the counter has shown, Enter hands the board over and rolls the scripted faces.
    host.keyPress(form, 13);
    EXPECT_EQ(form.Caption(), "Tolvarin - Player 2");
    EXPECT_EQ(DiceText(), "2 2 2 2 2 2");
    EXPECT_FALSE(form.counterShown);
}

// Both players have the same name, so the boards are told apart by which one is shown, not by the
// name.
TEST_F(TwoPlayerRollingTest, SameNamesStillTellTheBoardsApart) {
    Module1::Player1Name = "Ann";
    Module1::Player2Name = "Ann";
    Reload();
    Roll("1 2 3 3 5 6");
    host.click(form.cmdRand(2));
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "6 : 0") << "the first player's board";
    Roll("2 2 2 5 5 5");
    EXPECT_TRUE(form.SecondBoardShown());
    host.click(form.cmdRand(rowFullHouse));
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "6 : 39");
    // Handing back to the first player and placing 5 5 in Rand Fives gives 6 + 10 = 16.
    Roll("5 5 1 1 1 1");
    EXPECT_FALSE(form.SecondBoardShown());
    EXPECT_EQ(form.lblRand(2).Caption(), "6");
    host.click(form.cmdRand(4));
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "16 : 39");
}

// The options dialog lays the window out again, naming the first player while the second is
// at the board; the boards still go to the right players.
TEST_F(TwoPlayerRollingTest, RelayoutMidGameDoesNotConfuseTheHandOver) {
    Roll("1 2 3 3 5 6");
    host.click(form.cmdRand(2));
    Roll("2 2 2 5 5 5");
    // Lays the form out again while the second player is at the board.
    Reload();
    EXPECT_EQ(form.Caption(), "Tolvarin - Player 1") << "as the layout writes it";
    host.click(form.cmdRand(rowFullHouse));
    // The Full House placement still counts for the second player.
    EXPECT_EQ(form.StatusBar1.Panels(3).Text(), "6 : 39");
    Roll("1 1 1 1 1 1");
    EXPECT_FALSE(form.SecondBoardShown());
    EXPECT_EQ(form.Caption(), "Tolvarin - Player 1");
    EXPECT_EQ(form.StatusBar1.Panels(1).Text(), "Player 1");
    EXPECT_EQ(form.lblRand(2).Caption(), "6");
    EXPECT_EQ(form.grandTotal, 6);
}

}  // namespace
