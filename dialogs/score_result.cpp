/*
 * Builds the top-scores window's result line from a rank, a score and the shared unusable-table
 * path, and tells the player where a file that was no table was moved.
 */
#include "dialogs/score_result.h"

#include "dialogs/top_score_file.h"
#include "platform/files/paths.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/conversions.h"

namespace scoreresult {

// A function-local static, so every caller reads and writes one shared path.
std::string& UnusableTable() {
    static std::string path;
    return path;
}

std::string ScoreResultLine(int32_t rank, int32_t score) {
    const std::string yours = "  Your score of  " + vb::CStr(score);
    // A set path wins over any rank: the rank is then ignored.
    if (!UnusableTable().empty())
        return yours + " points could not be entered: the top scores table\r\n   " +
               UnusableTable() + " could not be used.";
    // Rank -1, 0 or 21 all read as not making the table.
    if (rank < 1 || rank > topscores::kTableEntries)
        return yours + " points was not good enough to get on the  \r\n   top scores table.";
    return yours + " points was good enough to get on the \r\n   top scores table at position #" +
           vb::CStr(rank) + ".";
}

void ReportSetAside(const std::string& path, const std::string& aside) {
    vb::MsgBox("The top-score file " + vb::NativePath(path) +
                   " was not a table of top scores. It is kept as " + aside +
                   ", and the table starts anew.",
               vb::vbExclamation, "Open scores");
}

}  // namespace scoreresult
