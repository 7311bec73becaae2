// Saved reports: the numbered row, the report's files and the message of a save.
#include "reports/engine/saved_reports.h"

#include <exception>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/dir_files.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/captions.h"
#include "data/file_helpers.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "dictionary/auto_numbers.h"

namespace qzv {

namespace {

constexpr std::string_view Saved_Reports_Table = "S_SAVED_REPORTS";

// The company's highest stored number; 0 when it has none. 0, or the error of the read.
int Last_Saved_Report_Number(std::string_view session_id, int& last) {
    last = 0;
    O_Flds keys, found;
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    const int r =
        Get_Last_Rec(session_id, Saved_Reports_Table, "REPORT_ID", "", "REPORT_ID", found, &keys);
    if (r == -1225) return 0;
    if (r != 0) return r;
    last = Str_To_Int(Trim_Text(found.AsText("REPORT_ID")));
    return 0;
}

// Whether the name is one of the page pictures of the base's file name: <name>_<digits>.PNG.
bool Is_Page_Picture_Of(std::string_view file_name, std::string_view base_name) {
    if (file_name.size() <= base_name.size() + 1 ||
        file_name.substr(0, base_name.size()) != base_name)
        return false;
    std::string_view rest = file_name.substr(base_name.size());
    if (rest.front() != '_') return false;
    rest.remove_prefix(1);
    const std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos || Upper_Text(rest.substr(dot)) != ".PNG")
        return false;
    for (char c : rest.substr(0, dot))
        if (c < '0' || c > '9') return false;
    return true;
}

// Removes what a write to the path may have left: the file, or the page pictures of the base.
void Remove_Saved_Report_Files(const std::string& path, bool pictures) {
    if (!pictures) {
        Delete_Disk_File(path);
        return;
    }
    const std::string base_name = path.substr(path.find_last_of('/') + 1);
    for (const std::string& file : Get_Dir_Files(path, base_name + "_*"))
        if (Is_Page_Picture_Of(file.substr(file.find_last_of('/') + 1), base_name))
            Delete_Disk_File(file);
}

}  // namespace

std::string Saved_Report_Number_Text(int number) {
    return Pad_Left(std::to_string(number), "0", 5);
}

std::string Saved_Report_Path(std::string_view session_id, int number, bool pictures) {
    const std::string folder = Add_Back_Slash(Get_Session_Path(session_id));
    const std::string company = Get_Session_Comp_Id(session_id);
    return pictures ? Report_Image_Path(folder, company, number)
                    : Report_File_Path(folder, company, number);
}

int Save_Saved_Report(std::string_view session_id, const T_Saved_Report& report,
                      const T_Saved_Report_Writer& write, std::string& number) {
    number.clear();
    int drawn_number = 0;
    std::string written_path;
    const int result = Write_In_Session_Transaction(session_id, [&] {
        O_Flds row;
        const int stored = Write_With_Drawn_Number(
            session_id, -1113,
            [&](Number_Draw& drawn) {
                int last = 0;
                if (const int r = Last_Saved_Report_Number(session_id, last); r != 0) return r;
                drawn_number = last + 1;
                drawn = Number_Draw::drawn;
                return 0;
            },
            [&] {
                row.clear_data();
                row.Add_Text_Fld("REPORT_ID", Saved_Report_Number_Text(drawn_number));
                row.Add_Text_Fld("REP_ANAME", report.AName);
                row.Add_Text_Fld("REP_LNAME", report.LName);
                row.Add_Date_Fld("REP_DATE", Today_Greg_Text());
                row.Add_Date_Fld("REP_TIME", Now_Time_Text());
                row.Add_Text_Fld("REP_FILE", report.Pictures ? "IMG" : "DATA");
                return Insert_Std_Rec(session_id, report.Module_Id, Saved_Reports_Table, row);
            },
            [&] { drawn_number = 0; });
        if (stored != 0) return stored;
        // Whatever stands under the new number was left by a write that never got its row.
        const std::string path = Saved_Report_Path(session_id, drawn_number, report.Pictures);
        if (Force_File_Dir(path) != Logic_True) return Saved_Report_Not_Written;
        Remove_Saved_Report_Files(path, report.Pictures);
        written_path = path;
        int r = 0;
        try {
            if (write) r = write(path);
        } catch (const std::exception&) {
            // The transaction must still end: a file error is a failed write like any other.
            r = Saved_Report_Not_Written;
        }
        if (r != 0) Remove_Saved_Report_Files(path, report.Pictures);
        return r;
    });
    if (result != 0) {
        // The row was rolled back (also by a failed commit): its files go with it.
        if (!written_path.empty()) Remove_Saved_Report_Files(written_path, report.Pictures);
        return result;
    }
    number = Saved_Report_Number_Text(drawn_number);
    return 0;
}

std::string Saved_Report_Message(T_Language language, std::string_view number) {
    if (language == LATIN)
        return Get_Caption_Text(LATIN, "S_SAVE_WITH_NO", "Report Saved With ID :") +
               std::string(number);
    return Get_Caption_Text(ARABIC, "S_SAVE_WITH_NO", "تم حفظ التقرير برقم :") +
           std::string(number) + ")";
}

}  // namespace qzv
