// The combo box over a table's rows: loading into the data table, building and filtering the
// items, and the fields of the row behind an item.
#include "ui/controls/db_combo_box.h"

#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"

namespace qzv {

namespace {

// The row of the data table an item was built from, kept as the item's object, so that the
// item finds its row whatever items a filter left out or the form put in.
struct Combo_Item_Row : Object {
    // Offers the rows of a table as combo items and answers questions about the row behind an
    // item. Load_Combo_Data completes its settings through Prepare, reads the rows into
    // F_Data_Table, and lets Build_Items turn them into items; Filter_Combo_Lists rebuilds the
    // items from the rows already held, without a new query. An item built from a row carries that
    // row's number, which the field getters use to reach the data table. The numbers fit only the
    // contents they were built from, so new contents must be followed by Build_Items.
    explicit Combo_Item_Row(int r) : row(r) {}
    int row;
};

}  // namespace

O_DB_ComboBox::O_DB_ComboBox(plat::Component* owner)
    : O_PreComboBox(owner), F_Data_Table(std::make_unique<O_Data_Table>()) {}

O_DB_ComboBox::~O_DB_ComboBox() = default;

void O_DB_ComboBox::Create() {
    O_PreComboBox::Create();
    F_Load_Empty_Item = Logic_False;
    F_Load_Disp_Key = Logic_False;
    // With this on, the select reads all fields, which Filter_Combo_Lists needs before it will
    // filter.
    F_Load_Flds = Logic_True;
    f_fill_manual = Logic_False;
    F_Combo->set_Style(plat::Combo_Style::drop_down);
}

void O_DB_ComboBox::Prepare() {
    // The event runs before the defaults, so names the form sets in it win over the dictionary's.
    if (F_Load_Data_Event) F_Load_Data_Event(this);
    if (F_Dict == nullptr) return;
    // Only blank settings are filled, and the result is kept in the members, so a later Prepare
    // finds them set and leaves them. Without a dictionary the form has to supply them all.
    if (Is_Empty_Text(F_Load_Fld_Name_Buffer)) F_Load_Fld_Name_Buffer = F_Dict->AFld_Name();
    if (Is_Empty_Text(F_Load_Fld_Name_Arabic)) F_Load_Fld_Name_Arabic = F_Dict->F_Name_AFld_Name;
    if (Is_Empty_Text(F_Load_Fld_Name_Latin)) F_Load_Fld_Name_Latin = F_Dict->F_Name_LFld_Name;
    if (Is_Empty_Text(F_Load_Table_Info_Name) && F_Dict->Table_Info() != nullptr)
        F_Load_Table_Info_Name = F_Dict->Table_Info()->Name();
}

std::string O_DB_ComboBox::Order_Text() {
    // The event changes a copy, so its order holds for this load and the stored setting stays. If
    // the order is still blank, the dictionary's name field for the current language is used, then
    // the code field.
    std::string order = F_Load_Order;
    if (F_load_order_Event) F_load_order_Event(order);
    if (Is_Empty_Text(order) && F_Dict != nullptr)
        order = Language() == Get_Lang1() ? F_Dict->F_Name_AFld_Name : F_Dict->F_Name_LFld_Name;
    if (Is_Empty_Text(order)) order = F_Load_Fld_Name_Buffer;
    return order;
}

std::string O_DB_ComboBox::Filter_Text() {
    std::string filter = F_Load_Filter;
    if (F_load_filter_Event) F_load_filter_Event(filter);
    return filter;
}

void O_DB_ComboBox::Load_Combo_Data() {
    // Leaves before Prepare, so a manually filled combo does not fire the load event here either.
    if (f_fill_manual == Logic_True) return;
    Prepare();
    // All four names are needed. Returning before the table is cleared keeps the rows and items of
    // an earlier load.
    if (Is_Empty_Text(F_Load_Table_Info_Name) || Is_Empty_Text(F_Load_Fld_Name_Buffer) ||
        Is_Empty_Text(F_Load_Fld_Name_Arabic) || Is_Empty_Text(F_Load_Fld_Name_Latin))
        return;
    // Values in both filters are literals of the system's notation, bound when the query is
    // prepared. The entry's filter leads the joined one.
    const std::string dict_filter = F_Dict != nullptr ? Dict_Filter("") : std::string();
    std::string joined;
    Add_And_Condition(Filter_Text(), dict_filter, joined);
    std::string where = joined;
    if (!Is_Empty_Text(dict_filter))
        where = Is_Empty_Text(joined) ? dict_filter : dict_filter + " and " + joined;
    std::string fields = "*";
    if (F_Load_Flds != Logic_True && F_Load_Fld_Names != "*") {
        fields = F_Load_Fld_Name_Buffer + "," + F_Load_Fld_Name_Arabic;
        // Both languages may share one name field, which is then selected once.
        if (F_Load_Fld_Name_Latin != F_Load_Fld_Name_Arabic) fields += "," + F_Load_Fld_Name_Latin;
        // A caption setting can hold several fields parted by semicolons, while the select needs
        // commas: "CODE" with "N1;N2" becomes "CODE,N1,N2".
        for (char& c : fields)
            if (c == ';') c = ',';
    }
    F_Data_Table->Clear();
    Select_To_Data_Table(session_id(), F_Load_Table_Info_Name, fields, *F_Data_Table, where,
                         Order_Text());
    Build_Items("", "");
    // Initialisation follows the building of items, so a default value has items to be matched
    // with.
    Init_Data();
}

void O_DB_ComboBox::Load_Combo_Data_from_table(const O_Data_Table& table) {
    F_Data_Table->Clear();
    // The rows are in place before Prepare, so the load event can already see them. No query runs
    // and Init_Data is not called, so the value Build_Items puts back stays.
    F_Data_Table->copy_from_table(table);
    Prepare();
    Build_Items("", "");
}

int O_DB_ComboBox::Filter_Combo_Lists(std::string_view fld_names, std::string_view fld_values) {
    // When only the code and caption fields were asked for, a filter field may be absent from the
    // rows, so the items stay as they are and their count is returned.
    if (F_Load_Flds != Logic_True) return Items_Count();
    return Build_Items(fld_names, fld_values);
}

int O_DB_ComboBox::Build_Items(std::string_view fld_names, std::string_view fld_values) {
    const bool had_items = Items_Count() > 0;
    // The text has to be read before clear_Lists; it is put back at the end, so a rebuild keeps
    // the user's value.
    const std::string remembered = had_items ? AsText() : std::string();
    if (!had_items && F_Combo != nullptr) F_Combo->set_ItemIndex(-1);
    clear_Lists();
    const Text_Lines a_names = Split_By_Char(F_Load_Fld_Name_Arabic, U';');
    const Text_Lines l_names = Split_By_Char(F_Load_Fld_Name_Latin, U';');
    O_Data_Table& rows = *F_Data_Table;
    // The text arrives holding the key prefix or nothing, and each caption field is appended to
    // it. A field the rows do not have is skipped.
    const auto caption = [&rows](const Text_Lines& names, int row, std::string text) {
        for (const Text_Line& name : names)
            if (rows.Get_Col_Index(name.text) >= 0)
                text += Combo_Caption_Part(rows.Get_Cell_AsText(name.text, row), 0);
        return text;
    };
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        // Skipped rows make item and row numbers differ: if row 1 of rows 0 to 2 is left out, item
        // 1 stands for row 2. The row object added below keeps the link.
        if (rows.Is_Row_Matched(row, fld_names, fld_values) != Logic_True) continue;
        const std::string value = rows.Get_Cell_AsText(F_Load_Fld_Name_Buffer, row);
        const std::string key = F_Load_Disp_Key == Logic_True ? value + "-" : std::string();
        Add_raw_Item(value, value, caption(a_names, row, key), caption(l_names, row, key),
                     std::make_unique<Combo_Item_Row>(row));
    }
    Refresh_Lists();
    if (F_Load_Empty_Item == Logic_True) {
        const std::string empty_code = Format().Adjust_Format_Text("");
        // Going in at the front moves the other items down one place, which their row objects make
        // harmless. This item gets no row object, so Item_Row gives -1 for it.
        Insert_Item(0, empty_code, empty_code, "", "");
        Refresh_Lists();
    }
    // Restored only if there were items before; on a first fill there is no earlier choice to
    // keep.
    if (had_items) set_AsText(remembered);
    return Items_Count();
}

int O_DB_ComboBox::Item_Row(int item) const {
    // The cast gives null for an item without an object or with one of another type, so items put
    // in by the form also answer -1.
    const auto* row = dynamic_cast<const Combo_Item_Row*>(Item_Object(item));
    return row != nullptr ? row->row : -1;
}

void O_DB_ComboBox::set_fld_by_key(std::string_view key_value, std::string_view key_fld,
                                   std::string_view fld, std::string_view value) {
    // Searches the data table and not the items, so a row hidden by a filter is found as well.
    const int row = F_Data_Table->Search_Single(key_fld, key_value);
    // An unknown key changes nothing. Captions already built from the old value stay until
    // Build_Items runs again.
    if (F_Data_Table->valid_row(row)) F_Data_Table->Set_Cell_AsText(fld, row, value);
}

std::string O_DB_ComboBox::get_fld_by_key(std::string_view key_value, std::string_view key_fld,
                                          std::string_view fld) {
    const int row = F_Data_Table->Search_Single(key_fld, key_value);
    // An unknown key gives the same empty text as an empty field, so a caller cannot tell the two
    // apart.
    return F_Data_Table->valid_row(row) ? F_Data_Table->Get_Cell_AsText(fld, row) : std::string();
}

std::string O_DB_ComboBox::get_fld_astext(std::string_view fld, int item) {
    const int row = Item_Row(item);
    return F_Data_Table->valid_row(row) ? F_Data_Table->Get_Cell_AsText(fld, row) : std::string();
}

long double O_DB_ComboBox::get_fld_asnum(std::string_view fld, int item) {
    const int row = Item_Row(item);
    // An item without a row gives 0 here, as the logic getter gives Logic_False and the text and
    // date getters an empty text.
    return F_Data_Table->valid_row(row) ? F_Data_Table->Get_Cell_AsNum(fld, row) : 0;
}

T_Logic O_DB_ComboBox::get_fld_aslogic(std::string_view fld, int item) {
    const int row = Item_Row(item);
    return F_Data_Table->valid_row(row) ? F_Data_Table->Get_Logic(fld, row) : Logic_False;
}

std::string O_DB_ComboBox::get_fld_asdate(std::string_view fld, int item) {
    const int row = Item_Row(item);
    return F_Data_Table->valid_row(row) ? F_Data_Table->Get_Date(fld, row) : std::string();
}

// The four getters for the current item pass the chosen item on, so choosing the empty item gives
// the answers for no row.
std::string O_DB_ComboBox::get_current_fld_astext(std::string_view fld) {
    return get_fld_astext(fld, Selected_Item());
}
long double O_DB_ComboBox::get_current_fld_asnum(std::string_view fld) {
    return get_fld_asnum(fld, Selected_Item());
}
T_Logic O_DB_ComboBox::get_current_fld_aslogic(std::string_view fld) {
    return get_fld_aslogic(fld, Selected_Item());
}
std::string O_DB_ComboBox::get_current_fld_asdate(std::string_view fld) {
    return get_fld_asdate(fld, Selected_Item());
}

}  // namespace qzv
