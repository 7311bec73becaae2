/*
 * Builds the query and column list of a printed list from a form's fields, or takes both from a
 * stored report file, and also makes the key filter and the file's path. Build has to run before
 * SQL: it walks the fields in order, joins the tables they need and collects select items, join
 * lines and conditions, which SQL then puts together. The main table has the letter A and joined
 * tables get B onwards. Oracle joins are written as (+) conditions in the Where part, the others
 * as nested left outer joins.
 */
#include "reports/engine/prn_list_sql.h"

#include <algorithm>

#include "core/dir_files.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/ini_files.h"

namespace qzv {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<O_Prn_List_Audit_Column>& Prn_List_Audit_Columns() {
    static const std::vector<O_Prn_List_Audit_Column> columns = {
        {"SYS_ADD_USER", "مستخدم الإضافة", 101, IS_TEXT, "USER_ID", "Add user"},
        {"SYS_LAST_USER", "مستخدم آخر تعديل", 103, IS_TEXT, "LAST_USER", "Last user"},
        {"SYS_ADD_DATE", "تاريخ الإضافة", 104, IS_DATE, "ADD_DATE", "Add Date"},
        {"SYS_LAST_DATE", "تاريخ آخر إضافة", 105, IS_DATE, "LAST_DATE", "Last Date"},
        {"SYS_ADD_TIME", "وقت الإضافة", 106, IS_TEXT, "ADD_TIME", "Add Time"},
    };
    return columns;
}

O_Prn_List_SQL::O_Prn_List_SQL(std::string_view master_table, bool oracle, bool first_language,
                               std::string_view code_fld, std::string_view order_ctrl)
    : F_Master(master_table),
      F_Oracle(oracle),
      F_First_Language(first_language),
      F_Code_Fld(code_fld),
      F_Order_Ctrl(order_ctrl) {}

// An empty answer means the table is not joined yet; both join methods rely on this to join a
// table once and reuse its letter.
std::string O_Prn_List_SQL::joined_letter(const std::string& table) const {
    for (const Joined_Table& joined : F_Joined)
        if (Same_Text(joined.Table, table)) return joined.Letter;
    return {};
}

// The letter follows from the number of joins so far: B for the first, C for the second, up to Z
// for the 25th. It must be taken before the new join is appended to F_Joined.
std::string O_Prn_List_SQL::next_letter() const {
    return std::string(1, static_cast<char>('B' + F_Joined.size()));
}

// Joins a field's master table to the table lettered start. With one fixed key X = 1, last key K
// and link F, the first join from A reads "On (B.X = '1' AND A.F = B.K) )" outside Oracle. Table
// and column names go into the text as they are; key values pass through Sql_Text_Literal.
std::string O_Prn_List_SQL::join_table(const O_Prn_List_Field& field, const std::string& start) {
    if (std::string letter = joined_letter(field.Master_Table); !letter.empty()) return letter;
    const std::string letter = next_letter();
    std::string keys;
    for (const auto& [fld, value] : field.Master_Keys)
        keys += letter + "." + fld + " = " + Sql_Text_Literal(value) + " AND ";
    // Without a link field of its own, the field's Arabic column holds the key into the master
    // table.
    const std::string link = field.Link_Fld.empty() ? field.Fld_Name_Arab : field.Link_Fld;
    std::string line = field.Master_Table + " " + letter;
    // Oracle's join line names only the table and its letter, and the condition goes to the Where
    // part. In the other form the second closing bracket matches one that SQL opens before the
    // main table.
    if (F_Oracle)
        F_Extra_Where.add("And " + keys + " ( " + start + "." + link + " =" + letter + "." +
                          field.Master_Last_Key + "(+) ) ");
    else
        line += " On (" + keys + start + "." + link + " = " + letter + "." + field.Master_Last_Key +
                ") )";
    F_Joined.push_back({field.Master_Table, letter, line});
    return letter;
}

// A grid's rows belong to the form's record by the form's key fields. Every key pair is an
// outer-join term on Oracle, so records without rows stay in the list as they do on the others.
std::string O_Prn_List_SQL::join_grid(const O_Prn_List_Field& grid) {
    // A grid needs at least one key, since an empty join condition is not valid SQL.
    if (std::string letter = joined_letter(grid.Master_Table); !letter.empty()) return letter;
    const std::string letter = next_letter();
    std::string condition;
    for (const std::string& key : grid.Grid_Keys) {
        // On Oracle the (+) of a pair is written when the next pair starts, and the last pair gets
        // its own after the loop: "A.K1=B.K1(+) and A.K2=B.K2(+)".
        if (!condition.empty()) condition += F_Oracle ? "(+) and " : " and ";
        condition += "A." + key + "=" + letter + "." + key;
    }
    std::string line = grid.Master_Table + " " + letter;
    if (F_Oracle)
        F_Extra_Where.add("And  ( " + condition + "(+) ) ");
    else
        line += " On (" + condition + ") )";
    F_Joined.push_back({grid.Master_Table, letter, line});
    return letter;
}

// Finds the letter a field's columns are read from. It follows Master_Control back to the first
// field of the chain and joins on the way out, so each table is joined after the one it links to.
// Only a field naming itself is stopped here; the links must not form a longer loop.
std::string O_Prn_List_SQL::letter_of(const std::vector<O_Prn_List_Field>& fields, int index,
                                      const std::string& start) {
    const O_Prn_List_Field& field = fields[static_cast<std::size_t>(index)];
    std::string from = start;
    if (!field.External && field.Master_Control < 0) return from;
    if (field.Master_Control >= 0 && field.Master_Control != index &&
        field.Master_Control < static_cast<int>(fields.size()))
        from = letter_of(fields, field.Master_Control, start);
    // A field without a master table is read from the table its chain has reached.
    if (field.Master_Table.empty()) return from;
    return join_table(field, from);
}

// Adds a field's columns to the select list and describes them for printing. The alias is letter
// plus column, so NAME from two tables becomes A_NAME and B_NAME and does not clash. Build puts
// A.S_SERIAL in first, so the items added here start with a comma.
void O_Prn_List_SQL::add_column(const O_Prn_List_Field& field, const std::string& letter) {
    O_Prn_List_Column c;
    c.Id = field.Ctrl_Id;
    c.Letter = letter;
    const std::string& f = field.Fld_Name_Arab;
    const std::string& g = field.Fld_Name_Latin;
    const bool is_order = Same_Text(field.Ctrl_Id, F_Order_Ctrl);
    if (!f.empty()) {
        c.Arab_Alias = letter + "_" + f;
        F_Select.add(std::string(F_Select.empty() ? "" : ",") + letter + "." + f + " as " +
                     c.Arab_Alias);
        // The master's own field name is kept just for S_PARAM columns; for others it stays empty.
        c.Actual_Arab = Same_Text(f, "S_PARAM") ? field.Master_Fld_Arab : std::string();
        if (F_First_Language && is_order) F_Order = letter + "." + f;
    }
    if (!g.empty()) {
        c.Latin_Alias = letter + "_" + g;
        // When both languages use the same column it is selected once, and both aliases refer to
        // that one item.
        if (!Same_Text(g, f))
            F_Select.add(std::string(F_Select.empty() ? "" : ",") + letter + "." + g + " as " +
                         c.Latin_Alias);
        if (!F_First_Language && is_order) F_Order = letter + "." + g;
        c.Actual_Latin = Same_Text(g, "S_PARAM") ? field.Master_Fld_Latin : std::string();
    }
    // A field with only a Latin column is still selected and may set the order, but gets no
    // printed column.
    if (f.empty()) return;
    c.Data_Type = field.Data_Type;
    c.Decimals = field.Decimals;
    c.ACaption = field.ACaption;
    c.LCaption = field.LCaption;
    c.Width = std::max(field.Width, 70);
    // Print_Order counts from 1 and Order from 0.
    c.Order = field.Print_Order - 1;
    F_Columns.push_back(std::move(c));
}

void O_Prn_List_SQL::Build(const std::vector<O_Prn_List_Field>& fields, bool basic_data) {
    F_Select.clear();
    F_Joined.clear();
    F_Columns.clear();
    F_Order.clear();
    // One letter per field, under the field's index, so that a grid's columns can look up the
    // letter of their grid.
    F_Letters.assign(fields.size(), std::string());
    F_Select.add("A.S_SERIAL");
    if (basic_data)
        F_Select.add(
            ",A.MODULE_ID,A.COMP_ID,A.USER_ID,A.LAST_USER,A.ADD_DATE,A.LAST_DATE,"
            "A.ADD_TIME,A.CLOSE_LEVEL");
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        const O_Prn_List_Field& field = fields[static_cast<std::size_t>(i)];
        std::string& letter = F_Letters[static_cast<std::size_t>(i)];
        // A grid is joined whatever its print order and adds no column itself. If it gets B, its
        // column QTY is later selected as B_QTY.
        if (field.Is_Grid) {
            letter = join_grid(field);
            continue;
        }
        // An unprinted field adds no column, but its table can still be joined when a printed
        // field is linked through it.
        if (field.Print_Order <= 0) continue;
        // A grid's column starts from its grid's table, which comes before it.
        const bool in_grid = field.Grid >= 0 && field.Grid < i;
        letter =
            letter_of(fields, i, in_grid ? F_Letters[static_cast<std::size_t>(field.Grid)] : "A");
        add_column(field, letter);
    }
}

// Puts the collected parts together without changing them. The lines with ~ and the & before table
// names stay in the text as markers, and From_Id and To_Id are left as parameters to bind.
Text_Lines O_Prn_List_SQL::SQL() const {
    Text_Lines sql;
    for (int i = 0; i < F_Select.count(); ++i) sql.add((i == 0 ? "Select " : "") + F_Select[i]);
    // Each join line outside Oracle ends with a bracket of its own, so as many are opened here as
    // there are joins: two joins give "From ((  &".
    if (F_Oracle)
        sql.add("From &" + F_Master + " A");
    else
        sql.add("From " + std::string(F_Joined.size(), '(') + "  &" + F_Master + " A");
    for (const auto& joined : F_Joined)
        sql.add((F_Oracle ? ", &" : " Left Outer Join &") + joined.Line);
    sql.add("Where ");
    // The code range is always present, which lets the extra conditions below start with "And".
    sql.add("A." + F_Code_Fld + " >= :From_Id");
    sql.add("And A." + F_Code_Fld + " <= :To_Id");
    sql.add("~DICT_FILTER");
    sql.add("~FILTER_CTRL");
    for (const Text_Line& line : F_Extra_Where) sql.add(line.text);
    if (!F_Order.empty()) sql.add("ORDER BY " + F_Order);
    return sql;
}

// The file supplies the query text, captions, widths and order, while data type and decimals come
// from the form's field. Sections that match no field, match a grid or repeat a column are
// skipped, so the first section for a field counts.
O_Prn_List_File_Build Prn_List_From_File(const O_Ini_File& file,
                                         const std::vector<O_Prn_List_Field>& fields,
                                         int report_width, std::string_view order_ctrl) {
    O_Prn_List_File_Build built;
    built.Report_Width = report_width;
    int total_width = 0;
    for (int i = 0; i < file.Sections().count(); ++i) {
        const O_Ini_Section& s = *file.Sections().Get_Item(i);
        if (s.Name() == "SQL") {
            for (int l = 0; l < s.count(); ++l) built.SQL.add(s.Get_Item(l)->Line_Value());
            continue;
        }
        const auto field = std::find_if(
            fields.begin(), fields.end(),
            [&s](const O_Prn_List_Field& f) { return Same_Text(f.Ctrl_Id, s.Name()); });
        if (field == fields.end() || field->Is_Grid) continue;
        if (std::any_of(
                built.Columns.begin(), built.Columns.end(),
                [&field](const O_Prn_List_Column& c) { return Same_Text(c.Id, field->Ctrl_Id); }))
            continue;
        const std::string letter = s.ReadString("TABLE_LETTER", "");
        const std::string arab = s.ReadString("FLD_ANAME", "");
        const std::string latin = s.ReadString("FLD_LNAME", "");
        O_Prn_List_Column c;
        c.Id = field->Ctrl_Id;
        c.Letter = letter;
        // The aliases have the same letter_column shape that add_column gives.
        c.Arab_Alias = letter + "_" + arab;
        c.Latin_Alias = letter + "_" + latin;
        c.Actual_Arab = s.ReadString("MASTER_FLD_ANAME", "");
        c.Actual_Latin = s.ReadString("MASTER_FLD_LNAME", "");
        c.Data_Type = field->Data_Type;
        c.Decimals = field->Decimals;
        c.ACaption = s.ReadString("ACAPTION", field->ACaption);
        c.LCaption = s.ReadString("LCAPTION", field->LCaption);
        c.Width = std::max(s.ReadInteger("WIDTH", field->Width), 70);
        // Without an ORDER entry the section's position in the file is used, counting the SQL
        // section too: the section at index 2 gets 7.
        c.Order = s.ReadInteger("ORDER", i) + 5;
        total_width += c.Width;
        // With a width of 500 and columns of 300 and 250 the report becomes 580. A further column
        // is at least 70 wide, more than the spare 30, so the width grows again with each one.
        if (total_width > built.Report_Width) built.Report_Width = total_width + 30;
        if (Same_Text(field->Ctrl_Id, order_ctrl)) {
            built.Order_Letter = letter;
            built.Order_Arab = arab;
            built.Order_Latin = latin;
        }
        built.Columns.push_back(std::move(c));
    }
    return built;
}

// The text starts with " And ", so it has to follow an existing condition; it is empty when all
// values are blank.
T_Sql_Fragment Prn_List_Key_Filter(const std::vector<std::pair<std::string, std::string>>& keys,
                                   std::string_view param_prefix) {
    T_Sql_Fragment filter;
    int n = 0;
    for (const auto& [fld, value] : keys) {
        // Blank values are skipped before the counter moves, so parameter numbers have no gaps:
        // values 5, blank and 7 with the prefix P use P_1 and P_2.
        if (Trim_Text(value).empty()) continue;
        filter.sql += filter.sql.empty() ? " And " : " AND ";
        filter.sql += "A." + fld + " = " +
                      filter.params.Add_Named(std::string(param_prefix) + "_" + std::to_string(++n),
                                              IS_TEXT, value);
    }
    return filter;
}

// For form F, company 1 and user 7 the files are F_1_R.FRP for a report R, else F_17.FRP and then
// F_1.FRP, all in the FREP folder.
std::string Prn_List_File_Name(std::string_view work_folder, std::string_view form_name,
                               std::string_view company_id, std::string_view user_id,
                               std::string_view report_id) {
    std::string folder(work_folder);
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    folder += "FREP/";
    const std::string base = folder + std::string(form_name) + "_" + std::string(company_id);
    if (!Trim_Text(report_id).empty()) {
        const std::string name = base + "_" + std::string(report_id) + ".FRP";
        const std::string found = Find_File_Ignore_Case(name);
        // With a report id the name is returned even if no such file is found, so a result here
        // does not prove that the file exists.
        return found.empty() ? name : found;
    }
    // The user's own file is tried before the company's; an empty result means neither was found.
    for (const std::string& name : {base + std::string(user_id) + ".FRP", base + ".FRP"})
        if (std::string found = Find_File_Ignore_Case(name); !found.empty()) return found;
    return {};
}

}  // namespace qzv
