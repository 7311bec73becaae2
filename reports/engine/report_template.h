// The report template of a report output form: an ini file per form and company that reshapes
// the form's report. Its sections, in file order, size the report and its page header and
// footer, and adjust or create report tables, columns, groups and header or footer items; the
// objects it creates are bound to the report form through the hooks. The SQL lines of the
// report and of each table (every key containing "SQL" or "SQL_TABLE", in file order) go to
// the report form, which opens them as the queries and binds their values as parameters.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/text_search.h"

namespace qzv {

namespace plat {
class Component;
}
class O_Ini_File;
class O_Ini_Section;
class O_Report;
class O_Rep_Column;
class O_Rep_Custom_Item;
class O_Rep_Group;
class o_rep_table_abs;

enum T_Template_Section : int {
    tsMain,
    tsPageHeader,
    tsPageFooter,
    tsTable,
    tsGroup,
    tsHeaderItem,
    tsFooterItem,
    tsColumn,
    tsOther,  // an existing item of the section's name, else a table column
};

// What a section is: by its name, then its key "SEC_TYPE", then its key "ITEM_PARENT".
T_Template_Section Template_Section_Kind(const O_Ini_Section& section);

// The template's file: "INI/" + form + "_" + company + ".FRM" under the working folder, found
// ignoring case; empty when there is none.
std::string Report_Template_File(std::string_view work_folder, std::string_view form_name,
                                 std::string_view company_id);

// A date format keyword of a template; "DD_MM_YY" for anything else.
T_Date_Format Template_Date_Format(std::string_view keyword);

// The report form's side of a template.
struct O_Report_Template_Hooks {
    // The report's query text (MAIN's "SQL" lines) and a table's ("SQL_TABLE" lines).
    std::function<void(const Text_Lines& sql)> Report_SQL;
    std::function<void(o_rep_table_abs& table, const Text_Lines& sql)> Table_SQL;
    // A new header or footer item, table, column or group to bind to the form's events.
    std::function<void(O_Rep_Custom_Item& item)> Bind_Item;
    std::function<void(o_rep_table_abs& table)> Bind_Table;
    std::function<void(O_Rep_Column& column)> Bind_Column;
    std::function<void(O_Rep_Group& group)> Bind_Group;
};

// Applies the template to the form's report (made on the form, 1000 wide, when it has none).
void Apply_Report_Template(const O_Ini_File& file, plat::Component& form,
                           const O_Report_Template_Hooks& hooks);
// Reads the file and applies it; a missing file changes nothing.
void Load_Report_Template(std::string_view file_name, plat::Component& form,
                          const O_Report_Template_Hooks& hooks);

}  // namespace qzv
