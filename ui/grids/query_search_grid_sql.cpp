// The SQL of the paged search grid: the given or the built lines, the restriction to the user's
// site, the parameter values, and the user columns made into grid columns before each query.
#include <cctype>
#include <string>

#include "core/basic_sessions.h"
#include "core/sql_lines.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/physical_table_names.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/search_forms.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

namespace {

// Turns the grid's columns, SQL lines and settings into the text and parameter values of F_Query,
// which is filled here but not opened. Prepare drives the work: it adds the user columns first,
// because the select list and the default order are read from the columns, then decides on the
// site restriction, takes the given or the built lines and hands over the result. The split and
// bound methods judge whether that SQL can be read from a record onwards and derive further
// queries from it. They read F_Query and the order settings again, so Prepare must have run and
// those settings must not have changed since.
constexpr const char* Users_Table = "S_USER_TBL";
constexpr const char* Users_Alias = "USR_TBL";

// Where the site restriction stands in the SQL: the alias of the users table and whether the
// SQL already named it under that alias.
struct Site_Join {
    std::string alias = Users_Alias;
    // Decides two things: whether the caller still has to add the users table to the FROM lines,
    // and whether the condition tests OBJ_TYPE.
    bool named = false;
};

Site_Join Find_Site_Join(const Text_Lines& sql) {
    Site_Join join;
    int index = -1;
    std::string alias;
    // A users table found without an alias counts as not named, so the caller adds it once more
    // under USR_TBL and the condition has an alias to stand on.
    if (Get_Sql_Table_Alias(sql, Users_Table, index, alias) && !alias.empty()) {
        join.alias = alias;
        join.named = true;
    }
    return join;
}

// " A.USER_ID = T.USER_ID And T.OBJ_TYPE = "U" And T.SITE_ID = " and the prefix as a literal;
// without the OBJ_TYPE part when the SQL names the users table itself.
std::string Site_Condition(const Site_Join& join, const std::string& prefix) {
    const std::string& t = join.alias;
    // The record's table must go by the alias A and have a USER_ID field; in given SQL it is up to
    // the form to name it so.
    std::string condition = " A.USER_ID = " + t + ".USER_ID And ";
    if (!join.named) condition += t + ".OBJ_TYPE = " + Sql_Text_Literal("U") + " And ";
    return condition + t + ".SITE_ID = " + Sql_Text_Literal(prefix);
}

}  // namespace

bool O_Query_Search_Grid::Is_Grouped_SQL() const {
    if (F_Build_SQL == Logic_True) return false;
    // The words are looked for line by line, in upper or lower case, so both must stand on the
    // same line with one space between them.
    for (const Text_Line& line : F_SQL_Main)
        if (Upper_Text(line.text).find("GROUP BY") != std::string::npos) return true;
    return false;
}

std::string O_Query_Search_Grid::Select_List_Text() const {
    std::string text = "A.S_SERIAL";
    for (O_Column* col : FCols) {
        const std::string a = Trim_Upper_Text(col->Fld_Name_Arab());
        const std::string l = Trim_Upper_Text(col->Fld_Name_Latin());
        // A user column of a joined table keeps its table's letter.
        const std::string letter =
            Is_Empty_Text(col->Table_Letter()) ? "A" : Trim_Upper_Text(col->Table_Letter());
        if (!a.empty()) text += "," + letter + "." + a;
        // A field used for both languages is selected once: names CODE and NAME give
        // ",A.CODE,A.NAME", while CODE and CODE give just ",A.CODE".
        if (!l.empty() && l != a) text += "," + letter + "." + l;
    }
    return text;
}

void O_Query_Search_Grid::Build_Given_Sql(Text_Lines& sql, O_CustomControl* parent, bool site,
                                          const std::string& prefix) {
    sql = F_SQL_Main;
    if (!F_SQL_Where.empty()) Add_Union_Where_Lines(sql, F_SQL_Where);
    if (parent != nullptr && F_Control_Sql_Event) {
        // The event writes the whole statement itself, so the main and where lines gathered above
        // are dropped; the order and the site restriction are still added to what it returns.
        sql.clear();
        F_Control_Sql_Event(parent, sql);
    }
    // The order is taken as given, without the "A." that the built SQL puts before a bare field
    // name.
    if (!Is_Empty_Text(F_SQL_Order)) sql.add("ORDER BY " + Upper_Text(F_SQL_Order));
    if (!site) return;
    const Site_Join join = Find_Site_Join(sql);
    if (!join.named) Add_From_Table(sql, std::string("&") + Users_Table + " " + Users_Alias);
    Text_Lines condition;
    condition.add(Site_Condition(join, prefix));
    Add_Union_Where_Lines(sql, condition);
}

void O_Query_Search_Grid::Build_Select_Sql(Text_Lines& sql, bool site, const std::string& prefix) {
    if (F_SQL_Main.empty()) {
        sql.add("Select " + Select_List_Text());
    } else {
        // Here the main lines serve as the start of the select list, not as a whole statement: the
        // serial is appended to them and the FROM with the master table follows.
        sql = F_SQL_Main;
        sql.add(",A.S_SERIAL");
    }
    std::string site_condition;
    if (O_Table_Info* table = Master_Table_Info()) {
        sql.add("From");
        sql.add("&" + table->Name() + " A");
        // Prepare has just emptied the site alias, so it is set again here, where the master table
        // is known to stand under A.
        F_Query->set_Site_Alias("A.");
        if (site) {
            // Searched before the join lines are added, so a users table counts as named when it
            // is the master table or stands in the main lines, not when a join brings it in.
            const Site_Join join = Find_Site_Join(sql);
            if (!join.named) sql.add(std::string(",&") + Users_Table + " " + Users_Alias);
            site_condition = Site_Condition(join, prefix);
        }
    }
    char letter = 'B';
    // Joined tables take their letters in list order after the master table's A: the first is B,
    // the second C. Conditions and user columns refer to these letters, so reordering the joins
    // changes their meaning.
    for (const Text_Line& join : F_SQL_Join) sql.add(", &" + Trim_Text(join.text) + " " + letter++);
    if (F_SQL_Main_Extra != nullptr)
        for (const Text_Line& line : *F_SQL_Main_Extra) sql.add(line.text);
    if (!F_SQL_Where.empty() || !F_SQL_Where_Extra.empty() || !site_condition.empty())
        sql.add("WHERE");
    for (const Text_Line& line : F_SQL_Where_Extra) sql.add(line.text);
    if (!F_SQL_Where_Extra.empty() && !F_SQL_Where.empty()) sql.add("AND");
    for (const Text_Line& line : F_SQL_Where) sql.add(line.text);
    if (!site_condition.empty()) {
        // The site condition comes last and needs an AND if either where list wrote something;
        // with both lists empty it follows WHERE directly.
        if (!F_SQL_Where.empty() || !F_SQL_Where_Extra.empty()) sql.add("AND");
        sql.add(site_condition);
    }
    // The order has to stay one line and the last one added, because Bounded_Query removes the
    // last line to put its own order there. "code desc" becomes "ORDER BY A.CODE DESC"; with no
    // order set, the first column's field is used.
    const std::string order = Upper_Text(Trim_Text(F_SQL_Order));
    if (!order.empty())
        sql.add(order.find('.') != std::string::npos ? "ORDER BY " + order : "ORDER BY A." + order);
    else if (O_Column* first = FCols.Get_Item(0))
        sql.add("ORDER BY A." + Trim_Upper_Text(first->Fld_Name()));
}

bool O_Query_Search_Grid::Split_Possible() const {
    // The built SQL over the master table alone: each record comes once, with its serial, and
    // its order is one field of the table. Coded texts are ordered as they are stored, not as
    // they read.
    const bool built = F_Build_SQL == Logic_True || F_SQL_Main.empty();
    return built && Master_Table_Info() != nullptr && F_SQL_Join.empty() &&
           (F_SQL_Main_Extra == nullptr || F_SQL_Main_Extra->empty()) &&
           Main_Sys_Params().Coded_Data() != Logic_True &&
           F_Query->Field_Column("S_SERIAL") != nullptr;
}

bool O_Query_Search_Grid::Split_Possible_By(const std::string& order) {
    if (!F_Split_Possible) return false;
    // The answer is kept by order field, for a negative result too, so that repeated jumps on one
    // column don't ask for the table's indexes again.
    const auto known = F_Indexed_Fields.find(order);
    if (known != F_Indexed_Fields.end()) return known->second;
    // The order comes as "A.CODE"; dropping its first two characters leaves the field name CODE.
    const bool indexed = Column_Leads_Index(session_id(), Master_Table_Info(), order.substr(2));
    F_Indexed_Fields.emplace(order, indexed);
    return indexed;
}

bool O_Query_Search_Grid::Null_Free(const std::string& order) {
    // No record of the table has the field empty of any value (null): the bounds, which leave
    // such records out, then keep every record of the result.
    O_Query nulls;
    nulls.set_SQL(F_Query->SQL());
    Text_Lines condition;
    condition.add(order + " IS NULL");
    Add_Where_Lines(nulls.SQL(), condition);
    nulls.set_Site_Alias(F_Query->Site_Alias());
    // Site alias, parameter values and extra conditions are the same as the grid's, so that the
    // test covers the records the grid's own query would return.
    nulls.set_Query_Flds(&F_Query->Query_Flds());
    nulls.Obj_Where() = F_Extra_Obj_SQL;
    nulls.Open_Query(session_id());
    // A query that could not be opened answers false, the same as one that found nulls, so bounds
    // are not relied on without proof.
    return nulls.Active() && nulls.IsEmpty();
}

bool O_Query_Search_Grid::Order_Of_Sql(std::string& field, bool& descending) const {
    std::string order = Upper_Text(Trim_Text(F_SQL_Order));
    if (order.empty()) {
        O_Column* first = FCols.Get_Item(0);
        if (first == nullptr) return false;
        order = Trim_Upper_Text(first->Fld_Name());
    }
    descending = order.ends_with(" DESC");
    // Cuts the five characters of " DESC": "CODE DESC" has nine, so the first four, "CODE",
    // remain.
    if (descending) order = Trim_Text(order.substr(0, order.size() - 5));
    if (order.find('.') == std::string::npos) order = "A." + order;
    // One plain field of the master table.
    if (!order.starts_with("A.") || order.size() < 3) return false;
    // Commas, blanks and brackets fail here, so "A.CODE,A.NAME" or a function call is not taken
    // for a single field, and neither is "CODE ASC".
    for (char c : order.substr(2))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    field = order;
    return true;
}

std::unique_ptr<O_Query> O_Query_Search_Grid::Bounded_Query(const std::string& condition,
                                                            bool reverse) const {
    auto query = std::make_unique<O_Query>();
    // Works on a copy of the lines, so the grid's own query keeps its SQL and its reading.
    Text_Lines sql = F_Query->SQL();
    std::string order;
    bool descending = false;
    Order_Of_Sql(order, descending);
    // The built SQL ends with its order.
    if (sql.count() > 0) sql.delete_line(sql.count() - 1);
    if (!condition.empty()) {
        Text_Lines conditions;
        conditions.add(condition);
        Add_Where_Lines(sql, conditions);
    }
    // Descending when exactly one of the two flags is set: an ascending order read in reverse gets
    // DESC, and a descending one read in reverse becomes ascending.
    sql.add("ORDER BY " + order + (descending != reverse ? " DESC" : ""));
    query->set_SQL(std::move(sql));
    query->set_session_id(session_id());
    query->set_Site_Alias(F_Query->Site_Alias());
    query->set_Query_Flds(&F_Query->Query_Flds());
    query->Obj_Where() = F_Extra_Obj_SQL;
    return query;
}

void O_Query_Search_Grid::Prepare() {
    O_Query_Search_Form* form = Search_Form();
    if (form == nullptr) return;
    const std::string sid = session_id();
    const std::string prefix = Get_Session_Site_Id_Prefix(sid);
    Add_User_Columns();

    O_CustomControl* parent = form->Parent_Control();
    if (parent != nullptr) {
        // The row-key column takes over the dictionary of the control that opened the search,
        // loaded again on each run because the same form may serve another control.
        if (O_Column* key = Row_Key_Col()) {
            key->set_Dict_ID(parent->Dict_ID());
            key->Load_From_Dict();
        }
    }
    // The system-prefix switch of the opening control, its dictionary or the master table's.
    T_Logic system_prefix = Logic_False;
    if (parent != nullptr && parent->Disable_Prefix() != Logic_True) {
        if (O_Dict* dict = parent->Dictionary()) {
            system_prefix = dict->F_Use_System_Prefix;
        } else {
            // A control without a dictionary is restricted by default; the master table's
            // dictionary, when there is one, has the last word.
            system_prefix = Logic_True;
            O_Table_Info* table = Master_Table_Info();
            if (table != nullptr && !Is_Empty_Text(table->Dict_Id()))
                if (O_Dict* master = Get_Dict_By_Id(sid, table->Dict_Id()))
                    system_prefix = master->F_Use_System_Prefix;
        }
    }
    // All three must hold: the session's site-field setting is off, the user has a site prefix,
    // and the switch is on. With no opening control, or one whose prefix is disabled, the switch
    // stays off and the rows are not restricted.
    const bool site = Get_Session_Main_Params(sid).Add_Site_Field() == Logic_False &&
                      !Is_Empty_Text(prefix) && system_prefix == Logic_True;

    Text_Lines sql;
    F_Query->set_Site_Alias("");
    if (F_Build_SQL != Logic_True && !F_SQL_Main.empty())
        Build_Given_Sql(sql, parent, site, prefix);
    else
        Build_Select_Sql(sql, site, prefix);
    F_Query->set_SQL(std::move(sql));
    F_Query->set_session_id(sid);

    O_Flds values;
    values.Assign(F_Control_Filter_Flds);
    if (OnAssign_Query_Flds) {
        // The event starts from a copy of the filter fields and may change them without touching
        // the grid's own. When it is assigned, the form's controls are not read, even if it leaves
        // the values empty.
        OnAssign_Query_Flds(F_Query.get(), values);
    } else if (values.count() == 0 && parent != nullptr) {
        // With no event and no filter fields, the values come from the controls of the form that
        // holds the opening control.
        if (O_Form* owner = Get_Control_O_Form(parent)) {
            const std::unique_ptr<O_Flds> controls = owner->Form_Controls().Get_As_Flds(Language());
            values.Assign(*controls);
        }
    }
    F_Query->set_Query_Flds(&values);
}

void O_Query_Search_Grid::Add_User_Columns() {
    O_Query_Search_Form* form = Search_Form();
    if (form == nullptr) return;
    const std::string sid = session_id();
    F_User_Col_List.Form_Name = form->Name();
    F_User_Col_List.Load(sid, Get_Table_Comp_Id(sid, Master_Table_Info()));
    for (int i = 0; i < F_User_Col_List.count(); ++i) {
        const O_Search_User_Col& user = *F_User_Col_List.Get_Index(i);
        // This runs before each query, so a column added earlier, or one the design already has
        // under that id or field name, is passed over. Without the test the columns would double
        // and the form would widen on each load.
        if (get_column_by_id(user.Col_Name) != nullptr ||
            FCols.Col_By_Fld_Name(user.F_Fld_AName) != nullptr)
            continue;
        // Data types other than number, date and logic are shown as text, both here and in the
        // data type set below.
        T_Control_Type kind = IS_TEXT_COLUMN;
        if (user.Data_Type == IS_NUMBER) kind = IS_NUM_COLUMN;
        if (user.Data_Type == IS_DATE) kind = IS_DATE_COLUMN;
        if (user.Data_Type == IS_LOGIC) kind = IS_CHECK_COLUMN;
        O_Column* col = Add_column(user.Col_Name, kind);
        col->set_Data_Type(user.Data_Type == IS_NUMBER || user.Data_Type == IS_DATE ||
                                   user.Data_Type == IS_LOGIC
                               ? user.Data_Type
                               : IS_TEXT);
        col->set_Order(user.Order);
        col->Header_Caption().Assign(user.ACaption, user.LCaption);
        col->set_Caption_Id(user.Caption_Id);
        col->set_Fld_Name_Arab(user.NO_Alias_Fld_Name(Get_Lang1()));
        col->set_Fld_Name_Latin(user.NO_Alias_Fld_Name(Get_Lang2()));
        col->set_Table_Letter(user.Table_Alias());
        if (!Is_Empty_Text(user.Caption_Id)) col->Set_Caption_Text();
        col->set_Col_Width(user.Width);
        col->set_Width(user.Width);
        col->set_Decimals(user.Dec);
        col->set_Header_Alignment(plat::Text_Align::left);
        col->set_Cell_Alignment(plat::Text_Align::left);
        if (user.Data_Type == IS_NUMBER) {
            col->set_Summed(Logic_True);
            col->set_Footer_Draw(Logic_True);
            // One summed column is enough to turn on the footer of the whole grid.
            set_Footer_Draw(Logic_True);
        }
        col->set_Language(Language());
        // Form and grid grow by the same width, so the new column does not take room from the
        // others.
        form->set_Width(form->Width() + user.Width);
        set_Width(Width() + user.Width);
    }
    Adjust_Grid();
}

}  // namespace qzv
