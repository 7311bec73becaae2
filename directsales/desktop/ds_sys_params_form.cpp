/*
 * Builds the tabbed system parameters form and moves its values between the controls, the stored
 * parameters, three grids and a workstation file. The layout comes from the lists of tabs and
 * controls, and the grids are then placed below the controls of their tabs. Starting and clearing
 * both fill the form from what is stored and then from the workstation file. A save adjusts some
 * controls, stores the values and the grids, and refreshes the parameters held in memory. Step
 * results are numbers with 0 for success, and the first failure is handed to the form's operation
 * error. The grid pointers are set while the form is designed, so that must come first.
 */
#include "directsales/desktop/ds_sys_params_form.h"

#include <filesystem>
#include <limits>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dir_files.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_param_ctrls.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/ds_param_rows.h"
#include "directsales/kernel/item_classify_seed.h"
#include "directsales/kernel/sa_params.h"
#include "shell/desktop/form_ini_values.h"
#include "shell/desktop/form_param_values.h"
#include "shipments/shipment_lookups.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The items grid and the shower grid share this table; the PARAM_ID that each adds in its
// Key_Flds_Event keeps their rows apart.
constexpr std::string_view Sys_Params_Table = "DS_DEF_INV_ITEMS_TBL";
// Rows of a column of parameter controls on a tab before the second column begins.
constexpr int Sys_Params_Column_Rows = 17;
// Two columns take 740, which fits the 760 of the page control.
constexpr int Sys_Params_Column_Width = 370;
// The tabs (from 0) that hold a grid below their controls, and the grids' places.
constexpr std::size_t Sys_Params_Items_Tab = 0;
// Counted from 0, while the control list counts tabs from 1: this tab is Tab 6 there.
constexpr std::size_t Sys_Params_Disc_Tab = 5;
constexpr std::size_t Sys_Params_Shower_Tab = 7;
constexpr int Sys_Params_Items_Top = 466;
constexpr int Sys_Params_Items_Height = 86;
constexpr int Sys_Params_Disc_Top = 200;
constexpr int Sys_Params_Shower_Top = 360;
// The columns of a discount slice, in the grid and in the store.
constexpr const char* Sys_Params_Disc_Columns[] = {"FROM_BP", "TO_BP", "DISC_RATIO"};
// The keys the workstation file keeps.
constexpr const char* Sys_Params_Ini_Keys[] = {"SA_DEF_SL_LOC", "DS_BRANCH_PREFIX", "SA_DEF_ST",
                                               "DS_FEES_TYPE"};

// Where a tab's controls must end: above its grid.
int Sys_Params_Tab_Bottom(std::size_t tab) {
    switch (tab) {
        case Sys_Params_Items_Tab:
            return Sys_Params_Items_Top;
        case Sys_Params_Disc_Tab:
            return Sys_Params_Disc_Top;
        case Sys_Params_Shower_Tab:
            return Sys_Params_Shower_Top;
        default:
            // Without a grid the height never forces a new column, so only the number of rows
            // does.
            return std::numeric_limits<int>::max();
    }
}

O_Grid* Sys_Params_Grid(O_Form& form, plat::WinControl* sheet, const char* name, int top,
                        int height) {
    auto* grid = Place_Control<O_Grid>(&form, name, 16, top, 700, height);
    grid->set_Parent(sheet);
    grid->set_ID(name);
    return grid;
}

// An empty field name makes a column that is shown but neither bound to a field nor saved.
O_Column* Sys_Params_Column(O_Grid* grid, const char* id, T_Control_Type kind, const char* field,
                            const char* a_caption, const char* l_caption) {
    O_Column* column = grid->Add_column(id, kind);
    if (*field != '\0') column->set_Fld_Name(field);
    column->set_Saved(*field != '\0');
    column->Caption().Assign(a_caption, l_caption);
    column->set_Col_Width(kind == IS_NUM_EDIT ? 100 : 150);
    return column;
}

// A missing control reads as empty text, so comparing the result with "0" or "1" simply fails for
// it.
std::string Sys_Params_Check_Text(const O_Control* control) {
    return control != nullptr ? Trim_Text(control->AsText()) : std::string();
}

}  // namespace

void TDS_SYS_PARAMS::Design() {
    set_Name("DS_SYS_PARAMS");
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("DS_SYS_PARAMS");
    f_prop->Caption().Assign("محددات النظام", "System Parameters");
    f_prop->OnStartForm = [this](plat::Component*) { Form_Start(); };
    // A clear brings the stored values back instead of leaving the form blank.
    f_prop->OnClear = [this](plat::Component*) { Fill_Form(); };
    f_prop->OnSave = [this](plat::Component*) { Save_Params(); };
    f_prop->OnDelete = [this](plat::Component*) { Delete_Params(); };
    f_prop->After_Commit = [this](plat::Component*) { Show_Msg_No(Language(), -2001); };
    // The lookups by name below find only controls that already exist, and the classification
    // button used by a handler is made here too.
    Design_Tabs();
    for (const char* forced : {"DEF_STORE", "DS_DEF_SRV_CENTER"})
        if (O_Control* control = Ctrl(forced)) control->Force_Mode(CONTROL_IS_EDITED);
    // Only the exact text "1" enables the button; blank or any other text disables it.
    if (O_Control* use = Ctrl("DS_USE_ITEM_CLASSIFY"))
        use->set_OnChangeValue([this, use](plat::Component*) {
            f_classify->set_Enabled(Sys_Params_Check_Text(use) == "1");
        });
    if (O_Control* self = Ctrl("DS_USE_SELF_CONTRACTOR"))
        self->set_OnChangeValue([this, self](plat::Component*) {
            if (O_Control* percent = Ctrl("DS_RET_TAX_PERCENT"))
                percent->set_Enabled(Sys_Params_Check_Text(self) == "1");
        });
    SetBounds(0, 0, 780, 680);
}

// Keeps three running values for each tab: the visible rows placed, the next top and the left
// shift. The sheets stand in the order of the tab list, which must have at least nine tabs because
// the classification button goes on sheets[8].
void TDS_SYS_PARAMS::Design_Tabs() {
    auto* pages = Place_Control<O_PageControl>(this, "DS_PARAMS_PAGES", 8, 40, 760, 620);
    std::vector<plat::WinControl*> sheets;
    for (const T_DS_Param_Tab& tab : DS_Sys_Param_Tabs())
        sheets.push_back(Place_DS_Param_Sheet(*this, pages, tab.ACaption, tab.LCaption));
    // A tab fills its first column, then the second, which begins after a column's number of
    // rows or where the next control would reach the tab's grid.
    std::vector<int> rows(sheets.size(), 0);
    std::vector<int> tops(sheets.size(), 10);
    std::vector<int> lefts(sheets.size(), 0);
    for (const T_DS_Param_Ctrl& entry : DS_Sys_Param_Ctrls()) {
        // Tab must name an existing tab, since the result indexes the sheets and the running
        // values directly.
        const std::size_t tab = static_cast<std::size_t>(entry.Tab - 1);
        const int height = DS_Param_Ctrl_Height(entry);
        // On the tab whose grid begins at 200, controls 30 high would fill tops 10 to 160 and end
        // at 190; the seventh would reach 220, so it starts the second column at top 10. A left
        // shift other than 0 means that the second column has begun, and no third one follows.
        if (!entry.Field.Hidden && lefts[tab] == 0 &&
            (rows[tab] == Sys_Params_Column_Rows ||
             tops[tab] + height > Sys_Params_Tab_Bottom(tab))) {
            tops[tab] = 10;
            lefts[tab] = Sys_Params_Column_Width;
        }
        O_Control* control = Place_DS_Param_Ctrl(*this, sheets[tab], entry, tops[tab]);
        // Place_DS_Param_Ctrl is given only a top, so the shift to the second column is added to
        // the left it chose.
        control->SetBounds(control->Left() + lefts[tab], control->Top(), control->Width(),
                           control->Height());
        // A hidden control is created like the others but takes up no row or height, so it leaves
        // no gap.
        if (!entry.Field.Hidden) {
            tops[tab] += height;
            ++rows[tab];
        }
    }
    Design_Items_Grid(sheets[Sys_Params_Items_Tab]);
    Design_Disc_Grid(sheets[Sys_Params_Disc_Tab]);
    Design_Shower_Grid(sheets[Sys_Params_Shower_Tab]);
    f_classify = Place_Control<O_UserBtn>(this, "item_classify_button", 16, 50, 220, 25);
    f_classify->set_Parent(sheets[8]);
    f_classify->Caption().Assign("اضافة تصنيف الأصناف", "Add Items Classifications");
    // Stays disabled until a change of DS_USE_ITEM_CLASSIFY to "1" enables it.
    f_classify->set_Enabled(false);
    // The seeding runs at the click, apart from the form's save, and its result number goes
    // straight to the message.
    f_classify->set_OnClick([this](plat::Component*) {
        Show_Error_Msg(Language(), Seed_Item_Classifications(session_id()));
    });
}

void TDS_SYS_PARAMS::Design_Items_Grid(plat::WinControl* sheet) {
    f_items = Sys_Params_Grid(*this, sheet, "DS_INV_ITEMS_GRID", Sys_Params_Items_Top,
                              Sys_Params_Items_Height);
    f_items->set_Table_Info_Name(Sys_Params_Table);
    Sys_Params_Column(f_items, "COUNTER", IS_COUNTER_COLUMN, "COUNTER", "#", "#");
    O_Column* item = Sys_Params_Column(f_items, "ITEM_ID", IS_EDIT, "ID", "رقم الصنف", "Item ID");
    item->set_Dict_ID("ST_ITEM");
    // The item must exist, else the operator is told; its record fills the name beside it.
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        if (const int result = Valid_Cell_Id(col, row, nullptr, Logic_True); result != 0) {
            col->execute_error(result);
            ok = Logic_False;
        }
    };
    // The name has no field of its own to save; it follows the ITEM_ID column as its master and
    // takes ANAME or LNAME.
    O_Column* name = Sys_Params_Column(f_items, "ITEM_NAME", IS_TEXT_EDIT, "", "الإسم", "Name");
    name->set_External_Ctrl(true);
    name->set_Master_Ctrl_ID("ITEM_ID");
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->Disable_Org_Ctrl();  // shown only, from the start
    Sys_Params_Column(f_items, "QTY", IS_NUM_EDIT, "QTY", "الكمية", "Qty");
    // The cast relies on IS_COMBO giving a combo column; the type is stored in SENT as "0" or "1".
    auto* type = static_cast<O_Combo_Column*>(
        Sys_Params_Column(f_items, "DS_INV_ITEM_TYPE", IS_COMBO, "SENT", "النوع", "Type"));
    // One stored code in both languages: the captions come from the items.
    type->set_Fld_Name_Latin("SENT");
    type->Add_Item("0", "0", "عادي", "Regular");
    type->Add_Item("1", "1", "إداري", "Admin");
    f_items->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("PARAM_ID", "DS_INV_ITEM"); };
}

// The shower rows reuse the table's general fields: the ratio is in QTY, the least points in
// LREMARKS and the start date in ID, which holds an item number in the items grid. The fields can
// therefore be read correctly only together with PARAM_ID.
void TDS_SYS_PARAMS::Design_Shower_Grid(plat::WinControl* sheet) {
    f_shower = Sys_Params_Grid(*this, sheet, "DS_SHOWER_RATIO_GRID", Sys_Params_Shower_Top, 200);
    f_shower->set_Table_Info_Name(Sys_Params_Table);
    f_shower->Caption().Assign("محددات نسب الشاور", "Shower Ratio Parameters");
    Sys_Params_Column(f_shower, "SHOWER_COUNTER", IS_COUNTER_COLUMN, "COUNTER", "#", "#");
    Sys_Params_Column(f_shower, "SHOWER_RATIO", IS_NUM_EDIT, "QTY", "نسبة الشاور في الفاتورة",
                      "Shower Precent in invoice");
    Sys_Params_Column(f_shower, "SHOWER_MIN_BP", IS_NUM_EDIT, "LREMARKS",
                      "أقل نقاط لتفعيل محدد الشاور", "Shower Param  Min BP");
    Sys_Params_Column(f_shower, "SHOWER_START_DATE", IS_DATE_EDIT, "ID", "بداية تفعيل النسبة",
                      "% Start Date");
    f_shower->Key_Flds_Event = [](O_Flds& keys) {
        keys.Add_Text_Fld("PARAM_ID", "DS_SHOWER_PARAM");
    };
}

void TDS_SYS_PARAMS::Design_Disc_Grid(plat::WinControl* sheet) {
    f_disc = Sys_Params_Grid(*this, sheet, "SHIPMENT_FEES_DISC_GRID", Sys_Params_Disc_Top, 200);
    f_disc->Caption().Assign("خصم مصاريف الشحن", "Shipping Fees Disc. ");
    Sys_Params_Column(f_disc, "LEVEL_ID", IS_COUNTER_COLUMN, "", "#", "#");
    // Not bound to a table: the columns carry their keys for the workstation file only.
    for (auto [id, a_caption, l_caption] :
         {std::tuple{"FROM_BP", "من نقاط", "From BP"}, std::tuple{"TO_BP", "إلى نقاط", "To BP"},
          std::tuple{"DISC_RATIO", "نسبة الخصم", "Disc Ratio"}}) {
        O_Column* column = Sys_Params_Column(f_disc, id, IS_NUM_EDIT, id, a_caption, l_caption);
        // Sys_Params_Column marks a column that has a field as saved, so the mark has to be taken
        // off again here.
        column->set_Saved(false);
    }
    f_disc->get_column_by_id("TO_BP")->On_Valid = [this](O_Column*, int row, T_Logic& ok) {
        TO_BP_Valid(row, ok);
    };
}

// Gives null both when no component has the name and when the component is not an O_Control, so
// callers test the result before using it.
O_Control* TDS_SYS_PARAMS::Ctrl(std::string_view name) const {
    return dynamic_cast<O_Control*>(Find_Component(std::string(name)));
}

void TDS_SYS_PARAMS::Form_Start() {
    f_prop->set_Confirm_Close(false);
    // The fill must come before the country test, or the test would see a blank control and not
    // the stored country.
    Fill_Form();
    // A stored country is kept, so that a save does not overwrite it; "QVR" only fills a blank.
    if (O_Control* country = Ctrl("DS_COUNTRY");
        country != nullptr && Is_Empty_Text(country->AsText()))
        country->set_AsText("QVR");
}

// Serves the start as well as each clear, so the grids are initialised before they are filled
// again.
void TDS_SYS_PARAMS::Fill_Form() {
    Load_Form_Values_No_User(*this);
    f_items->Init_Data();
    f_items->Retrieve_Grid();
    f_shower->Init_Data();
    f_shower->Retrieve_Grid();
    // Shows the latest start date first, the same order in which Save_Grids numbers the rows.
    f_shower->Sort_Data_By_Column(f_shower->get_column_by_id("SHOWER_START_DATE"), soDesc);
    Fill_Disc_Grid();
    const std::string file = Find_File_Ignore_Case(DS_Params_Ini_Path(session_id()));
    // Read after the stored parameters, so that the workstation's own values have the last word;
    // without a file the stored ones stay.
    if (!file.empty()) Load_Form_From_Ini(*this, file);
    // The form shows what is stored: nothing is changed yet, also when the clear that follows a
    // save fills it again.
    set_DataChanged(Logic_False);
}

// Copies the discount slices by column name, which is the same in the table and in the grid. Table
// rows count from 0 and grid rows from 1.
void TDS_SYS_PARAMS::Fill_Disc_Grid() {
    f_disc->Init_Data();
    O_Data_Table slices;
    Load_Ship_Fees_Disc(session_id(), slices);
    for (int row = 0; row < slices.Rows_Count(); ++row) {
        const int grid_row = f_disc->Get_New_Row();
        // Row 0 means that the grid gave no new row, so the filling stops there.
        if (grid_row == 0) break;
        for (const char* column : Sys_Params_Disc_Columns)
            f_disc->get_column_by_id(column)->Set_AsNum(grid_row, slices.Get_Num(column, row));
    }
}

// Keeps the slices rising and without gaps: each must end above the one before, and its start is
// set to one past that end. With a previous end of 100, an end of 250 sets FROM_BP to 101, while
// an end of 100 is refused because equal is not enough.
void TDS_SYS_PARAMS::TO_BP_Valid(int row, T_Logic& ok) {
    // A value already refused stays refused, and the first row has no slice above it, so its
    // FROM_BP is left as entered.
    if (ok != Logic_True || row <= 1) return;
    O_Column* to_bp = f_disc->get_column_by_id("TO_BP");
    const long double previous = to_bp->Get_AsNum(row - 1);
    if (to_bp->Get_AsNum(row) > previous) {
        f_disc->get_column_by_id("FROM_BP")->Set_AsNum(row, previous + 1);
        return;
    }
    ok = Logic_False;
    Show_Error_Msg(Language(), -1108);
}

// The order matters: controls are adjusted before their values are stored, and the parameters in
// memory are loaded again only after the values and the grids are stored, so that they match.
void TDS_SYS_PARAMS::Save_Params() {
    for (const char* cleared : {"DS_USE_SELF_CONTRACTOR", "DS_GENERATE_TAX_INV"})
        if (O_Control* control = Ctrl(cleared)) control->set_AsText("0");
    const std::string sid = session_id();
    // Runs before the new values are stored and loaded, so a country just changed on the form does
    // not count yet.
    if (DS_Country() != "IND") Delete_Operational_Param_Rows(sid, false);
    // Only an exact "0" resets the percentage; a blank or missing DS_SHOW_TAX_IN_INVOICE leaves it
    // as entered.
    if (Sys_Params_Check_Text(Ctrl("DS_SHOW_TAX_IN_INVOICE")) == "0")
        if (O_Control* percent = Ctrl("DS_INV_TAX_PERCENT")) percent->set_AsText("0");
    if (O_Control* days = Ctrl("DS_RET_DAYS_NEXT_MONTH")) days->set_AsText("0");
    // The save answers with a logic value, unlike the steps after it, so it is turned into a
    // number here: 0 to go on, -1057 to stop.
    int result = Save_Form_Values_No_User(*this) == Logic_True ? 0 : -1057;
    if (result == 0) result = Save_Grids();
    if (result == 0) Load_DS_Params_And_Srv_Center(sid);
    Write_Ini_File();
    Get_SA_Params().Load_Parameters();
    // Documents are numbered under the branch prefix just saved, not the one of the start.
    if (result == 0) Set_DS_Dicts_Numbering(sid);
    set_Op_error(result);
}

// Stores the shower rows, then the items, then the discount slices, and returns the first result
// that is not 0 without trying the rest.
int TDS_SYS_PARAMS::Save_Grids() {
    // The shower rows are written anew, latest start first, numbered in that order.
    int result = f_shower->Delete_Grid();
    if (result != 0) return result;
    f_shower->Remove_Empty_Rows();
    f_shower->Init_Rows_Info();
    f_shower->Sort_Data_By_Column(f_shower->get_column_by_id("SHOWER_START_DATE"), soDesc);
    O_Column* counter = f_shower->get_column_by_id("SHOWER_COUNTER");
    // After the sort the row number is the counter: of two rows starting in January and March,
    // March gets 1 and January 2.
    for (int row = 1; row <= f_shower->Row_Count(); ++row) {
        counter->Set_AsText(row, Counter_Text(row));
        // Rows the user did not touch must be marked as well, because their stored copies have
        // just been deleted and they have to be written again.
        f_shower->Set_Row_Changed(row, Logic_True);
    }
    // Written through the form, so that a rollback gives the rows' save marks back.
    result = Save_Grid_Data(f_shower);
    if (result == 0) result = Save_Grid_Data(f_items);
    if (result != 0) return result;
    O_Data_Table slices;
    for (const char* column : Sys_Params_Disc_Columns) slices.Add_num_Column(column);
    for (int row = 1; row <= f_disc->Row_Count(); ++row) {
        // Add_Empty_Row counts from 1 and the table's cells from 0, so grid row 1 fills slice 0.
        const int slice = slices.Add_Empty_Row() - 1;
        for (const char* column : Sys_Params_Disc_Columns)
            slices.Set_Num(column, slice, f_disc->get_column_by_id(column)->Get_AsNum(row));
    }
    return Save_Ship_Fees_Disc(session_id(), slices);
}

// Replaces the workstation file, or just removes it when DS_SAVE_PARAM2INI is not "1"; with no
// file left, the next Fill_Form shows the stored values alone.
void TDS_SYS_PARAMS::Write_Ini_File() {
    const std::string path = DS_Params_Ini_Path(session_id());
    std::error_code error;
    // An existing file may differ from the path in letter case, so the name that was found is the
    // one removed. The error argument keeps a failed removal from throwing and breaking off the
    // save.
    if (const std::string found = Find_File_Ignore_Case(path); !found.empty())
        std::filesystem::remove(found, error);
    if (Sys_Params_Check_Text(Ctrl("DS_SAVE_PARAM2INI")) != "1") return;
    // The folder may not exist yet on this workstation, and the file cannot be created without it.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    Text_Lines keys;
    for (const char* key : Sys_Params_Ini_Keys) keys.add(key);
    Save_Ctrls_To_Ini(*this, keys, path);
}

// Each step runs only if the one before returned 0, so the number reported belongs to the step
// that failed.
void TDS_SYS_PARAMS::Delete_Params() {
    int result = Delete_Form_Values_No_User(*this);
    if (result == 0) result = f_items->Delete_Grid();
    if (result == 0) result = f_shower->Delete_Grid();
    set_Op_error(result);
}

}  // namespace qzv
