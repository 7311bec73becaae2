// User report columns: definitions read from the database or a template, and their values.
#include "reports/engine/rep_user_columns.h"

#include <regex>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dir_files.h"
#include "core/expression_parser.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/error_log.h"
#include "data/ini_files.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/text_files.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

constexpr std::string_view user_col_table = "S_REP_USER_COL_TBL";

// Parts are trimmed but blank ones are not dropped here, because source_fields pairs two such
// lists by position. Load_Grp_data drops the blank ones itself.
std::vector<std::string> user_col_names(std::string_view joined) {
    std::vector<std::string> names;
    const Text_Lines parts = Split_By_Char(joined, U';');
    for (int i = 0; i < parts.count(); ++i) names.push_back(Trim_Text(parts[i]));
    return names;
}

}  // namespace

T_User_Obj_Data_Type User_Obj_Data_Type_Of(std::string_view word) {
    if (word == "DB_FLD") return uodtDBFld;
    if (word == "REP_FLD") return uodtObjFld;
    if (word == "QUERY") return uodtQuery;
    if (word == "QUERY_FLD") return uodtQueryFld;
    return uodtColExp;
}

// The text is first tried as an expression. When the parser gives none, the whole trimmed text, in
// upper case, is the one name to look up. A blank text leaves no names, so the value keeps what it
// came with.
void Exp_Value_From_Fields(
    std::string_view exp_text, T_Data_Type type,
    const std::function<bool(const std::string& name, std::string& text)>& find, O_Value& value) {
    std::unique_ptr<O_Parse_Exp> exp = O_Parse_Exp::Parse_Exp_Text(exp_text);
    std::vector<std::string> names;
    if (exp != nullptr) {
        for (int i = 0; i < exp->Operand_List().count(); ++i)
            names.push_back(exp->Operand_List()[i]);
    } else if (Is_Not_Empty_Text(exp_text)) {
        names.push_back(Upper_Text(Trim_Text(exp_text)));
    }
    std::string text;
    if (type == IS_NUMBER) {
        // The incoming number counts only without an expression: a value of 10 and a field holding
        // "5" give 15.
        long double sum = value.AsNum();
        for (const std::string& name : names) {
            // A name that is not found is passed over: its operand is not set here, and it adds
            // nothing to the sum.
            if (!find(name, text)) continue;
            if (exp != nullptr)
                exp->Set_Operand_Value(name, Str_To_Num(text));
            else
                sum += Str_To_Num(text);
        }
        // With an expression the result replaces the incoming number: QTY+TAX with 3 and 4 gives
        // 7, whatever the value held before.
        value.set_AsNum(exp != nullptr ? exp->Calc_Exp_Value() : sum);
        return;
    }
    // For text the expression serves just as a source of names; its operators are not applied.
    // Fields "A1" and "Pen" on an empty value give "A1 Pen ", with the closing blank.
    std::string joined = value.AsText();
    for (const std::string& name : names)
        if (find(name, text)) joined += text + " ";
    value.set_AsText(joined);
}

// make_column puts the text into a SELECT line as it stands, so each piece between commas has to
// match the pattern from end to end. "A.QTY As Q, NAME" passes; "SUM(QTY)" and "A.*" do not.
bool Is_Select_List_Of_Names(std::string_view text) {
    static const std::regex piece(
        R"(\s*[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*)?(\s+[Aa][Ss]\s+[A-Za-z_][A-Za-z0-9_]*)?\s*)");
    const Text_Lines pieces = Split_By_Char(text, U',');
    if (pieces.count() == 0) return false;
    for (int i = 0; i < pieces.count(); ++i)
        if (!std::regex_match(pieces[i], piece)) return false;
    return true;
}

// ---- One definition

const std::string& O_User_Obj_Data::Caption_Of(T_Language language) const {
    return language == Get_Lang1() ? ACaption : LCaption;
}

// Chooses the record that the names in Exp_Result are looked up in. DB_FLD reads a record of
// another table and QUERY the first row of its own query; the remaining kinds use a copy of the
// given fields. Null means no source, which Get_Col_Value turns into -1.
std::unique_ptr<O_Flds> O_User_Obj_Data::source_fields(std::string_view session_id,
                                                       const O_Flds& flds) const {
    auto source = std::make_unique<O_Flds>();
    if (Obj_User_Type == uodtDBFld) {
        if (Table_Info_By_Name(Table_Name) == nullptr) return nullptr;
        // Fld_Names holds the key fields of the other table and Columns_Key the row's fields that
        // supply their values, paired by position up to the shorter list. "CUST;BRANCH" with
        // "C_NO;BR", where the row has 7 and 2, gives the names "CUST;BRANCH" and the values
        // "7;2".
        const std::vector<std::string> table_keys = user_col_names(Fld_Names);
        const std::vector<std::string> row_keys = user_col_names(Columns_Key);
        std::string key_names, key_values;
        for (std::size_t i = 0; i < table_keys.size() && i < row_keys.size(); ++i) {
            const O_Fld* fld = flds.Fld_Is_Exist(row_keys[i]);
            if (fld == nullptr) continue;
            key_names += (key_names.empty() ? "" : ";") + table_keys[i];
            key_values += (key_values.empty() ? "" : ";") + Fld_Text(fld);
        }
        if (Get_First_Rec_Key_Values(session_id, Table_Name, key_names, "", "", *source,
                                     key_values) != 0)
            return nullptr;
        return source;
    }
    if (Obj_User_Type == uodtQuery) {
        // A template definition carries its SQL lines in sql. One read from the database has just
        // a file name, so its lines are read from that file at each call; a file that is not found
        // gives no lines and so no source.
        Text_Lines lines = sql;
        if (load_type == urltDB) {
            const std::string file = Find_File_Ignore_Case(Query_File_Name);
            lines = file.empty() ? Text_Lines() : Read_Text_File_Lines(file);
        }
        if (lines.count() == 0) return nullptr;
        O_Query query;
        query.set_SQL(std::move(lines));
        // The row's fields are the query's parameters: "##NAME" binds their values.
        query.set_Query_Flds(&flds);
        // A failed open, a query that is not active and a result without rows all end the same
        // way, as no source.
        if (query.Open_Query(session_id) != 0 || !query.Active()) return nullptr;
        query.First();
        if (query.Eof()) return nullptr;
        // The fields are copied out because the query is local and goes when this method returns.
        query.fill_Flds(*source);
        return source;
    }
    // A copy is returned so that the caller owns the result in each case and the given row stays
    // as it is.
    source->Assign(flds);
    return source;
}

// The incoming value is handed on to Exp_Value_From_Fields, so what it already holds counts for
// text and for a plain numeric field. Pass a fresh value when that is not wanted.
int O_User_Obj_Data::Get_Col_Value(std::string_view session_id, const O_Flds& flds,
                                   O_Value& value) const {
    const std::unique_ptr<O_Flds> source = source_fields(session_id, flds);
    if (source == nullptr) return -1;
    Exp_Value_From_Fields(
        Exp_Result, Data_Type,
        [&source](const std::string& name, std::string& text) {
            const O_Fld* fld = source->Fld_Is_Exist(name);
            if (fld == nullptr) return false;
            text = Fld_Text(fld);
            return true;
        },
        value);
    return 0;
}

// ---- The list

int O_User_Obj_Data_List::load_rows(std::string_view session_id, const Text_Lines& lines,
                                    bool for_groups) {
    O_Data_Table rows;
    // A failed read returns before the first definition is added, so the list is then unchanged.
    if (const int rc = Sql_Lines_To_Data_Table(session_id, lines, rows); rc != 0) return rc;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        auto data = std::make_unique<O_User_Obj_Data>();
        const auto cell = [&rows, row](std::string_view name) {
            return Trim_Text(rows.Get_Cell_AsText(name, row));
        };
        data->load_type = urltDB;
        data->Form_Name = cell("FORM_NAME");
        // One read may cover several groups, so the owner's name has to come from the row. It is
        // put in upper case because Group_Addition compares it with the group's upper-case name.
        data->Obj_Name = for_groups ? Upper_Text(cell("REP_TABLE_NAME")) : Obj_Name;
        data->Caption_Id = cell("CAPTION_ID");
        data->ACaption = cell("ACAPTION");
        data->LCaption = cell("LCAPTION");
        data->Width = rows.Get_Cell_AsInt("COL_WIDTH", row);
        data->Order = rows.Get_Cell_AsInt("COL_ORDER", row);
        data->Dec = rows.Get_Cell_AsInt("COL_DEC", row);
        data->Columns_Key = cell("COLUMNS_KEY");
        data->Fld_Names = cell("FLD_NAMES");
        data->Table_Name = cell("TABLE_NAME");
        data->Exp_Result = cell("EXP_RESULT");
        data->Col_Data_Type = cell("COL_DATA_TYPE");
        data->Data_Type = Char_To_Data_Type(data->Col_Data_Type);
        data->Query_File_Name = cell("QUERY_FILE_NAME");
        data->Obj_User_Type = User_Obj_Data_Type_Of(cell("REP_USER_TYPE"));
        // The name is built from the owner and COL_ORDER: order 3 gives "SALES_COL_3" for table
        // SALES and "G1_GRP_3" for group G1. Changing COL_ORDER therefore also changes the name by
        // which make_column and Get_User_Column find the definition.
        data->Data_Name = (for_groups ? data->Obj_Name + "_GRP_" : Obj_Name + "_COL_") +
                          std::to_string(data->Order);
        Add_Owned(std::move(data));
    }
    return 0;
}

int O_User_Obj_Data_List::Load(std::string_view session_id) {
    // A database without the table simply has no user columns, so this is a success and not an
    // error.
    if (Table_Exist_By_Name(session_id, user_col_table) != 0) return 0;
    const Text_Lines lines{"Select A.*",
                           "From &S_REP_USER_COL_TBL A",
                           "Where A.FORM_NAME =" + Sql_Text_Literal(Form_Name),
                           " And A.REP_TABLE_NAME=" + Sql_Text_Literal(Obj_Name),
                           " And A.COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)),
                           "Order By COL_ORDER"};
    // The rows are added behind what the list holds, so definitions taken from the template stay.
    // A second call would add the same rows again.
    return load_rows(session_id, lines, false);
}

int O_User_Obj_Data_List::Load_Grp_data(std::string_view session_id, std::string_view group_names) {
    if (Table_Exist_By_Name(session_id, user_col_table) != 0) return 0;
    std::vector<std::string> names;
    for (const std::string& name : user_col_names(group_names))
        if (!name.empty()) names.push_back(name);
    // Without names the condition below would be an empty pair of brackets. This return comes
    // before Clear, so the list then keeps its former definitions.
    if (names.empty()) return 0;
    Clear();
    Text_Lines lines{"Select A.*", "From &S_REP_USER_COL_TBL A",
                     "Where A.FORM_NAME =" + Sql_Text_Literal(Form_Name), " And ("};
    // The conditions joined by OR stand inside one outer pair of brackets. Without it the OR would
    // loosen the form and company conditions, and rows of other forms or companies could come in.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) lines.add(" OR ");
        lines.add(" (A.REP_TABLE_NAME=" + Sql_Text_Literal(names[i]) + ")");
    }
    lines.add(" )");
    lines.add(" And A.COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)));
    lines.add("Order By COL_ORDER");
    return load_rows(session_id, lines, true);
}

// The section's name becomes the definition's name and stands in for a missing caption; a missing
// width becomes 60. The list owns the definition, so the returned pointer is good just until the
// list is cleared.
O_User_Obj_Data* O_User_Obj_Data_List::Add_From_Ini_Section(const O_Ini_Section& section) {
    auto data = std::make_unique<O_User_Obj_Data>();
    data->load_type = urltINI;
    data->Form_Name = Form_Name;
    data->Obj_Name = Obj_Name;
    data->Data_Name = section.Name();
    data->Order = section.ReadInteger("ORDER", 0);
    data->Caption_Id = section.ReadString("CAPTION_ID", "");
    data->ACaption = section.ReadString("ACAPTION", section.Name());
    data->LCaption = section.ReadString("LCAPTION", section.Name());
    data->Width = section.ReadInteger("WIDTH", 60);
    data->Columns_Key = section.ReadString("COLUMNS_KEY", "");
    data->Fld_Names = section.ReadString("FLD_NAMES", "");
    data->Table_Name = section.ReadString("TABLE_NAME", "");
    data->Exp_Result = section.ReadString("EXP_RESULT", "");
    data->Query_File_Name = section.ReadString("Query_File_Name", "");
    data->Obj_User_Type = User_Obj_Data_Type_Of(section.ReadString("REP_USER_TYPE", ""));
    if (data->Obj_User_Type == uodtQuery) data->sql = section.ReadStringList("SQL");
    return Add_Owned(std::move(data));
}

// Searches from the front, so of two definitions with the same name the first one is found.
O_User_Obj_Data* O_User_Obj_Data_List::Get_User_Column(std::string_view data_name) const {
    for (int i = 0; i < count(); ++i)
        if (Item(i)->Data_Name == data_name) return Item(i);
    return nullptr;
}

// Selection sort by swapping, so definitions of equal Order may change places: orders 2, 2, 1
// become 1, 2, 2 with the two 2s exchanged.
void O_User_Obj_Data_List::Sort_by_Order() {
    for (int i = 0; i < count(); ++i) {
        int smallest = i;
        for (int j = i + 1; j < count(); ++j)
            if (Item(j)->Order < Item(smallest)->Order) smallest = j;
        if (smallest != i) {
            Object* held = get_obj(i);
            set_obj(i, get_obj(smallest));
            set_obj(smallest, held);
        }
    }
}

// ---- The table's definitions

void O_Rep_Table_User_Data::add_from_ini(const O_Ini_Section& section) {
    // User_Obj_Data_Type_Of would take a blank word for an expression, so without this test a
    // section with no REP_USER_TYPE would become a definition too.
    if (Is_Empty_Text(section.ReadString("REP_USER_TYPE", ""))) return;
    F_Columns.Add_From_Ini_Section(section);
}

std::unique_ptr<O_Flds> O_Rep_Table_User_Data::row_fields(bool with_cells) const {
    auto flds = std::make_unique<O_Flds>();
    // The data table is used just when no query is set. A query that is closed or at its end gives
    // no row fields, even if a data table is there.
    if (F_Table.Query != nullptr && F_Table.Query->Active() && !F_Table.Query->Eof()) {
        F_Table.Query->fill_Flds(*flds);
    } else if (F_Table.Query == nullptr && F_Table.Data_Table != nullptr &&
               F_Table.Data_Table->Eof() != Logic_True) {
        for (int i = 0; i < F_Table.Data_Table->Columns_Count(); ++i) {
            const std::string& name = F_Table.Data_Table->Get_Column_Item(i)->F_Fld_Name;
            flds->put_text(name, F_Table.Data_Table->Get_AsText(name));
        }
    }
    if (with_cells) {
        const O_Flds& cells = F_Table.Row_Data_AsFlds();
        for (int i = 0; i < cells.count(); ++i) {
            const O_Fld* cell = cells.Get(i);
            // Cells only fill in names the row lacks, so a field of the row wins over a printed
            // cell of the same name.
            if (flds->Fld_Is_Exist(cell->Fld_Name()) == nullptr)
                flds->put_text(cell->Fld_Name(), Fld_Text(cell));
        }
    }
    return flds;
}

// Runs before the query is opened if the fields of QUERY_FLD definitions are to be read, because
// make_column changes the query's SQL. A report without an owner has no form name to look up, so
// nothing happens.
void O_Rep_Table_User_Data::Make_Columns() {
    const O_CustomReport* report = F_Table.Report();
    if (report == nullptr || report->Owner() == nullptr) return;
    const std::string session = F_Table.session_id();
    F_Columns.Form_Name = F_Groups.Form_Name = Upper_Text(report->Owner()->Name());
    F_Columns.Obj_Name = Upper_Text(F_Table.Name());
    F_Columns.Load(session);
    // The list now holds the template's definitions followed by the database's, and both kinds get
    // their columns here.
    for (int i = 0; i < F_Columns.count(); ++i) make_column(*F_Columns.Get_Index(i));
    std::string group_names;
    for (int i = 0; i < F_Table.Group_Count(); ++i)
        group_names += (i > 0 ? ";" : "") + F_Table.Get_Group(i)->Name();
    F_Groups.Load_Grp_data(session, group_names);
    // New columns were added at the end, so the sort has to follow the loop to bring them to their
    // places.
    F_Table.Sort_Columns();
}

void O_Rep_Table_User_Data::make_column(const O_User_Obj_Data& data) {
    O_Rep_Column* column = F_Table.Column(data.Data_Name);
    // A column that already bears the name keeps its own width, order and decimals. Its captions,
    // caption id and value events are set below in either case.
    if (column == nullptr) {
        column = Make_Rep_Column_Of_Type(F_Table, data.Data_Type);
        column->set_Name(data.Data_Name);
        column->set_Id(data.Data_Name);
        column->order = data.Order;
        column->set_Width(data.Width);
        column->Decimals = data.Dec;
        F_Table.Add_Column(column);
    }
    column->set_Tag(12347);
    const O_Text& caption = column->Caption;
    // A blank caption in the definition leaves the column's present one for that side.
    column->Caption.Assign(Is_Not_Empty_Text(data.ACaption) ? data.ACaption : caption.AText(),
                           Is_Not_Empty_Text(data.LCaption) ? data.LCaption : caption.LText());
    column->Caption_ID = data.Caption_Id;
    // Found again by the column's name at each cell, so that a reloaded list serves.
    const bool row_only = data.Obj_User_Type == uodtObjFld;
    // The event holds a pointer to this object, which must therefore live as long as the column
    // can still fire it. A definition no longer in the list leaves the value as it was.
    auto value_event = [this, row_only](O_Rep_Column& c, int, O_Value& value) {
        const O_User_Obj_Data* definition = F_Columns.Get_User_Column(c.Name());
        if (definition == nullptr) return;
        definition->Get_Col_Value(F_Table.session_id(), *row_fields(!row_only), value);
    };
    column->Col_Value_Arabic_Event = value_event;
    column->Col_Value_Latin_Event = value_event;
    if (data.Obj_User_Type != uodtQueryFld || Is_Empty_Text(data.Fld_Names) ||
        F_Table.Query == nullptr)
        return;
    // A refused list is logged and the query stays unchanged, but the column made above remains in
    // the table.
    if (!Is_Select_List_Of_Names(data.Fld_Names)) {
        Write_Err_Log(F_Table.session_id(), "User report column " + data.Data_Name +
                                                " left out of the query: FLD_NAMES is no list of "
                                                "field names: " +
                                                data.Fld_Names);
        return;
    }
    Text_Lines& sql = F_Table.Query->SQL();
    for (int i = 0; i < sql.count(); ++i) {
        const std::string trimmed = Trim_Text(sql[i]);
        if (!Upper_Text(trimmed).starts_with("SELECT")) continue;
        // The names go right behind the first SELECT: "Select A.*" with FLD_NAMES "B.QTY" becomes
        // "SELECT B.QTY, A.*". Stopping there leaves later lines that begin with SELECT alone.
        sql.set_line(i, "SELECT " + Trim_Text(data.Fld_Names) + "," + trimmed.substr(6));
        break;
    }
}

std::string O_Rep_Table_User_Data::Group_Addition(const O_Rep_Group& group, T_Language side) const {
    std::string text;
    const std::string name = Upper_Text(group.Name());
    for (int i = 0; i < F_Groups.count(); ++i) {
        const O_User_Obj_Data& data = *F_Groups.Get_Index(i);
        if (data.Obj_Name != name) continue;
        const std::string& caption = data.Caption_Of(side);
        O_Value value(data.Data_Type == IS_NUMBER ? IS_NUMBER : IS_TEXT);
        // Group definitions see the current row without its printed cells. The result code is not
        // needed: with no source the value stays as created and the caption is still printed.
        data.Get_Col_Value(F_Table.session_id(), *row_fields(false), value);
        // Caption "Item" and a text field "Pen" give " - Item : Pen ". Without a caption the colon
        // goes too, leaving " - Pen ".
        text += " - " + (Is_Not_Empty_Text(caption) ? caption + " : " : "") + value.AsText();
    }
    return text;
}

}  // namespace qzv
