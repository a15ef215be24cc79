#pragma once
// What the end of a board tells the top-scores window about its entry into the table, and
// what both tell the player about a file that was no table.

#include <cstdint>
#include <string>

namespace scoreresult {

// The table the last entry could not be entered into, as the system spells its path; ""
// when it was entered. The end of a board sets it before the top-scores window opens.
std::string& UnusableTable();

// The result line of the top-scores window for an entry of @p score that took place
// @p rank (1 to 20, or -1): it made the table, it did not, or the table could not be used.
std::string ScoreResultLine(int32_t rank, int32_t score);

// Tells the player that the file at the table's @p path was no table and went to @p aside.
void ReportSetAside(const std::string& path, const std::string& aside);

}  // namespace scoreresult
