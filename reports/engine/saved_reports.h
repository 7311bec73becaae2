// Saved reports: a numbered row of S_SAVED_REPORTS per report a company keeps, with its saved
// report file <session folder>"Rep/"<report id>".RPT" or its page pictures
// <session folder>"RepImg/"<report id>"_"<page>".PNG". The number is 1 + the company's highest,
// taken inside the session transaction and drawn again when another station stored it first;
// the file is written within the same transaction, so a failed write leaves no row.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// The message of a second save of one report form.
constexpr int Saved_Report_Saved_Before = -1238;
// The report's folder could not be made, or its writer failed with an exception.
constexpr int Saved_Report_Not_Written = -1010;

struct T_Saved_Report {
    std::string Module_Id;     // the report form's owner module
    std::string AName, LName;  // the report form's caption in both languages
    bool Pictures = false;     // page pictures ("IMG"), else a saved report file ("DATA")
};

// Writes the report: to the saved report file of the path, or, for pictures, the pages under
// the base name of the path. 0, or the error of the write.
using T_Saved_Report_Writer = std::function<int(const std::string& path)>;

// The number as stored: left-padded with '0' to five characters.
std::string Saved_Report_Number_Text(int number);
// The file of a saved report, or the base name of its pictures, for the session's folder and
// company.
std::string Saved_Report_Path(std::string_view session_id, int number, bool pictures);

// Stores the row under the next number of the session's company and writes the report through
// `write` in one session transaction. The number is empty unless all was saved; then it holds
// the five-character number. A failed write rolls the row back and removes what it wrote; a
// failed insert writes nothing. 0, or the error of the step that failed.
int Save_Saved_Report(std::string_view session_id, const T_Saved_Report& report,
                      const T_Saved_Report_Writer& write, std::string& number);

// The information after a save: the caption "S_SAVE_WITH_NO" of the language followed by the
// number, in Arabic closed by ")".
std::string Saved_Report_Message(T_Language language, std::string_view number);

}  // namespace qzv
