// Report columns: values, totals and the cells of every row kind.
#include "reports/engine/rep_columns.h"

#include "core/errors.h"
#include "core/field_records.h"
#include "core/keyword_tables.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/typed_values.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// Memo text prints on one line.
void flatten_memo(O_Value& value) {
    // Each "\r\n" becomes one blank, and the search goes on from that place; a lone "\n" stays as
    // it is.
    if (value.Data_Type() != IS_MEMO) return;
    std::string text = value.Text();
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    value.set_Text(text);
}

// The text is taken over as it is held and gets the type passed in, so a forced value of another
// type still ends up typed as the column.
void copy_value(const O_Value& from, T_Data_Type type, O_Value& to) {
    to.set_Data_Type(type);
    to.set_Text(from.Text());
}

}  // namespace

// ---- O_Rep_Column

void O_Rep_Column::Create() {
    O_Rep_Custom_Item::Create();
    if (dynamic_cast<o_rep_table_abs*>(Owner()) == nullptr)
        throw Error("Item Must Be Created On Report Table ");
    Alignment = haLeft;
    // A column kind sets its Data_Type before calling its inherited Create, because the current
    // values are made with that type here.
    F_Arabic_Current = O_Value::Create(Data_Type);
    F_Latin_Current = O_Value::Create(Data_Type);
}

o_rep_table_abs* O_Rep_Column::Table() const { return dynamic_cast<o_rep_table_abs*>(Owner()); }

// The table's language goes before the item's own, so the cells of one table agree on which side
// is shown.
T_Language O_Rep_Column::Language() const {
    const o_rep_table_abs* table = Table();
    return table != nullptr ? table->Language() : O_Rep_Custom_Item::Language();
}

// The mode is read back after the inherited call, so the report width and the column ratios change
// only when the mode really did.
void O_Rep_Column::set_Item_Mode(T_Rep_Item_Mode mode) {
    const T_Rep_Item_Mode before = Item_Mode();
    O_Rep_Custom_Item::set_Item_Mode(mode);
    const T_Rep_Item_Mode after = Item_Mode();
    o_rep_table_abs* table = Table();
    if (table == nullptr || before == after) return;
    O_CustomReport* report = Report();
    if (Width_Affect_Rep_Width == Logic_True && report != nullptr) {
        // Hiding passes the width as it is and showing passes it negated, so the two cancel out: a
        // column of 70 gives 70, then -70. The ratios are worked out afterwards, on the changed
        // width.
        if (before == imHidden && after == imVisible) report->Subtract_Width(-Width());
        if (before == imVisible && after == imHidden) report->Subtract_Width(Width());
    }
    table->Calculate_Ratio_Of_Columns();
}

// Name, size and style are fixed for headers; only the other parts of the given font are kept.
void O_Rep_Column::set_Header_Font(const O_Rep_Font& font) {
    F_Header_Font = font;
    F_Header_Font.Name = "MS Sans Serif";
    F_Header_Font.Size = 10;
    F_Header_Font.Style = fsBold;
}

// A single-value column has one slot for both languages, so a caller may ask for either side and
// gets the same value.
O_Value& O_Rep_Column::Current_Value(T_Language side) {
    if (Single_Value() || side == Get_Lang1()) return *F_Arabic_Current;
    return *F_Latin_Current;
}

// Starts the column afresh: a running sum loses what it had reached, since accumulated() builds on
// the current value, and the kept master record is forgotten.
void O_Rep_Column::Init_Current_Values() {
    F_Arabic_Current = O_Value::Create(Data_Type);
    F_Latin_Current = O_Value::Create(Data_Type);
    // A null table is enough to forget the record, as master_record never compares its kept read
    // with a null table.
    F_Master_Read.table = nullptr;
}

void O_Rep_Column::Do_Column_Value_Event(T_Language side, int row_no, O_Value& value) {
    const auto& event = side == Get_Lang1() ? Col_Value_Arabic_Event : Col_Value_Latin_Event;
    if (event) event(*this, row_no, value);
}

// The value comes from the forced value or else the table's field, then goes through the column's
// expression and then the event, which therefore has the last word. The result is stored as the
// side's current value, where dependent columns find it. Nothing is added to the totals here; the
// single-value kinds do that in their own version.
void O_Rep_Column::Compute_Column_Value(const O_Value* forced, T_Language side, int row_no,
                                        O_Value& target) {
    target.set_Data_Type(Data_Type);
    if (forced != nullptr) {
        copy_value(*forced, Data_Type, target);
    } else if (const o_rep_table_abs* table = Table(); table != nullptr) {
        const std::string& field = side == Get_Lang1() ? Fld_Name_Arab : Fld_Name_Latin;
        if (!field.empty()) target.set_AsText(table->Field_Text(field));
    }
    Calculate_Value(target);
    Do_Column_Value_Event(side, row_no, target);
    flatten_memo(target);
    copy_value(target, Data_Type, Current_Value(side));
}

void O_Rep_Column::Calculate_Value(O_Value& value) const {
    if (const o_rep_table_abs* table = Table(); table != nullptr && Calculated == Logic_True)
        table->Get_Col_exp_Value(*this, value);
}

// Each number is rounded before it is added, so a total equals the sum of the rounded cells. With
// 2 decimals, 1.006 twice gives 1.01 + 1.01 = 2.02, where rounding only at the end would give
// 2.01. The report, the page and every group level are fed together, and each is reset on its own.
void O_Rep_Column::Add2Total(long double number) {
    if (Summed != Logic_True) return;
    const long double a = Round_Num(Decimals, number);
    F_Rep_Total = a + Round_Num(Decimals, F_Rep_Total);
    F_Page_Total = a + Round_Num(Decimals, F_Page_Total);
    for (long double& total : F_Group_Totals) total = a + Round_Num(Decimals, total);
}

// A level the column has no total for counts as 0, and Init_Group_Total ignores such a level, so
// callers need not check the number of groups.
long double O_Rep_Column::Group_Total(int level) const {
    if (level < 0 || level >= static_cast<int>(F_Group_Totals.size())) return 0;
    return F_Group_Totals[level];
}

void O_Rep_Column::Init_Group_Total(int level) {
    if (level >= 0 && level < static_cast<int>(F_Group_Totals.size())) F_Group_Totals[level] = 0;
}

// The event is asked only when the group footer is on: it can switch the footer off for one level
// but cannot switch on a footer that is off.
bool O_Rep_Column::group_footer_on(int level) const {
    T_Logic print = Group_Footer_Draw;
    if (print == Logic_True && Print_Group) Print_Group(print, level);
    return print == Logic_True;
}

std::unique_ptr<O_Element> O_Rep_Column::Generate_Group_Footer_Element(O_Rep_Custom_Item& group,
                                                                       int level, int left, int top,
                                                                       int height, int width) {
    if (!group_footer_on(level)) return Generate_Empty_Element(left, top, height, width);
    // The totals and footers take height before width, while the element constructors and the data
    // cells take width before height. All are plain ints, so a swap would compile and only show in
    // the layout.
    auto element = total_or_caption_element(Group_Total(level), left, top, height, width);
    mark_group_footer(group, *element);
    return element;
}

// Has to run after the element is built, because it replaces the page footer's kind, font,
// alignment and parents. Second_Parent ties the cell to its group while Parent_Item stays the
// column.
void O_Rep_Column::mark_group_footer(O_Rep_Custom_Item& group, O_Element& element) const {
    element.Element_Parent = epGroupFooter;
    element.Font = group.Font;
    element.set_Alignment(Footer_Alignment);
    element.Parent_Item = const_cast<O_Rep_Column*>(this);
    element.Second_Parent = &group;
}

// Looks at Group_Footer_Draw alone and does not ask the Print_Group event, so the line does not
// depend on the level.
std::unique_ptr<O_Element> O_Rep_Column::Generate_Group_Footer_Line_Element(
    O_Rep_Custom_Item& group, int left, int top, int width) {
    if (IS_Visible() == Logic_False) return nullptr;
    const o_rep_table_abs* table = Table();
    if (table == nullptr || Group_Footer_Draw != Logic_True) return nullptr;
    auto rule = O_Line_Element::Create_Horizontal(left, top, width);
    rule->Parent_Item = this;
    rule->Second_Parent = &group;
    return rule;
}

// Summed makes Add2Total gather the numbers, while the other flags decide in which footers they
// print, so they are switched together.
void O_Rep_Column::make_column_summed() {
    Summed = Footer_Draw = Group_Footer_Draw = Prn_Page_Sum = Prn_Rep_Sum = Logic_True;
}

void O_Rep_Column::make_column_not_summed() {
    Summed = Footer_Draw = Group_Footer_Draw = Prn_Page_Sum = Prn_Rep_Sum = Logic_False;
}

// The decimals always come from the dictionary entry, but field names only fill blanks. With
// F_Force_Text the entry's captions replace both languages; otherwise each language is filled by
// itself, so a column with only its Arabic caption set keeps it and takes the Latin one from the
// entry.
void O_Rep_Column::Load_From_Dict() {
    if (const O_Dict* dict = Dict(); dict != nullptr) {
        if (Type_From_Dict()) Data_Type = dict->Data_Type();
        Decimals = dict->Format().Dec();
        if (Is_Empty_Text(Fld_Name_Arab)) Fld_Name_Arab = dict->AFld_Name();
        if (Is_Empty_Text(Fld_Name_Latin)) Fld_Name_Latin = dict->LFld_Name();
        const O_Text& entry = dict->Caption();
        if (dict->F_Force_Text == Logic_True)
            Caption.Assign(entry.AText(), entry.LText());
        else
            Caption.Assign(Is_Empty_Text(Caption.AText()) ? entry.AText() : Caption.AText(),
                           Is_Empty_Text(Caption.LText()) ? entry.LText() : Caption.LText());
    }
    O_Rep_Custom_Item::Load_From_Dict();
}

// A forced dictionary text is final and skips both the event and the caption id. Otherwise the
// work is done on a copy, so what the event changes does not pile up in the column's own Caption
// from page to page.
O_Text O_Rep_Column::Get_Header_Caption() {
    O_Text caption;
    if (const O_Dict* dict = Dict(); dict != nullptr && dict->F_Force_Text == Logic_True) {
        caption.Assign(dict->Caption().AText(), dict->Caption().LText());
        return caption;
    }
    caption.Assign(Caption.AText(), Caption.LText());
    if (HeadCaption_Event) HeadCaption_Event(caption);
    // Comes after the event and so works on the caption the event left.
    Apply_Caption_Texts(session_id(), Caption_ID, caption);
    return caption;
}

O_Text O_Rep_Column::Get_Footer_Caption() {
    O_Text caption;
    caption.Assign(Footer_Caption.AText(), Footer_Caption.LText());
    if (FootCaption_Event) FootCaption_Event(caption);
    Apply_Caption_Texts(session_id(), Footer_Caption_ID, caption);
    return caption;
}

// Counts the visible columns that stand before this one. With A visible, B hidden and C visible, C
// gets 1 and B gets -1; -1 is also the answer without a table.
int O_Rep_Column::Order_Visible() const {
    const o_rep_table_abs* table = Table();
    if (table == nullptr || IS_Hidden() == Logic_True) return -1;
    int place = 0;
    for (const O_Rep_Column* column : table->Columns()) {
        if (column == this) return place;
        if (column->IS_Visible() == Logic_True) ++place;
    }
    return -1;
}

O_Rep_Column* O_Rep_Column::Master_Column() const {
    const o_rep_table_abs* table = Table();
    if (Is_Empty_Text(Master_Column_Id) || table == nullptr) return nullptr;
    return table->Column(Master_Column_Id);
}

std::unique_ptr<O_Element> O_Rep_Column::New_Data_Element(int left, int top, int width,
                                                          int height) {
    return std::make_unique<O_Text_Element>(left, top, width, height);
}

// The values are typed here, before any text is put in, so this must come right after an element
// is made. The column kinds call it first and then add their own formats.
void O_Rep_Column::Assign_Element_Style(O_Element& element) const {
    element.Line_No = Line_No;
    element.Data_Type = Data_Type;
    element.Arabic_Value().set_Data_Type(Data_Type);
    element.Latin_Value().set_Data_Type(Data_Type);
    element.Single_Value = Bool_To_Logic(Single_Value());
    element.Dict_Id = Dict_Id;
    element.form_param = form_param;
    element.Clear_On_Empty = Clear_On_Empty;
    element.Font = Font;
    element.Border = Border;
    element.set_Alignment(Alignment);
    element.Parent_Item = const_cast<O_Rep_Column*>(this);
    element.Parent_Rep = Report();
    element.Parent_Table = Table();
}

// Finds the record that the master column's value points to. The key is the master's current
// value, so the master's cell must be made before this one in the same row, or the key would still
// be the previous row's. The pointer leads into the column's own kept read and holds only until
// the next read or reset.
const O_Flds* O_Rep_Column::master_record() {
    const O_Rep_Column* master = Master_Column();
    // A column named as its own master is treated as having none, since its value would be needed
    // before it was read.
    if (master == nullptr || master == this) return nullptr;
    const O_Table_Info* table = master->Master_Table();
    if (table == nullptr) return nullptr;
    const std::string key = master->Current_Value(Language()).AsText();
    // Rows that repeat the key are answered without a new read, and so is a key that was not found
    // before.
    if (F_Master_Read.table == table && F_Master_Read.key == key)
        return F_Master_Read.found ? &F_Master_Read.record : nullptr;
    F_Master_Read.table = table;
    F_Master_Read.key = key;
    // Marked as not found before the keys are built, so leaving early for lack of keys is kept as
    // a miss and not as the earlier key's record.
    F_Master_Read.found = false;
    F_Master_Read.record.clear_data();
    const std::string session = session_id();
    auto keys = std::make_unique<O_Flds>();
    // A table registered without keys of its own is keyed as the master column's entry.
    if (Add_Table_Key_Flds(session, table, *keys) == Logic_False)
        if (const O_Dict* dict = master->Dict(); dict != nullptr) keys = dict->Key_Flds("");
    if (keys->count() == 0) return nullptr;
    // Only the last key field takes the master's value; the ones before it keep what they got when
    // the key list was made.
    keys->Get(keys->count() - 1)->set_AsText(key);
    F_Master_Read.found =
        Get_Rec_By_Info(session, table, keys.get(), "", F_Master_Read.record) == 0;
    return F_Master_Read.found ? &F_Master_Read.record : nullptr;
}

// The cell is made by the column kind, styled, and then filled side by side. A side taken from the
// master record skips the expression, the event and the totals, which all belong to
// Compute_Column_Value.
std::unique_ptr<O_Element> O_Rep_Column::Generate_Data_Element(const O_Value* forced_arabic,
                                                               const O_Value* forced_latin,
                                                               int row_no, int left, int top,
                                                               int width, int height) {
    auto element = New_Data_Element(left, top, width, height);
    Assign_Element_Style(*element);
    const O_Flds* record = master_record();
    // A side takes the master record's field; without the record or the field, or with a forced
    // value, the side is computed.
    auto fill = [&](T_Language side, const O_Value* forced, O_Value& value) {
        const std::string& field = side == Get_Lang1() ? Fld_Name_Arab : Fld_Name_Latin;
        if (record != nullptr && forced == nullptr && !Is_Empty_Text(field) &&
            record->Fld_Is_Exist(field) != nullptr) {
            value.set_Data_Type(Data_Type);
            value.set_AsText(record->AsText(field));
            // The current value is set on this path too, so a column that has this one as its
            // master finds its key.
            copy_value(value, Data_Type, Current_Value(side));
        } else {
            Compute_Column_Value(forced, side, row_no, value);
        }
    };
    fill(Get_Lang1(), forced_arabic, element->Arabic_Value());
    // The second side is filled only for two-language columns; a second pass over a single-value
    // column would add its number to the totals twice.
    if (!Single_Value()) fill(Get_Lang2(), forced_latin, element->Latin_Value());
    element->set_Row_No(row_no);
    element->Element_Parent = epColumnData;
    return element;
}

std::unique_ptr<O_Element> O_Rep_Column::Generate_Empty_Element(int left, int top, int height,
                                                                int width) {
    auto element = std::make_unique<O_Element>(left, top, width, height);
    Assign_Element_Style(*element);
    // The cell holds no value: typed as the column's, an empty number would show and export as 0
    // and an empty logic as "No".
    element->Data_Type = IS_TEXT;
    element->Arabic_Value().set_Data_Type(IS_TEXT);
    element->Latin_Value().set_Data_Type(IS_TEXT);
    // Replaces the column's font given by the styling, so that blank cells follow the table.
    if (const o_rep_table_abs* table = Table(); table != nullptr) element->Font = table->Font;
    element->Element_Parent = epColumnData;
    return element;
}

std::unique_ptr<O_Element> O_Rep_Column::Generate_Title_Element(int left, int top, int height,
                                                                int width) {
    const o_rep_table_abs* table = Table();
    // A column without a header still gets a blank cell when the table draws headers, which keeps
    // the header row whole; with the table's headers off there is no cell.
    if (Header_Draw == Logic_False) {
        if (table != nullptr && table->Header_Draw == Logic_True)
            return Generate_Empty_Element(left, top, height, width);
        return nullptr;
    }
    auto element = std::make_unique<O_Text_Element>(left, top, width, height);
    const O_Text caption = Get_Header_Caption();
    element->Arabic_Value().set_Text(caption.AText());
    element->Latin_Value().set_Text(caption.LText());
    element->set_Alignment(Header_Alignment);
    element->Font = table != nullptr ? table->Header_Font() : Header_Font();
    element->Border = Border;
    element->Parent_Item = this;
    element->Parent_Rep = Report();
    element->Parent_Table = table;
    element->Element_Parent = epColumnHeader;
    return element;
}

// Shared by the page, report and group footers, which differ only in the total they pass. The
// number is used only for a summed IS_NUMBER column; any other column prints its footer caption,
// and the total is ignored.
std::unique_ptr<O_Element> O_Rep_Column::total_or_caption_element(long double total, int left,
                                                                  int top, int height, int width) {
    std::unique_ptr<O_Element> element;
    if (Summed == Logic_True && Data_Type == IS_NUMBER) {
        auto number = std::make_unique<O_Num_Element>(left, top, width, height);
        number->Dec = Decimals;
        number->Single_Value = Logic_True;
        number->Arabic_Value().set_AsNum(Round_Num(Decimals, total));
        element = std::move(number);
    } else {
        element = std::make_unique<O_Text_Element>(left, top, width, height);
        const O_Text caption = Get_Footer_Caption();
        element->Arabic_Value().set_Text(caption.AText());
        element->Latin_Value().set_Text(caption.LText());
    }
    const o_rep_table_abs* table = Table();
    element->set_Alignment(Footer_Alignment);
    element->Font = table != nullptr ? table->Font : Font;
    element->Border = Border;
    element->Parent_Item = this;
    element->Parent_Rep = Report();
    element->Parent_Table = table;
    element->Element_Parent = epColumnFooter;
    return element;
}

// Prints the page total as it stands and does not clear it.
std::unique_ptr<O_Element> O_Rep_Column::Generate_Footer_Element(int left, int top, int height,
                                                                 int width) {
    if (Footer_Draw == Logic_False) {
        const o_rep_table_abs* table = Table();
        if (table != nullptr && table->Footer_Draw == Logic_True)
            return Generate_Empty_Element(left, top, height, width);
        return nullptr;
    }
    return total_or_caption_element(F_Page_Total, left, top, height, width);
}

std::unique_ptr<O_Element> O_Rep_Column::Generate_Report_Footer_Element(int left, int top,
                                                                        int height, int width) {
    const o_rep_table_abs* table = Table();
    if (table != nullptr && table->Rep_Footer_Draw == Logic_False)
        return Generate_Empty_Element(left, top, height, width);
    auto element = total_or_caption_element(F_Rep_Total, left, top, height, width);
    if (Rep_Footer_Arabic_Data_Event) Rep_Footer_Arabic_Data_Event(element->Arabic_Value());
    // A total is marked single-value above, so the Latin event is not called for it.
    if (Rep_Footer_Latin_Data_Event && element->Single_Value == Logic_False)
        Rep_Footer_Latin_Data_Event(element->Latin_Value());
    return element;
}

TColor O_Rep_Column::Element_Color(const O_Element& element, TColor reached) const {
    if (Is_Special_Color(User_Color) == Logic_True) return User_Color;
    if (element.Element_Parent == epColumnHeader) return 0xC0C0C0;
    if (element.Line_No >= 2) return 0xCBFEFC;
    return reached;
}

// The cell is placed by the column, and only the top is taken from the given rectangle. With Left
// 100 and Width 70 the cell runs from 100 to 169; with top 40 and a row height of 18 its bottom is
// 58. Kinds that are not column cells keep their rectangle.
T_Rect O_Rep_Column::Element_Rect(const O_Element& element, const T_Rect& rect) const {
    const o_rep_table_abs* table = Table();
    if (table == nullptr) return Get_Adjusted_Rect(rect);
    const T_Element_Parent kind = element.Element_Parent;
    if (kind != epColumnData && kind != epColumnHeader && kind != epColumnFooter &&
        kind != epGroupFooter)
        return Get_Adjusted_Rect(rect);
    int h = 0;
    if (element.Row_Info != nullptr && element.Row_Info->Height >= 1) h = element.Row_Info->Height;
    T_Rect placed{Left(), rect.top, Left() + Width() - 1, rect.top + h};
    // Without a height from the row itself, the table's height for that kind of row is used.
    if (h == 0) {
        if (kind == epColumnData) placed.bottom += table->Row_Height();
        if (kind == epColumnHeader) placed.bottom += table->Header_Row_Height();
        if (kind == epColumnFooter || kind == epGroupFooter)
            placed.bottom += table->Footer_Height();
    }
    return Get_Adjusted_Rect(placed);
}

T_Hor_Alignment O_Rep_Column::Element_Alignment(const O_Element& element) const {
    return element.Element_Parent == epColumnHeader ? Header_Alignment : Alignment;
}

// ---- Kinds

void O_Rep_Text_Column::Create() {
    Data_Type = IS_TEXT;
    O_Value_Column::Create();
}

// Both names are set alike, so code that picks the field by language reads the same field for
// either side.
void O_Rep_Single_Value_Column::set_Fld_Name(std::string_view name) {
    Fld_Name_Arab = std::string(name);
    Fld_Name_Latin = std::string(name);
}

// Differs from the two-language version in its order: the event comes before the expression, so
// the expression works on what the event supplied. Get_Data_Event, when set, takes the place of
// the column value event. A number is added to the totals on each call, so a row's value must be
// computed just once.
void O_Rep_Single_Value_Column::Compute_Column_Value(const O_Value* forced, T_Language, int row_no,
                                                     O_Value& target) {
    target.set_Data_Type(Data_Type);
    if (forced != nullptr) {
        copy_value(*forced, Data_Type, target);
    } else if (const o_rep_table_abs* table = Table(); table != nullptr && !Fld_Name().empty()) {
        target.set_AsText(table->Field_Text(Fld_Name()));
    }
    if (Get_Data_Event)
        Get_Data_Event(target);
    else
        Do_Column_Value_Event(Get_Lang1(), row_no, target);
    Calculate_Value(target);
    if (Data_Type == IS_NUMBER) {
        const long double number = Round_Num(Decimals, target.AsNum());
        // The row's own number goes into the totals before the running sum is made. For 10, 5 and
        // 7 an accumulating column shows 10, 15 and 22 and totals 22; adding the shown values
        // would give 47.
        Add2Total(number);
        target.set_AsNum(accumulated(number));
    }
    flatten_memo(target);
    // Must stay last: until here the current value is still the previous row's, which
    // accumulated() needs.
    copy_value(target, Data_Type, Current_Value(Get_Lang1()));
}

void O_Rep_ID_Column::Create() {
    Data_Type = IS_TEXT;
    O_Rep_Single_Value_Column::Create();
}

// A table set on the column goes before the dictionary entry's; with neither, the answer is null
// and columns that depend on this one compute their values themselves.
O_Table_Info* O_Rep_ID_Column::Master_Table() const {
    if (Master_table_Info != nullptr) return Master_table_Info;
    const O_Dict* dict = Is_Empty_Text(Dict_Id) ? nullptr : Get_Dict_By_Id(session_id(), Dict_Id);
    return dict != nullptr ? dict->Table_Info() : nullptr;
}

void O_Rep_Date_Column::Create() {
    Data_Type = IS_DATE;
    O_Rep_Single_Value_Column::Create();
}

std::unique_ptr<O_Element> O_Rep_Date_Column::New_Data_Element(int left, int top, int width,
                                                               int height) {
    return std::make_unique<O_Date_Element>(left, top, width, height);
}

void O_Rep_Date_Column::Assign_Element_Style(O_Element& element) const {
    O_Rep_Single_Value_Column::Assign_Element_Style(element);
    element.Date_Type = Date_Type;
    element.Date_Format = Date_Format;
}

void O_Rep_Num_Column::Create() {
    Data_Type = IS_NUMBER;
    O_Rep_Single_Value_Column::Create();
    // Set after the inherited Create, because O_Rep_Column::Create sets haLeft and would undo it.
    Alignment = haRight;
}

std::unique_ptr<O_Element> O_Rep_Num_Column::New_Data_Element(int left, int top, int width,
                                                              int height) {
    return std::make_unique<O_Num_Element>(left, top, width, height);
}

void O_Rep_Num_Column::Assign_Element_Style(O_Element& element) const {
    O_Rep_Single_Value_Column::Assign_Element_Style(element);
    // The cast can fail: Generate_Empty_Element styles a plain O_Element through this same method,
    // and that has no number formats.
    if (auto* number = dynamic_cast<O_Num_Element*>(&element)) {
        number->Dec = Decimals;
        number->Negative_Format = Negative_Format;
        number->PrintingFormat = PrintingFormat;
    }
}

// Adds the row's number to the value the previous row showed, which is still the current value at
// this point.
long double O_Rep_Num_Column::accumulated(long double number) {
    if (Accumlated != Logic_True) return number;
    return Round_Num(Decimals, Current_Value(Get_Lang1()).AsNum()) + number;
}

// Styled like the column's data cells, with its font and number formats, where
// total_or_caption_element uses the table's font. The kind is set after the styling.
std::unique_ptr<O_Element> O_Rep_Num_Column::total_element(long double total, int left, int top,
                                                           int height, int width) const {
    auto element = std::make_unique<O_Num_Element>(left, top, width, height);
    Assign_Element_Style(*element);
    element->Arabic_Value().set_AsNum(Round_Num(Decimals, total));
    element->Element_Parent = epColumnFooter;
    return element;
}

std::unique_ptr<O_Element> O_Rep_Num_Column::Generate_Footer_Element(int left, int top, int height,
                                                                     int width) {
    // Gives a blank cell without asking the table's Footer_Draw, unlike the general column.
    if (Footer_Draw == Logic_False) return Generate_Empty_Element(left, top, height, width);
    // The 0 is never printed: a column that is not summed gets its footer caption.
    if (Summed != Logic_True) return total_or_caption_element(0, left, top, height, width);
    if (Prn_Page_Sum == Logic_False) return nullptr;
    return total_element(F_Page_Total, left, top, height, width);
}

std::unique_ptr<O_Element> O_Rep_Num_Column::Generate_Group_Footer_Element(O_Rep_Custom_Item& group,
                                                                           int level, int left,
                                                                           int top, int height,
                                                                           int width) {
    if (!group_footer_on(level)) return Generate_Empty_Element(left, top, height, width);
    auto element = total_element(Group_Total(level), left, top, height, width);
    mark_group_footer(group, *element);
    // Overrides the footer alignment set by mark_group_footer, so the total lines up with the
    // numbers above it.
    element->set_Alignment(Alignment);
    // Columns made from the user's definitions keep their running group total.
    if (Accumlated == Logic_True && Tag() != 12347) Init_Group_Total(level);
    return element;
}

std::unique_ptr<O_Element> O_Rep_Num_Column::Generate_Report_Footer_Element(int left, int top,
                                                                            int height, int width) {
    // Here the column's own Prn_Rep_Sum decides, not the table's Rep_Footer_Draw as in the general
    // column.
    if (Prn_Rep_Sum == Logic_False) return Generate_Empty_Element(left, top, height, width);
    auto element = total_element(F_Rep_Total, left, top, height, width);
    if (Rep_Footer_Arabic_Data_Event) Rep_Footer_Arabic_Data_Event(element->Arabic_Value());
    return element;
}

void O_Rep_Logic_Column::Create() {
    Data_Type = IS_LOGIC;
    O_Rep_Single_Value_Column::Create();
}

void O_Rep_Picture_Column::Create() {
    Data_Type = IS_IMAGE;
    O_Rep_Single_Value_Column::Create();
}

std::unique_ptr<O_Element> O_Rep_Picture_Column::New_Data_Element(int left, int top, int width,
                                                                  int height) {
    // A picture has no element class of its own here; a plain element is marked by its type
    // instead.
    auto element = std::make_unique<O_Element>(left, top, width, height);
    element->set_Element_Type(etPicture);
    return element;
}

// The table is passed as the owner, which O_Rep_Column::Create insists on. A type without a branch
// here, such as IS_MEMO or IS_IMAGE, gets a text column, whose Create sets Data_Type to IS_TEXT.
O_Rep_Column* Make_Rep_Column_Of_Type(o_rep_table_abs& table, T_Data_Type type) {
    if (type == IS_NUMBER) return plat::Make<O_Rep_Num_Column>(&table);
    if (type == IS_DATE) return plat::Make<O_Rep_Date_Column>(&table);
    if (type == IS_LOGIC) return plat::Make<O_Rep_Logic_Column>(&table);
    return plat::Make<O_Rep_Text_Column>(&table);
}

}  // namespace qzv
