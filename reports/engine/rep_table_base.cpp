// The report table without groups: columns, positions, the query and the printing of rows.
#include "reports/engine/rep_table_base.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "data/error_log.h"
#include "data/query.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_user_columns.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_security.h"
#include "reports/engine/report_surface.h"

namespace qzv {

// Builds the field list that Open_Query puts at the head of the SELECT line. A field with alias a,
// name x and column c1 gives "a.x As c1", or "MAX(a.x) As c1" when it is grouping. No comma ends
// the list; Open_Query adds that one itself.
std::string Dict_Fields_Select_Head(const std::vector<T_Rep_Dict_Field>& fields) {
    std::string head;
    auto add = [&head](const T_Rep_Dict_Field& f, const std::string& field,
                       const std::string& column) {
        const std::string source = (f.Table_Alias.empty() ? "" : f.Table_Alias + ".") + field;
        if (!head.empty()) head += ", ";
        head += f.Grouping ? "MAX(" + source + ") As " + column : source + " As " + column;
    };
    for (const T_Rep_Dict_Field& f : fields) {
        // A blank field name ends the list, it does not skip one entry.
        // Create_Columns_From_Dict_Fields stops at the same entry, so the query and the columns
        // cover the same fields.
        if (Is_Empty_Text(f.Fld_Name)) break;
        add(f, f.Fld_Name, f.Col_Name);
        // The Latin field is selected separately only under an alias of its own, compared without
        // case; otherwise the query would return two columns of the same name.
        if (!Is_Empty_Text(f.Latin_Fld_Name) && !Is_Empty_Text(f.Latin_Col_Name) &&
            Upper_Text(f.Latin_Col_Name) != Upper_Text(f.Col_Name))
            add(f, f.Latin_Fld_Name, f.Latin_Col_Name);
    }
    return head;
}

o_rep_table_abs::~o_rep_table_abs() = default;

// Print_Row, cell_of and Get_Col_exp_Value use F_Row_Data_AsFlds without a null test, so Create
// must have run before anything is printed.
void o_rep_table_abs::Create() {
    O_BLOCK::Create();
    F_Row_Data_AsFlds = std::make_unique<O_Flds>();
}

// Drops the pointer of a column that is being removed, so that later loops over F_Columns do not
// touch it. Another kind of component casts to null, which matches nothing because Add_Column
// refuses null.
void o_rep_table_abs::Notification(plat::Component* c, plat::Operation op) {
    O_BLOCK::Notification(c, op);
    if (op == plat::Operation::remove) std::erase(F_Columns, dynamic_cast<O_Rep_Column*>(c));
}

// Name, size and style are fixed here; only the other attributes of the given font survive.
// Columns receive the result in Add_Column and again at the start of Print_Table.
void o_rep_table_abs::set_Header_Font(const O_Rep_Font& font) {
    F_Header_Font = font;
    F_Header_Font.Name = "MS Sans Serif";
    F_Header_Font.Size = 10;
    F_Header_Font.Style = fsBold;
}

void o_rep_table_abs::set_Footer_Font(const O_Rep_Font& font) {
    F_Footer_Font = font;
    F_Footer_Font.Name = "MS Sans Serif";
    F_Footer_Font.Size = 8;
    F_Footer_Font.Style = 0;
}

// Zero stands for "not configured": no report, no config or no number there. The callers then fall
// back on the table's own height.
int o_rep_table_abs::configured_height(std::string_view prop) const {
    const O_CustomReport* report = Report();
    if (report == nullptr || !report->Rep_Config_Class) return 0;
    const TRep_Config* config = report->Rep_Config_Class();
    return config != nullptr ? static_cast<int>(Str_To_Num(config->Get(prop))) : 0;
}

int o_rep_table_abs::Row_Height() const {
    const int configured = configured_height("ROW_HEIGHT");
    return configured > 0 ? configured : F_Row_Height;
}

// Row_Height prefers a configured height, so the new one must also go into the config when it
// holds one; otherwise the change would have no effect. A positive configured height also proves
// that the report and its config exist, which is why neither is tested again.
void o_rep_table_abs::set_Row_Height(int height) {
    F_Row_Height = height;
    if (configured_height("ROW_HEIGHT") > 0)
        Report()->Rep_Config_Class()->Put("ROW_HEIGHT", std::to_string(height));
}

int o_rep_table_abs::Header_Row_Height() const {
    const int configured = configured_height("COL_HEAD_HEIGHT");
    return configured > 0 ? configured : Header_Height;
}

T_Language o_rep_table_abs::Language() const {
    if (Language_Mode == Arab) return Get_Lang1();
    if (Language_Mode == English) return Get_Lang2();
    return O_BLOCK::Language();
}

// ---- Column list

void o_rep_table_abs::Add_Column(O_Rep_Column* column) {
    // Adding a column twice keeps one entry in the list, but the font, the dictionary load and the
    // sorting run again.
    if (column == nullptr) return;
    if (column->Owner() != this) column->set_Owner(this);
    if (std::find(F_Columns.begin(), F_Columns.end(), column) == F_Columns.end())
        F_Columns.push_back(column);
    column->Record_Design();
    column->set_Header_Font(F_Header_Font);
    column->Load_From_Dict();
    Sort_Columns();
    adjust_rep_width();
}

O_Rep_Column* o_rep_table_abs::Get_Column(int index) const {
    if (index < 0 || index >= Column_Count()) return nullptr;
    return F_Columns[static_cast<std::size_t>(index)];
}

// The comparison ignores case and outer blanks, and the first match wins. A blank id is a valid
// search: it finds the row number column, which is created with an empty id.
O_Rep_Column* o_rep_table_abs::Column(std::string_view id) const {
    const std::string wanted = Upper_Text(Trim_Text(id));
    for (O_Rep_Column* column : F_Columns)
        if (Upper_Text(Trim_Text(column->Id())) == wanted) return column;
    return nullptr;
}

// Only takes the column off the list; the object lives on. remove_Column_by_index also frees it,
// after it has left the list.
void o_rep_table_abs::remove_Column(O_Rep_Column* column) { std::erase(F_Columns, column); }

void o_rep_table_abs::remove_Column_by_index(int index) {
    O_Rep_Column* column = Get_Column(index);
    if (column == nullptr) return;
    remove_Column(column);
    column->Free();
}

// Orders by header line first and by order within the line; the stable sort leaves ties as they
// were added. The positions follow from this sequence, so they are calculated again at once.
void o_rep_table_abs::Sort_Columns() {
    std::stable_sort(F_Columns.begin(), F_Columns.end(),
                     [](const O_Rep_Column* a, const O_Rep_Column* b) {
                         if (a->Line_No != b->Line_No) return a->Line_No < b->Line_No;
                         return a->order < b->order;
                     });
    Calc_Columns_left();
}

// Finds the 1-based place among the visible columns of the one an element stands in, by its left
// edge. For a column at 100 with width 70, an element at 96 matches through the tolerance of 5 and
// one at 170 through the range. The first match wins, and -1 means none.
int o_rep_table_abs::Get_Equivalent_Visual_Column_Order(const O_Element& element) const {
    const int left = element.ARect().left;
    int place = 0;
    for (const O_Rep_Column* column : F_Columns) {
        if (column->IS_Visible() == Logic_False) continue;
        ++place;
        if (std::abs(column->Left() - left) <= 5 ||
            (left >= column->Left() && left <= column->Left() + column->Width()))
            return place;
    }
    return -1;
}

// The 1-based place among the visible columns; a hidden or foreign column gives 0, not the -1 of
// the search by element.
int o_rep_table_abs::Visual_Order(const O_Rep_Column& column) const {
    int place = 0;
    for (const O_Rep_Column* c : F_Columns) {
        if (c->IS_Visible() == Logic_False) continue;
        ++place;
        if (c == &column) return place;
    }
    return 0;
}

// The names must come in upper case, since only the column's side is converted. The position in
// the list becomes the order: {"B", "A"} gives B order 0 and A order 1. Columns not named are
// hidden, while an empty list changes nothing.
void o_rep_table_abs::set_selected_columns(const std::vector<std::string>& names) {
    if (names.empty()) return;
    for (O_Rep_Column* column : F_Columns) {
        const auto found = std::find(names.begin(), names.end(), Upper_Text(column->Name()));
        if (found == names.end()) {
            column->Hide_Item();
        } else {
            column->order = static_cast<int>(found - names.begin());
            column->Show_Item();
        }
    }
    Sort_Columns();
}

// ---- Positions

int o_rep_table_abs::Column_Gap() const { return Hor_Lines == Logic_True ? 2 : Col_Separator; }

// Walks the sorted columns from left to right and gives each shown one the next free position.
// With start 10, widths 70 and 30, gap 2 and rule 1, the columns stand at 10 and 83, before the
// report margin. Hidden columns take no room and keep their old left.
void o_rep_table_abs::Calc_Columns_left() {
    const int rule = Ver_Lines == Logic_True ? 1 : 0;
    const int start = Left_Margin() + Actual_Left() + rule;
    int x = start;
    int line = 1;
    for (std::size_t i = 0; i < F_Columns.size(); ++i) {
        O_Rep_Column* column = F_Columns[i];
        if (column->IS_Hidden() == Logic_True) continue;
        // A higher line number starts again at the left edge. This relies on the columns being
        // sorted by Line_No, as Sort_Columns leaves them.
        if (column->Line_No > line) {
            x = start;
            line = column->Line_No;
        }
        // The report margin is added only to the stored value; x stays free of it, so the margin
        // does not pile up from column to column.
        column->set_Left(x + Report_Left_Margin());
        x += column->Width();
        if (i + 1 < F_Columns.size()) x += Column_Gap() + rule;
    }
    // Must come after the columns have their places and before the labels, which take their left
    // and width from the columns.
    Calculate_Ratio_Of_Columns();

    // Header labels span the columns that name them; the others follow one another.
    x = start;
    const std::vector<O_Rep_Label_Item*> labels = Header_Labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        O_Rep_Label_Item* label = labels[i];
        if (label->IS_Hidden() == Logic_True) continue;
        const O_Rep_Column* first = nullptr;
        const O_Rep_Column* last = nullptr;
        for (const O_Rep_Column* column : F_Columns) {
            if (Upper_Text(column->Parent_Title_Item) != Upper_Text(label->Name())) continue;
            if (first == nullptr) first = column;
            if (column->IS_Hidden() == Logic_False) last = column;
        }
        if (first != nullptr) {
            label->set_Left(first->Left());
            // The label reaches from its first column to the right edge of its last shown one:
            // lefts 50 and 120 with a last width of 70 give 120 + 70 - 50 = 140. If all its
            // columns are hidden, it keeps its own width.
            if (last != nullptr) label->set_Width(last->Left() + last->Width() - first->Left());
            continue;
        }
        label->set_Left(x + Report_Left_Margin());
        x += label->Width();
        if (i + 1 < labels.size()) x += Column_Gap() + rule;
    }
    // A column may name another column instead of a label as its parent; it then takes that
    // column's left, which puts it underneath on a further line. The blank test is needed because
    // a blank name would find the row number column.
    for (O_Rep_Column* column : F_Columns)
        if (const O_Rep_Column* named = Column(column->Parent_Title_Item);
            named != nullptr && named != column && !Is_Empty_Text(column->Parent_Title_Item))
            column->set_Left(named->Left());
}

// Counts the visible columns of the first line only, as further lines stand below them. Widths 70
// and 30 with gap 2 and rule 1 give 73 + 33 = 106; taking off the last gap and adding the left
// rule leaves 105.
int o_rep_table_abs::Table_Width() const {
    const int rule = Ver_Lines == Logic_True ? 1 : 0;
    int width = 0;
    for (const O_Rep_Column* column : F_Columns)
        if (column->IS_Visible() == Logic_True && column->Line_No == 1)
            width += column->Width() + Column_Gap() + rule;
    if (!F_Columns.empty()) width = width - Column_Gap() + rule;
    return width;
}

std::vector<O_Rep_Label_Item*> o_rep_table_abs::Header_Labels() const {
    std::vector<O_Rep_Label_Item*> labels;
    for (plat::Component* c : Components())
        if (auto* label = dynamic_cast<O_Rep_Label_Item*>(c)) labels.push_back(label);
    return labels;
}

// ---- Column creation

O_Rep_Column* o_rep_table_abs::Create_Column(std::string_view id, T_Control_Type type) {
    // An existing column is returned as it is, even if it was made for another type.
    if (O_Rep_Column* existing = Column(id); existing != nullptr) return existing;
    O_Rep_Column* column = nullptr;
    if (type == IS_DATE_EDIT) {
        column = plat::Make<O_Rep_Date_Column>(this);
    } else if (type == IS_NUM_EDIT) {
        column = plat::Make<O_Rep_Num_Column>(this);
    } else if (type == IS_PICTURE) {
        // Types outside the range from IS_EDIT to IS_LIST become ID columns along with the two
        // edit types; what remains inside the range becomes a text column in the last branch.
        column = plat::Make<O_Rep_Picture_Column>(this);
    } else if (type == IS_EDIT || type == IS_EDIT_NAME || type < IS_EDIT || type > IS_LIST) {
        column = plat::Make<O_Rep_ID_Column>(this);
    } else {
        auto* text = plat::Make<O_Rep_Text_Column>(this);
        if (type == IS_CHECK) {
            // Yes or no in each side's language.
            text->Col_Value_Arabic_Event = [](O_Rep_Column&, int, O_Value& value) {
                value.set_Text(value.AsLogic() == Logic_True ? "نعم" : "لا");
            };
            text->Col_Value_Latin_Event = [](O_Rep_Column&, int, O_Value& value) {
                value.set_Text(value.AsLogic() == Logic_True ? "YES" : "NO");
            };
        }
        column = text;
    }
    // Id, name and width are set before Add_Column, which sorts and positions the table with them.
    // The tag differs from 12345, so the first print does not remove this column as a dictionary
    // column.
    column->set_Id(id);
    column->set_Name(std::string(id));
    column->set_Width(70);
    column->set_Tag(999);
    Add_Column(column);
    return column;
}

O_Rep_Column* o_rep_table_abs::Create_Data_Column(std::string_view id, std::string_view a_caption,
                                                  int order, T_Control_Type type,
                                                  std::string_view fld_name,
                                                  std::string_view l_caption) {
    // Has to be asked before Create_Column, whose result does not tell a new column from a found
    // one. A found column keeps its caption, fields and order.
    const bool existed = Column(id) != nullptr;
    O_Rep_Column* column = Create_Column(id, type);
    if (existed) return column;
    column->Fld_Name_Arab = std::string(fld_name);
    column->Fld_Name_Latin = std::string(fld_name);
    column->Caption.Assign(a_caption, l_caption);
    column->order = order;
    // Add_Column sorted the table before this order was set, so it must be sorted again.
    Sort_Columns();
    return column;
}

// Print_Table may call this at each print; from the second time on the column is found by its
// empty id and left alone. Order -1 puts it before columns of order 0 and up on its line.
void o_rep_table_abs::Make_Row_Number_Column() {
    const bool existed = Column("") != nullptr;
    O_Rep_Column* column = Create_Data_Column("", "#", -1, IS_EDIT, "", "#");
    if (existed) return;
    column->set_Width(30);
    // Print_Row raises F_Data_order_Row_No before it builds the cells, so the first data row shows
    // 1. The lambda holds the table's pointer, so the column must not be used after the table is
    // gone.
    column->Col_Value_Arabic_Event = [this](O_Rep_Column&, int, O_Value& value) {
        value.set_Text(std::to_string(F_Data_order_Row_No));
    };
    Sort_Columns();
}

// Makes a column for each chosen dictionary field that has none yet. Numbering starts at 101 and
// skipped fields use up no number, so the new columns stand after those of lower order on the same
// line.
void o_rep_table_abs::Create_Columns_From_Dict_Fields() {
    int order = 101;
    for (const T_Rep_Dict_Field& field : Chosen_Dict_Fields) {
        if (Is_Empty_Text(field.Fld_Name)) break;
        if (Is_Empty_Text(field.Col_Name) || Column(field.Col_Name) != nullptr) continue;
        O_Rep_Column* column = Make_Rep_Column_Of_Type(*this, field.Data_Type);
        column->set_Name(field.Col_Name);
        column->set_Id(field.Col_Name);
        // Print_Table finds the dictionary columns by this tag when it clears them away at the
        // first print; both places must use the same number.
        column->set_Tag(12345);
        column->Caption.Assign(field.Caption.AText(), field.Caption.LText());
        column->Fld_Name_Arab = field.Col_Name;
        column->Fld_Name_Latin =
            Is_Empty_Text(field.Latin_Col_Name) ? field.Col_Name : field.Latin_Col_Name;
        column->Dict_Id = field.Master_Dict_Id;
        // Text gets a fixed 200; other types keep their width up to 70, so 40 stays 40 and 120
        // becomes 70.
        column->set_Width(field.Data_Type == IS_TEXT ? 200 : std::min(field.Width, 70));
        column->order = order++;
        column->Decimals = 2;
        if (field.Data_Type == IS_NUMBER) column->make_column_summed();
        Add_Column(column);
        if (const O_CustomReport* report = Report(); report != nullptr && report->Rep_Config_Class)
            if (const TRep_Config* config = report->Rep_Config_Class(); config != nullptr)
                config->Set_Item(*column, epColumnData);
    }
    Sort_Columns();
}

// Makes a summed number column from each data column at index 3 or later, and returns how many
// were added.
int o_rep_table_abs::Add_Num_Columns_From_Data_Table(const O_Data_Table& data,
                                                     std::string_view dict_id) {
    int added = 0;
    for (int i = 3; i < data.Columns_Count(); ++i) {
        const O_Data_Column* source = data.Get_Column_Item(i);
        auto* column = plat::Make<O_Rep_Num_Column>(this);
        column->set_Id(source->F_Id);
        column->set_Name(source->F_Id);
        column->set_Fld_Name(source->F_Fld_Name);
        column->Summed = column->Prn_Page_Sum = column->Prn_Rep_Sum = Logic_True;
        column->Decimals = 0;
        column->set_Width(60);
        column->Caption.Assign(source->F_Caption.AText(), source->F_Caption.LText());
        column->Dict_Id = std::string(dict_id);
        // Columns whose id starts with SUM move behind the others: index 4 gives order 9 normally
        // and 204 for a sum.
        column->order = i + (Upper_Text(source->F_Id).starts_with("SUM") ? 200 : 5);
        Add_Column(column);
        ++added;
    }
    return added;
}

// ---- Printing

int o_rep_table_abs::Print_Start(int) const { return Actual_Top(); }

// Runs one whole print: columns, query, header, rows, footers, then the totals are cleared.
// Returns the top for whatever follows; a hidden or refused table returns its start, so it takes
// no room. Derived tables change the course through the virtual steps called here.
int o_rep_table_abs::Print_Table(int start_top) {
    const int start = Print_Start(start_top);
    if (IS_Hidden() == Logic_True) return start;
    for (O_Rep_Column* column : F_Columns) column->set_Header_Font(F_Header_Font);
    Sort_Columns();
    F_Current_Top = start;
    O_CustomReport* report = Report();
    if (Draw_Rows_Count == Logic_True ||
        (report != nullptr && report->Count_Rep_Rows == Logic_True))
        Make_Row_Number_Column();
    // The dictionary and user columns are made once, at the table's first print; later prints use
    // the same ones.
    if (F_Start_Flag == Logic_False) {
        F_Start_Flag = Logic_True;
        // Goes backwards because a removal moves the later columns down by one, and a forward loop
        // would then skip the next one.
        for (int i = Column_Count() - 1; i >= 0; --i)
            if (Get_Column(i)->Tag() == 12345) remove_Column_by_index(i);
        Create_Columns_From_Dict_Fields();
        Make_User_Columns();
        Sort_Columns();
    }
    // Asked once the columns exist, so a handler can look at them, but before a page is started or
    // the query opened, so that a refusal leaves both alone.
    if (Can_Print_Table() == Logic_False) return start;
    if (Need_New_Page() == Logic_True && report != nullptr) {
        report->New_Page();
        F_Current_Top = Table_Top();
    }
    for (O_Rep_Column* column : F_Columns) column->Init_Current_Values();
    // Widen_Last_Column works on the finished positions, and the header is printed from both, so
    // these steps keep their order.
    Calc_Columns_left();
    Widen_Last_Column();
    Open_Query();
    Print_Header();
    F_Row_No = 0;
    // The answer is kept for one print only; without this reset the next print would go by the
    // earlier user and site.
    F_Site_Check = site_check_unknown;
    // Each print numbers its rows from 1.
    F_Data_order_Row_No = 0;
    Print_Data_Rows();
    if (After_Print_Table_Data) After_Print_Table_Data();
    Fill_Page_With_Empty_Rows();
    // On a single page with a report footer the table footer is left out, so only the report
    // footer closes the table. With several pages both are printed, and without a report footer
    // the table footer always gets its turn.
    if ((report != nullptr && report->Local_PageCount() > 1) || Rep_Footer_Draw == Logic_False)
        Print_Footer();
    if (Rep_Footer_Draw != Logic_False) Print_Report_Footer();
    // Comes after the footers, which print these totals; a repeated print then starts from zero.
    Clear_Totals();
    return F_Current_Top + 1;
}

void o_rep_table_abs::Clear_Totals() {
    for (O_Rep_Column* column : F_Columns) {
        column->Init_Page_Total();
        column->Init_Report_Total();
    }
}

// A query takes precedence over the data table, which is rewound only when there is no query. The
// query is closed in either case; if it waits for the groups, it stays closed here and is opened
// later for their rows.
void o_rep_table_abs::Open_Query() {
    if (Data_Table != nullptr && Query == nullptr) Data_Table->First();
    if (Query == nullptr) return;
    Query->Close();
    if (Query_Waits_For_Groups()) return;
    const O_CustomReport* report = Report();
    if (report != nullptr && ignore_extra_where == Logic_False) {
        Query->set_Extra_Where(report->Extra_Where_Lines);
        Query->set_Extra_Rep_Filter(report->Extra_Filter_Lines);
    }
    DoAssign_Query_Flds(Query->Query_Flds());
    if (report != nullptr && report->Pass_Obj_SQL != nullptr && !report->Pass_Obj_SQL->empty())
        Query->Obj_Where() = *report->Pass_Obj_SQL;
    // The fields go at the head of the query's own SELECT line: the line of an earlier print
    // is put back first, so that the head is never added twice.
    Text_Lines& sql = Query->SQL();
    // The old line is put back only if it still holds exactly the text written here. SQL that was
    // replaced in the meantime is left as it is.
    if (F_Select_Head.query == Query && F_Select_Head.line < sql.count() &&
        sql[F_Select_Head.line] == F_Select_Head.changed)
        sql.set_line(F_Select_Head.line, F_Select_Head.original);
    F_Select_Head = {};
    if (const std::string head = Dict_Fields_Select_Head(Chosen_Dict_Fields); !head.empty()) {
        for (int i = 0; i < sql.count(); ++i) {
            const std::string trimmed = Trim_Text(sql[i]);
            if (!Upper_Text(trimmed).starts_with("SELECT")) continue;
            // The head goes in front of the query's own fields: with head "a.x As c1", the line
            // "select b.y" becomes "SELECT a.x As c1, b.y". Only the first line that starts with
            // SELECT is changed, and the original is stored for the next print.
            F_Select_Head = {Query, i, sql[i], "SELECT " + head + "," + trimmed.substr(6)};
            sql.set_line(i, F_Select_Head.changed);
            break;
        }
    }
    // An error code goes to the report and printing carries on; a query that is not active gives
    // no rows of its own in In_Scope.
    if (const int r = Query->Open_Query(session_id()); r != 0) {
        if (O_CustomReport* failed = Report()) failed->Note_Query_Error(r);
    } else if (Query->Active()) {
        Query->First();
    }
    // Called after a failed opening as well, so a handler must not assume an active query.
    if (AfterOpenQuery) AfterOpenQuery(*Query);
}

// The table's own handler replaces the report's filling of the parameters; the two are not
// combined.
void o_rep_table_abs::DoAssign_Query_Flds(O_Flds& params) {
    if (On_open_Query_Flds) {
        On_open_Query_Flds(params);
        return;
    }
    const O_CustomReport* report = Report();
    if (report != nullptr && report->Fill_Query_Params)
        report->Fill_Query_Params(Language(), params);
}

void o_rep_table_abs::Close_Query() {
    if (Query != nullptr) Query->Close();
}

T_Logic o_rep_table_abs::Can_Print_Table() {
    T_Logic ok = Logic_True;
    if (OnPrintTable) OnPrintTable(ok);
    return ok;
}

T_Logic o_rep_table_abs::Can_Print_Header() {
    T_Logic result = Header_Draw;
    if (OnPrintHeader) OnPrintHeader(result);
    return result;
}

T_Logic o_rep_table_abs::Can_Print_Footer() {
    T_Logic result = Footer_Draw;
    if (OnPrintFooter) OnPrintFooter(result);
    return result;
}

// Logic_True means go on, Logic_False means a stop was requested. Without a report there is
// nothing to stop the table.
T_Logic o_rep_table_abs::Check_Cancel_Rep() const {
    const O_CustomReport* report = Report();
    return Bool_To_Logic(report == nullptr || !report->Stop_Requested);
}

// Tells whether there is a current row. A requested stop overrules everything, then OnScope
// decides alone, then the active query, then the data table; with none of them the table has no
// rows.
T_Logic o_rep_table_abs::In_Scope() const {
    if (Check_Cancel_Rep() == Logic_False) return Logic_False;
    if (OnScope) {
        T_Logic ok = Logic_True;
        OnScope(ok);
        return ok;
    }
    if (Query != nullptr && Query->Active()) return Bool_To_Logic(!Query->Eof());
    if (Data_Table != nullptr) return Data_Table->Eof() == Logic_True ? Logic_False : Logic_True;
    return Logic_False;
}

// Follows the same precedence as In_Scope, so the source that is tested is also the one that
// moves. When OnScope supplies the rows, OnSkip should be set too, or the loop may test one source
// and move another.
void o_rep_table_abs::Skip_Row() {
    if (OnSkip)
        OnSkip();
    else if (Query != nullptr && Query->Active())
        Query->Next();
    else if (Data_Table != nullptr)
        Data_Table->Next();
}

T_Logic o_rep_table_abs::Row_Accepted() {
    T_Logic ok = Logic_True;
    if (OnFilter) OnFilter(ok);
    return ok;
}

int o_rep_table_abs::Table_Top() const { return Actual_Top(); }

int o_rep_table_abs::Table_Bottom() const { return Actual_Top() + Height() - 1; }

int o_rep_table_abs::Header_Band_Height() const {
    return Header_Draw == Logic_True ? Header_Row_Height() + 2 : 1;
}

int o_rep_table_abs::Footer_Band_Height() const {
    return Footer_Draw == Logic_True ? Footer_Height() + 2 : 1;
}

// The last position for data above the footer band. A table bottom of 499 and a footer height of
// 20 give a band of 22 and a result of 476; without a footer it is 498.
int o_rep_table_abs::Table_Data_Bottom() const {
    return Table_Bottom() - Footer_Band_Height() - (Footer_Draw == Logic_True ? 1 : 0);
}

// Print_Row ignores the result: an override that breaks the page acts by moving F_Current_Top to
// the new page itself.
T_Logic o_rep_table_abs::Check_Page_Break(T_basic_Rep_Table_Row_Type, int) { return Logic_False; }

int o_rep_table_abs::Row_Limit() const { return max_rows; }

void o_rep_table_abs::Print_Data_Rows() {
    while (In_Scope() == Logic_True) {
        if (Row_Accepted() == Logic_True) {
            Fire_User_Before_Print();
            Print_Row(rtTableData);
            // Zero means no limit. F_Row_No counts user rows too, so they use up the limit, and >=
            // is needed because they can carry the count past it between two tests. Filtered and
            // withheld rows do not count.
            if (Row_Limit() > 0 && F_Row_No >= Row_Limit()) break;
            Fire_User_After_Print();
        }
        Skip_Row();
    }
}

void o_rep_table_abs::Print_Header() {
    if (IS_Visible() == Logic_True) {
        if (Header_Has_Top_Line == Logic_True) Add_Table_Line();
        if (Can_Print_Header() == Logic_True) {
            Print_Header_Labels();
            Print_Row(rtTableHeader);
            // With Hor_Lines, Print_Row has already drawn the line under the row; a second one
            // here would double it.
            if (Hor_Lines == Logic_False && Header_Has_Under_Line == Logic_True) Add_Table_Line();
        }
    }
    if (After_Print_Header) After_Print_Header();
}

void o_rep_table_abs::Print_Header_Labels() {
    std::vector<O_Rep_Label_Item*> visible;
    for (O_Rep_Label_Item* label : Header_Labels())
        if (label->IS_Visible() == Logic_True) visible.push_back(label);
    // Without a visible label the line takes no height, and the title row stands directly at the
    // current top.
    if (visible.empty()) return;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        O_Rep_Label_Item* label = visible[i];
        auto element = label->Generate_Element(label->Left(), F_Current_Top, label->Width(),
                                               Header_Row_Height());
        element->Parent_Table = this;
        element->Element_Parent = epColumnHeader;
        place(std::move(element));
        if (Ver_Lines == Logic_True) {
            // The first test wins, so a single label gets the left rule type, not the right one.
            const T_Line_Type type = i == 0                    ? ltTableLeft
                                     : i + 1 == visible.size() ? ltTableRight
                                                               : ltNone;
            place(table_rule(type, label->Left() - 3, F_Current_Top - 1, Header_Row_Height() + 1,
                             type == ltTableRight ? label : nullptr));
        }
    }
    F_Current_Top += Header_Row_Height() + 1;
    if (Hor_Lines == Logic_True) Add_Table_Line();
}

void o_rep_table_abs::Print_Footer() {
    // Runs before the footer is decided on, so it is called even when the footer is not printed
    // and can still influence that decision.
    if (Before_Print_Footer) Before_Print_Footer();
    if (Can_Print_Footer() == Logic_False) return;
    if (Hor_Lines == Logic_False) Add_Table_Line();
    Print_Row(rtTableFooter);
}

void o_rep_table_abs::Print_Report_Footer() {
    if (Rep_Footer_Draw == Logic_False) return;
    if (Hor_Lines == Logic_False) Add_Table_Line();
    if (Before_Print_Rep_Footer) Before_Print_Rep_Footer();
    // The closing line is drawn only under a row that was really printed; the event after it is
    // called in either case.
    if (Print_Row(rtReportTableFooter) == Logic_True && Hor_Lines == Logic_False) Add_Table_Line();
    if (After_Print_Rep_Footer) After_Print_Rep_Footer();
}

void o_rep_table_abs::Fill_Page_With_Empty_Rows() {
    if (Footer_At_EndOfPage != Logic_True) return;
    // Leaves one more footer band free besides the one Table_Data_Bottom already keeps. With a
    // data bottom of 476, a band of 22 and a row height of 20, a row still fits at top 434 but not
    // at 435.
    while (F_Current_Top + Row_Height() <= Table_Data_Bottom() - Footer_Band_Height() &&
           Check_Cancel_Rep() == Logic_True) {
        const int before = F_Current_Top;
        Print_Row(rtEmpty);
        // A table without a visible column adds no height: stop rather than loop.
        if (F_Current_Top <= before) break;
    }
}

void o_rep_table_abs::Add_Table_Line() {
    Add_Rule(Left_Margin() + Actual_Left() + 1, Table_Width() - 1, ltHorizontalFullWidth);
}

void o_rep_table_abs::Add_Rule(int left, int width, T_Line_Type type) {
    auto rule = O_Line_Element::Create_Horizontal(left, F_Current_Top, width);
    rule->Line_Type = type;
    rule->Parent_Table = this;
    rule->set_Row_No(F_Row_No);
    // Visibility and height are read before the move, since place takes the rule over. An
    // invisible rule leaves the current top where it is.
    const bool visible = rule->Is_Visible() == Logic_True;
    const int height = rule->ARect().bottom - rule->ARect().top;
    place(std::move(rule));
    if (visible) F_Current_Top += height;
}

// Returns the rule without placing it, so that Print_Row can drop it together with a row it does
// not keep.
std::unique_ptr<O_Element> o_rep_table_abs::table_rule(T_Line_Type type, int left, int top,
                                                       int height,
                                                       O_Rep_Custom_Item* parent) const {
    auto rule = O_Line_Element::Create_Vertical(left, top, height);
    rule->Line_Type = type;
    rule->Parent_Item = parent;
    rule->Parent_Table = this;
    return rule;
}

// Takes ownership in any case; without a report the element is simply destroyed.
void o_rep_table_abs::place(std::unique_ptr<O_Element> element) {
    if (O_CustomReport* report = Report(); report != nullptr)
        report->Add_Element(std::move(element));
}

// Builds the cell for the kind of row at the current top; null means that the column has none, and
// Print_Row passes over it. Mind the argument order: Generate_Data_Element takes width before
// height, the other generators height before width.
std::unique_ptr<O_Element> o_rep_table_abs::cell_of(O_Rep_Column& column,
                                                    T_basic_Rep_Table_Row_Type kind, int left,
                                                    int height) {
    const int width = column.Width();
    switch (kind) {
        case rtEmpty:
            return column.Generate_Empty_Element(left, F_Current_Top, 0, width);
        case rtTableData: {
            auto element = column.Generate_Data_Element(nullptr, nullptr, F_Row_No, left,
                                                        F_Current_Top, width, height);
            if (column.After_Print_data) column.After_Print_data(column, F_Row_No);
            // Stores the Arabic text under the column's name, so that expressions of later columns
            // in the same row can use it through Get_Col_exp_Value.
            F_Row_Data_AsFlds->put_text(column.Name(), element->Arabic_Value().AsText());
            return element;
        }
        case rtTableHeader:
            return column.Generate_Title_Element(left, F_Current_Top, height, width);
        case rtTableFooter:
            return column.Generate_Footer_Element(left, F_Current_Top, height, width);
        case rtReportTableFooter:
            return column.Generate_Report_Footer_Element(left, F_Current_Top, height, width);
        case rtUserTableData:
            return user_cell(column, left, height);
        case rtGroupTableFooter:
        case rtGroupTableFooterLine:
            return Group_Footer_Cell(column, kind, left, height);
    }
    return nullptr;
}

void o_rep_table_abs::fire_user_print(
    const std::function<void(T_basic_rep_table_Print_type&, O_Flds&, O_Flds&)>& event) {
    if (!event) return;
    // The row is printed unless the handler changes the status. Both field sets are cleared first,
    // so values of an earlier user row do not turn up again.
    T_basic_rep_table_Print_type status = rtpColumns;
    F_User_AFlds.clear_data();
    F_User_LFlds.clear_data();
    event(status, F_User_AFlds, F_User_LFlds);
    if (status == rtpColumns) Print_Row(rtUserTableData);
}

void o_rep_table_abs::Print_User_Row(
    const std::function<void(O_Flds& arabic, O_Flds& latin)>& fill) {
    fire_user_print([&fill](T_basic_rep_table_Print_type&, O_Flds& arabic, O_Flds& latin) {
        fill(arabic, latin);
    });
}

std::unique_ptr<O_Element> o_rep_table_abs::user_cell(O_Rep_Column& column, int left, int height) {
    const O_Fld* arabic = F_User_AFlds.Fld_Is_Exist(column.Id());
    const O_Fld* latin = F_User_LFlds.Fld_Is_Exist(column.Id());
    // A column that neither side names gets no cell. If only one side has a value, the other is
    // passed on with just the column's type.
    if (arabic == nullptr && latin == nullptr) return nullptr;
    O_Value a_value(column.Data_Type);
    O_Value l_value(column.Data_Type);
    if (arabic != nullptr) a_value.set_AsText(F_User_AFlds.AsText(column.Id()));
    if (latin != nullptr) l_value.set_AsText(F_User_LFlds.AsText(column.Id()));
    auto element = column.Generate_Data_Element(&a_value, &l_value, F_Row_No, left, F_Current_Top,
                                                column.Width(), height);
    return element;
}

// Looks a name up in the active query, then in the data table if there is no query, and last among
// the cells already built in this row. Print_Row clears those at its start, so an expression can
// refer only to columns that come before its own.
void o_rep_table_abs::Get_Col_exp_Value(const O_Rep_Column& column, O_Value& value) const {
    auto found = [this](const std::string& name, std::string& text) {
        if (Query != nullptr && Query->Active() && Query->Column_Of(name) >= 0) {
            text = Query->AsText(name);
            return true;
        }
        if (Query == nullptr && Data_Table != nullptr && Data_Table->Get_Col_Index(name) >= 0) {
            text = Data_Table->Get_AsText(name);
            return true;
        }
        if (F_Row_Data_AsFlds->Fld_Is_Exist(name) != nullptr) {
            text = F_Row_Data_AsFlds->AsText(name);
            return true;
        }
        return false;
    };
    Exp_Value_From_Fields(column.Exp_Text, column.Data_Type == IS_NUMBER ? IS_NUMBER : IS_TEXT,
                          found, value);
}

// One positive answer withholds the whole row, not just the cell. Titles, empty cells and group
// lines are exempt, as are elements that are not text and columns without a dictionary.
bool o_rep_table_abs::cell_secured(const O_Rep_Column& column, O_Element& element,
                                   T_basic_Rep_Table_Row_Type kind) const {
    if (kind == rtEmpty || kind == rtTableHeader || kind == rtGroupTableFooterLine) return false;
    if (element.Data_Type != IS_TEXT || Is_Empty_Text(column.Dict_Id) ||
        column.disable_prefix == Logic_True)
        return false;
    return Check_Secured_Value(session_id(), column.Dict_Id, "", &element,
                               element.Arabic_Value().AsText()) == Logic_True;
}

bool o_rep_table_abs::row_outside_site_prefix() {
    O_CustomReport* report = Report();
    if (disable_prefix == Logic_True || report == nullptr) return false;
    const std::string session = session_id();
    // The user and his site do not change during a print: they are asked at its first row.
    if (F_Site_Check == site_check_unknown) {
        const std::string user = Get_Session_User_Id(session);
        const std::string site = Get_Session_Site_Id_Prefix(session);
        // The check is switched off only for a known user without a site prefix; with no user it
        // stays on.
        F_Site_Check = !user.empty() && site.empty() ? site_check_off : site_check_on;
        if (F_Site_Check == site_check_on)
            Append_Err_Log_Line(session, "User " + user + " has site prefix " + site);
    }
    if (F_Site_Check == site_check_off) return false;
    const O_module_Dict_List& dicts = report->Dict_List_has_prefix();
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        const std::string field = dict->AFld_Name();
        // Only dictionaries whose field occurs in the current row can decide; the first code
        // refused ends the search.
        if (Is_Empty_Text(field) || !Has_Row_Field(field)) continue;
        if (Check_Code_Prefix(session, dict->Id(), Field_Text(field)) != 0) return true;
    }
    return false;
}

// Builds all elements of a row first and places them only when nothing has refused it, so a
// dropped row leaves no part on the page. Events, secured cells and the site prefix can each
// refuse. Returns whether the row was printed.
T_Logic o_rep_table_abs::Print_Row(T_basic_Rep_Table_Row_Type kind) {
    F_Row_Data_AsFlds->clear_data();
    F_Current_Printed_Row_Type = kind;
    F_Is_Row_Printed = Logic_True;
    if (kind == rtTableData && Before_Print_Row) {
        Before_Print_Row(F_Is_Row_Printed);
        if (F_Is_Row_Printed == Logic_False) return Logic_False;
    }
    int h = Row_Height();
    if (kind == rtTableHeader) h = Header_Row_Height();
    if (kind == rtGroupTableFooterLine) h = 2;
    // A height given for this one row overrides the heights chosen above, including that of the
    // title row.
    if (F_Current_Row_Info != nullptr && F_Current_Row_Info->Height > 0)
        h = F_Current_Row_Info->Height;
    // The footer is itself part of ending a page, so testing for a break there could start another
    // one in the middle of it.
    if (kind != rtTableFooter) Check_Page_Break(kind, h);
    Before_Row_Cells(kind);
    if (Check_Cancel_Rep() == Logic_False) return Logic_False;

    const bool counted = kind != rtTableHeader && kind != rtGroupTableFooterLine;
    const bool data = kind == rtTableData || kind == rtUserTableData;
    if (counted) ++F_Row_No;
    if (data) ++F_Data_order_Row_No;
    // Taken after the page break, which may have moved the top; a dropped row goes back to this
    // position on the new page.
    const int start_top = F_Current_Top;
    const bool rules = Ver_Lines == Logic_True;
    const int x0 = Left_Margin() + Actual_Left();

    std::vector<std::unique_ptr<O_Element>> row;
    if (rules) row.push_back(table_rule(ltTableLeft, x0 - 3, F_Current_Top - 1, h + 1, nullptr));
    int line = 1;
    bool secured = data && Data_Rows_Withheld();
    bool content = false;
    O_Rep_Column* last_ruled = nullptr;
    for (O_Rep_Column* column : F_Columns) {
        // When data rows are withheld, the loop ends before the first cell, so no column code runs
        // for the row.
        if (secured || F_Is_Row_Printed == Logic_False) break;
        const bool visible = column->IS_Visible() == Logic_True;
        // Each further line of columns moves the top by the row height, and the last line is added
        // once the row is placed: two lines of 20 from top 100 stand at 100 and 120 and end at
        // 140.
        if (visible && column->Line_No > line) {
            F_Current_Top += h;
            line = column->Line_No;
            if (rules)
                row.push_back(table_rule(ltTableLeft, x0 - 3, F_Current_Top - 1, h, nullptr));
        }
        const auto cell_kind = column->Printing_Status == psCancel ? rtEmpty : kind;
        // Hidden columns are built as well, so expressions can use their text and their values
        // take part in the secured check.
        std::unique_ptr<O_Element> element = cell_of(*column, cell_kind, column->Left(), h);
        if (element == nullptr) continue;
        T_Rect rect = element->ARect();
        // The horizontal edges always come from the column, whatever the generator chose; left 100
        // and width 70 give a right edge of 171. Top and bottom stay as generated.
        rect.left = column->Left();
        rect.right = column->Left() + column->Width() + 1;
        element->set_ARect(rect);
        element->Parent_Table = this;
        if (cell_secured(*column, *element, cell_kind)) secured = true;
        if (element->Is_Visible() == Logic_True) content = true;
        row.push_back(std::move(element));
        if (visible && rules) {
            row.push_back(table_rule(ltNone, column->Left() + column->Width() - 3,
                                     F_Current_Top - 1, h + 2, column));
            last_ruled = column;
        }
    }
    if (rules && last_ruled != nullptr)
        row.push_back(table_rule(ltTableRight, last_ruled->Left() + last_ruled->Width(),
                                 F_Current_Top - 1, h + 2, last_ruled));
    // The last chance for a handler to refuse the row: all cells exist, but none has been placed.
    // The prefix check follows only for rows that are still accepted.
    if (kind == rtTableData && F_Is_Row_Printed == Logic_True && !secured && after_prepare_Row)
        after_prepare_Row(F_Is_Row_Printed);
    if (kind == rtTableData && F_Is_Row_Printed == Logic_True && !secured)
        secured = row_outside_site_prefix();

    if (F_Is_Row_Printed == Logic_True && !secured) {
        for (auto& element : row) {
            element->set_Row_No(F_Row_No);
            element->Row_Info = F_Current_Row_Info;
            place(std::move(element));
        }
        // A row without a visible cell takes no height, which is why Fill_Page_With_Empty_Rows has
        // to watch for a top that does not move.
        if (content) F_Current_Top += h;
        if (kind != rtGroupTableFooterLine && Hor_Lines == Logic_True) Add_Table_Line();
        if (kind == rtTableData && After_Print_Row) After_Print_Row();
        if (data) Data_Row_Kept();
    } else {
        // The row's elements go with `row`; its numbers and height are given back.
        if (counted) --F_Row_No;
        if (data) --F_Data_order_Row_No;
        F_Current_Top = start_top;
        F_Is_Row_Printed = Logic_False;
    }
    // Row height, row information and cancelled cells apply to one row only and are reset for the
    // next.
    F_Current_Row_Info = nullptr;
    for (O_Rep_Column* column : F_Columns) column->Printing_Status = psPrinted;
    return F_Is_Row_Printed;
}

void o_rep_table_abs::Set_Row_Color(int row_no, TColor color) {
    Set_Cell_Color(nullptr, row_no, color);
}

// Reaches only the report's current page. With a null column, all visible elements of the row are
// coloured, including rules that carry its number; with a column, only those whose parent item it
// is.
void o_rep_table_abs::Set_Cell_Color(const O_Rep_Column* column, int row_no, TColor color) {
    const O_CustomReport* report = Report();
    if (report == nullptr) return;
    const O_Rep_Page* page = report->Pages().Get_Item(report->Current_Page());
    if (page == nullptr) return;
    for (int i = 0; i < page->Element_Count(); ++i) {
        O_Element* element = page->Get_Element(i);
        if (element->Parent_Table != this || element->Row_No() != row_no) continue;
        if (column != nullptr && element->Parent_Item != column) continue;
        if (element->Is_Visible() == Logic_True) element->set_Color(color);
    }
}

}  // namespace qzv
