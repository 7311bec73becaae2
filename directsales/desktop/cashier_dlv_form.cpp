// The cashier delivery document.
#include "directsales/desktop/cashier_dlv_form.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/cashier_dlv.h"
#include "directsales/kernel/ds_module_state.h"
#include "platform/gui/page_control.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using CK = T_Master_Ctrl;

// Records what each cashier of a service center hands over for a day against the invoices made.
// The first grid holds a row per cashier; the second, on a hidden tab, holds the money counts
// behind each amount, tied to the first by USER_NO. Rows come from the fill button or from a typed
// cashier, both reading figures for the header's date and center and showing them through
// Show_Cashier. The count dialog supplies the amount handed over, and Before_Save copies the
// header values into the rows. The two grids share the document's key.
const std::vector<T_Master_Field>& Cashier_Dlv_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_TRANS_NO",
         .Field = "DS_TRANS_NO",
         .Kind = CK::Edit,
         .ACaption = "رقم المستند",
         .LCaption = "Doc. No",
         .Dict_Id = "DS_CASHIER_DLV",
         .Key_Order = 2},
        // The document's kind leads the key; the number, last, is the one numbered at save.
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = CK::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "TRANS_DATE",
         .Field = "TRANS_DATE",
         .Kind = CK::Date,
         .ACaption = "تاريخ الحركة",
         .LCaption = "Trans. Date"},
        {.Id = "REMARKS",
         .Field = "ANAME",
         .Kind = CK::Edit,
         .ACaption = "البيان",
         .LCaption = "Remarks",
         .Field_Latin = "LNAME"},
        {.Id = "SL_LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = CK::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
    };
    return fields;
}

// USER_NAME and DIFF_AMOUNT have no field name, so they are not read back with a stored document
// and Show_Loaded_Rows fills them again. AMOUNT is shown only, because it comes from the count
// dialog that the button column opens.
constexpr T_Cash_Grid_Column Cashier_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     true},
    {"USER_NO", IS_EDIT_COLUMN, "USER_NO", "الكاشير", "Cashier", CONTROL_IS_EDITED, 0, false, true,
     "S_USER"},
    {"USER_NAME", IS_TEXT_EDIT, "", "الاسم", "Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_AMOUNT", IS_NUM_EDIT, "INV_AMOUNT", "قيمة الفواتير", "Inv. Amount", CONTROL_IS_EDITED, 2,
     true, true},
    {"AMOUNT", IS_NUM_EDIT, "AMOUNT", "المسلم", "Amount", CONTROL_IS_DISPLAYED_NON_STOP, 2, true,
     true},
    {"DIFF_AMOUNT", IS_NUM_EDIT, "", "الفرق", "Diff.", CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"PREV_INV_AMOUNT", IS_NUM_EDIT, "PREV_INV_AMOUNT", "فواتير سابقة", "Prev. Inv. Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"PREV_AMOUNT", IS_NUM_EDIT, "PREV_AMOUNT", "تسليم سابق", "Prev. Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true, true},
    {"PROCESS_BTN_COL", IS_BTN_COLUMN, "", "تشغيل", "Process", CONTROL_IS_EDITED},
    {"SL_LOC_ID", IS_EDIT_COLUMN, "SL_LOC_ID", "", "", CONTROL_IS_ALWAYS_HIDDEN, 0, false, true},
    // The day of the row, by which later deliveries of the day deduct it.
    {"TRANS_DATE", IS_EDIT_COLUMN, "TRANS_DATE", "", "", CONTROL_IS_ALWAYS_HIDDEN, 0, false, true},
};

// No column here is open to typing: Count_Cashier writes the rows. TOTAL_AMOUNT has no field name
// and is worked out again from count and amount when a document is loaded.
constexpr T_Cash_Grid_Column Cashier_Money_Set_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     true},
    {"USER_NO", IS_EDIT_COLUMN, "USER_NO", "الكاشير", "Cashier", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, true},
    {"DS_MONEY_SET", IS_EDIT_COLUMN, "DS_MONEY_SET", "الفئة", "Money Set",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, true},
    {"SET_NAME", IS_TEXT_EDIT, "", "الوصف", "Descr.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SET_AMOUNT", IS_NUM_EDIT, "SET_AMOUNT", "قيمة الفئة", "Set Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 3, false, true},
    {"SET_COUNT", IS_NUM_EDIT, "SET_COUNT", "عدد الفئة", "Set Count", CONTROL_IS_DISPLAYED_NON_STOP,
     3, false, true},
    {"TOTAL_AMOUNT", IS_NUM_EDIT, "", "القيمة", "Amount", CONTROL_IS_DISPLAYED_NON_STOP, 3, true},
    {"SL_LOC_ID", IS_EDIT_COLUMN, "SL_LOC_ID", "", "", CONTROL_IS_ALWAYS_HIDDEN, 0, false, true},
};

}  // namespace

// The dialog is shown through a replaceable function, modal by default. Count_Cashier reads
// Confirmed() straight after the call, so a replacement must return only when the count is
// finished.
TT_DS_CASHIER_DLV::TT_DS_CASHIER_DLV(plat::Component* owner) : O_DEForm(owner) {
    Show_Count_Dialog = [](TP_DS_MONEY_SETS& dialog) { dialog.ShowModal(); };
}

void TT_DS_CASHIER_DLV::Design() {
    set_Name("T_DS_CASHIER_DLV");
    SetBounds(0, 0, 900, 620);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_CASHIER_DLV");
    f_prop->set_Dict_ID(Cashier_Dlv_Type);
    f_prop->set_Master_Table_Info_name("DS_TRANS_HEADER_TBL");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("تسليم الكاشير", "Cashier Delivery");
    // Runs ahead of the save, while the hidden row columns can still be filled.
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };
    Add_Header();
    Add_Grids();
}

void TT_DS_CASHIER_DLV::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Cashier_Dlv_Fields()) {
        f_ctrls.emplace(field.Id, Make_Master_Field_Ctrl(*this, this, field, top));
        // A hidden field takes no space. The number stands at 40, the hidden type is made at 66
        // and the date, next in the list, stands at 66 too; the remarks follow at 92 and the
        // center at 118.
        if (!field.Hidden) top += 26;
    }
    // Set as the initial value and not just as the text, so that initializing the control brings
    // the document type back.
    Ctrl("TRANS_TYPE")->Init_Value().set_AsText(Cashier_Dlv_Type);
    // Today at start and for each new delivery.
    if (auto* date = dynamic_cast<O_Date_EDIT*>(Ctrl("TRANS_DATE"))) date->set_Init_Today(true);
    Ctrl("SL_LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    // The lines above only say what the defaults are; this puts them into the controls for the
    // first document and therefore has to come after them.
    for (const char* id : {"TRANS_TYPE", "TRANS_DATE", "SL_LOC_ID"}) Ctrl(id)->Init_Data();
    Ctrl("DS_TRANS_NO")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_TRANS_NOValidate(sender, ok);
    });
    Fill_Btn = Place_Dialog_Button(this, "Fill_Btn", 560, 40, "&ملء البيانات", "&Fill Data");
    Fill_Btn->set_OnClick([this](plat::Component* sender) { Fill_BtnClick(sender); });
}

void TT_DS_CASHIER_DLV::Add_Grids() {
    auto* pages = Place_Control<O_PageControl>(this, "CASHIER_PAGES", 8, 180, 880, 420);
    const char* captions[][2] = {{"الكاشير", "Cashier"}, {"الفئات", "Total"}};
    const char* names[] = {"Cashier_Tab", "TOTAL_Tab"};
    // The arrays run in parallel, one entry per tab. This one holds the addresses of the two grid
    // fields, so the loop can store each new grid in its own field; a further tab needs an entry
    // in every array and a higher loop limit.
    O_Grid** grids[] = {&DATA_GRID, &MONEY_SETS_USER_GRID};
    const char* grid_ids[] = {"DATA_GRID", "MONEY_SETS_USER_GRID"};
    const char* tables[] = {"DS_TRANS_DETAIL_TBL", "DS_MONEY_SET_TRANS_TBL"};
    const std::span<const T_Cash_Grid_Column> columns[] = {Cashier_Columns,
                                                           Cashier_Money_Set_Columns};
    for (int i = 0; i < 2; ++i) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
        sheet->set_Name(names[i]);
        sheet->set_PageControl(pages);
        sheet->set_Caption(captions[i][1]);
        // Owned by the form, which saves and loads its grids, and placed on the sheet.
        auto* grid = plat::Make<O_Grid>(this);
        grid->set_Name(grid_ids[i]);
        grid->set_Parent(sheet);
        grid->SetBounds(8, 8, 856, 370);
        grid->set_ID(grid_ids[i]);
        Add_Cash_Grid_Columns(*grid, columns[i]);
        // The key is built when the grid asks for it and not now, because a new document gets its
        // number only at save.
        grid->Key_Flds_Event = [this](O_Flds& keys) {
            keys.Add_Text_Fld("TRANS_TYPE", Cashier_Dlv_Type);
            keys.Add_Text_Fld("DS_TRANS_NO", Trim_Text(Ctrl("DS_TRANS_NO")->AsText()));
        };
        grid->set_Table_Info_Name(tables[i]);
        *grids[i] = grid;
        // Only the sheet of money counts is hidden; its grid is still filled, loaded and keyed
        // like the first.
        if (i == 1) sheet->set_TabVisible(false);
    }
    // The tabs change their captions with the form's language.
    pages->set_Captions_A({captions[0][0], captions[1][0]});
    pages->set_Captions_L({captions[0][1], captions[1][1]});
    // The user cannot add rows here; Count_Cashier adds them with Add_Empty_Row.
    MONEY_SETS_USER_GRID->set_Append(Logic_False);
    O_Column* user = DATA_GRID->get_column_by_id("USER_NO");
    // One row per cashier: the money counts are found by cashier alone, so two rows of the same
    // cashier would share one set of counts.
    user->set_No_Duplication(Logic_True);
    user->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        USER_NOValidate(column, row, ok);
    };
    // Typing another invoice amount only recalculates the difference; the value itself is never
    // refused here.
    DATA_GRID->get_column_by_id("INV_AMOUNT")->On_Valid = [this](O_Column*, int row, T_Logic&) {
        Calc_Diff(row);
    };
    static_cast<O_Btn_Column*>(DATA_GRID->get_column_by_id("PROCESS_BTN_COL"))->OnClick =
        [this](O_Btn_Column*, int row) { Count_Cashier(row); };
    // Deleting a cashier also removes the money counts that belong to that cashier.
    DATA_GRID->On_Delete_Row = [this](int row, O_Custom_Grid* grid, T_Logic& ok) {
        DATA_GRIDDelete_Row(row, grid, ok);
    };
}

// Gives null for an id that is not in Cashier_Dlv_Fields. Most callers use the result without a
// test, so renaming a field there means changing its id in the callers as well.
O_Control* TT_DS_CASHIER_DLV::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

void TT_DS_CASHIER_DLV::DS_TRANS_NOValidate(O_Control* sender, T_Logic& ok) {
    // The type is the first part of the key, so it must be in place before Valid_Id looks the
    // number up.
    Ctrl("TRANS_TYPE")->set_AsText(Cashier_Dlv_Type);
    // A number that is not stored (a new one is given at save) is refused with its message.
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // Without a stored record there are no loaded rows to complete, and the modify button is left
    // as it is.
    if (RecExist() != Logic_True) return;
    Show_Loaded_Rows();
    // A saved delivery is viewed, never changed.
    Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
}

// Completes a loaded document with what is not stored: the cashier names, the differences and the
// totals of the money sets.
void TT_DS_CASHIER_DLV::Show_Loaded_Rows() {
    for (int row = 1; row <= DATA_GRID->Row_Count(); ++row) {
        const std::string user = Trim_Text(DATA_GRID->Get_astext("USER_NO", row));
        if (user.empty()) continue;
        O_Flds key, names;
        key.Add_Text_Fld("USER_ID", user);
        // A cashier whose record cannot be read gets no name, but the difference is still worked
        // out below.
        if (Get_Rec(session_id(), "S_USER_TBL", &key, "ANAME,LNAME", "", names) == 0)
            DATA_GRID->Set_astext(
                "USER_NAME", row,
                Trim_Text(names.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
        Calc_Diff(row);
    }
    // The total is count times amount: 4 pieces of a set worth 50 show 200.
    for (int row = 1; row <= MONEY_SETS_USER_GRID->Row_Count(); ++row)
        MONEY_SETS_USER_GRID->Set_astext(
            "TOTAL_AMOUNT", row,
            Num_To_Str(Cash_Grid_Num(*MONEY_SETS_USER_GRID, "SET_COUNT", row) *
                       Cash_Grid_Num(*MONEY_SETS_USER_GRID, "SET_AMOUNT", row)));
}

// Positive when less was handed over than invoiced: 500 invoiced and 480 handed over give 20,
// while 510 handed over gives -10. The two columns of earlier figures take no part in it.
void TT_DS_CASHIER_DLV::Calc_Diff(int row) {
    DATA_GRID->Set_astext("DIFF_AMOUNT", row,
                          Num_To_Str(Cash_Grid_Num(*DATA_GRID, "INV_AMOUNT", row) -
                                     Cash_Grid_Num(*DATA_GRID, "AMOUNT", row)));
}

// AMOUNT is not written, so a count already made for the row stays and the difference is taken
// against it.
void TT_DS_CASHIER_DLV::Show_Cashier(int row, const T_Cashier_Amounts& cashier) {
    DATA_GRID->Set_astext("USER_NAME", row, Language() == ARABIC ? cashier.AName : cashier.LName);
    DATA_GRID->Set_astext("INV_AMOUNT", row, Num_To_Str(cashier.Inv_Amount));
    DATA_GRID->Set_astext("PREV_INV_AMOUNT", row, Num_To_Str(cashier.Prev_Inv_Amount));
    DATA_GRID->Set_astext("PREV_AMOUNT", row, Num_To_Str(cashier.Prev_Amount));
    Calc_Diff(row);
}

// Adds a row for each cashier found for the date and center who is not yet listed. Listed rows are
// left as they are, so pressing the button again does not overwrite an edited invoice amount or a
// count. A failing read leaves the grid unchanged.
void TT_DS_CASHIER_DLV::Fill_BtnClick(plat::Component*) {
    std::vector<T_Cashier_Amounts> cashiers;
    if (Read_Cashier_Amounts(session_id(), Ctrl("TRANS_DATE")->AsDate(),
                             Trim_Text(Ctrl("SL_LOC_ID")->AsText()), "", cashiers) != 0)
        return;
    // The cashier column's own lookup stays silent while the rows are filled.
    const Quiet_Messages quiet;
    // While this is set, USER_NOValidate returns at once. Otherwise validating each filled cell
    // would read again the figures that are already in hand.
    F_Loading = true;
    O_Column* user = DATA_GRID->get_column_by_id("USER_NO");
    for (const T_Cashier_Amounts& cashier : cashiers) {
        bool listed = false;
        for (int row = 1; row <= DATA_GRID->Row_Count() && !listed; ++row)
            listed = Trim_Text(DATA_GRID->Get_astext("USER_NO", row)) == cashier.User_Id;
        if (listed) continue;
        // A blank last row is used before a new one is added: with three rows and the third blank,
        // the cashier goes on row 3 and no gap is left.
        int row = DATA_GRID->Row_Count();
        if (row == 0 || DATA_GRID->Empty_Row(row) != Logic_True) row = DATA_GRID->Add_Empty_Row();
        DATA_GRID->Set_astext("USER_NO", row, cashier.User_Id);
        // Runs the column's own checks for a value set from code; the figures follow from
        // Show_Cashier.
        user->force_Validate_Cell(row);
        Show_Cashier(row, cashier);
    }
    // Has to be reset before the user types again, or typed cashiers would get neither a check nor
    // figures.
    F_Loading = false;
    // The invoice total is worked out once, after the last row has been written.
    DATA_GRID->get_column_by_id("INV_AMOUNT")->Calc_Total();
}

// Checks a typed cashier against the user table, then fetches that cashier's figures. An empty
// cell is accepted, and so is any cell while the fill is running.
void TT_DS_CASHIER_DLV::USER_NOValidate(O_Column* column, int row, T_Logic& ok) {
    const std::string user = Trim_Text(column->Get_AsText(row));
    if (user.empty() || F_Loading) return;
    O_Flds key, names;
    key.Add_Text_Fld("USER_ID", user);
    if (Get_Rec(session_id(), "S_USER_TBL", &key, "ANAME,LNAME", "", names) != 0) {
        Show_Error_Msg(Language(), -1225);
        ok = Logic_False;
        return;
    }
    // Written before the figures are read, so a cashier who has none for the day still shows a
    // name.
    DATA_GRID->Set_astext("USER_NAME", row,
                          Trim_Text(names.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    // The same figures as the fill: added taxes counted, earlier deliveries deducted.
    std::vector<T_Cashier_Amounts> cashiers;
    // A failing read or an empty answer does not refuse the cashier; the row simply keeps its name
    // without new figures.
    if (Read_Cashier_Amounts(session_id(), Ctrl("TRANS_DATE")->AsDate(),
                             Trim_Text(Ctrl("SL_LOC_ID")->AsText()), user, cashiers) != 0 ||
        cashiers.empty())
        return;
    Show_Cashier(row, cashiers.front());
}

// Returns 0 when the pair is not found, which cannot be mistaken for a row because rows count from
// 1. The cells are trimmed but the arguments are not, so callers pass trimmed text.
int TT_DS_CASHIER_DLV::Money_Set_Row(std::string_view user, std::string_view set) {
    for (int row = 1; row <= MONEY_SETS_USER_GRID->Row_Count(); ++row)
        if (Trim_Text(MONEY_SETS_USER_GRID->Get_astext("USER_NO", row)) == user &&
            Trim_Text(MONEY_SETS_USER_GRID->Get_astext("DS_MONEY_SET", row)) == set)
            return row;
    return 0;
}

// Opens the count dialog for the cashier of the row, starting from that cashier's earlier counts,
// and on confirmation writes the counts to the second grid and their sum to AMOUNT. A row without
// a cashier opens nothing, since counts are stored by cashier.
void TT_DS_CASHIER_DLV::Count_Cashier(int row) {
    const std::string user = Trim_Text(DATA_GRID->Get_astext("USER_NO", row));
    if (user.empty()) return;
    plat::Owned<TP_DS_MONEY_SETS> dialog = Make_Session_Dialog<TP_DS_MONEY_SETS>(session_id());
    dialog->set_Language(Language());
    // Creates the money set rows that the loop below matches with earlier counts, so it must come
    // first.
    dialog->fill_money_sets();
    O_Grid& counts = *dialog->MONEY_SETS_GRID;
    for (int r = 1; r <= counts.Row_Count(); ++r) {
        const std::string set = Trim_Text(counts.Get_astext("DS_MONEY_SET", r));
        if (set.empty()) continue;
        if (const int earlier = Money_Set_Row(user, set); earlier != 0) {
            // The amount kept with the earlier count replaces the one the dialog started with, so
            // reopening a count shows the values it was made with.
            counts.Set_astext("SET_AMOUNT", r,
                              MONEY_SETS_USER_GRID->Get_astext("SET_AMOUNT", earlier));
            counts.Set_astext("SET_COUNT", r,
                              MONEY_SETS_USER_GRID->Get_astext("SET_COUNT", earlier));
            T_Logic ok = Logic_True;
            // The dialog's own handler is called for the row once both cells are set, so that it
            // works on the copied amount and count.
            dialog->SET_COUNTValidate(nullptr, r, ok);
        }
    }
    Show_Count_Dialog(*dialog);
    // A dialog that was not confirmed leaves both grids as they were.
    if (!dialog->Confirmed()) return;
    O_Column* name = counts.get_column_by_id("SET_NAME");
    for (int r = 1; r <= counts.Row_Count(); ++r) {
        const std::string set = Trim_Text(counts.Get_astext("DS_MONEY_SET", r));
        if (set.empty()) continue;
        // A set already counted for this cashier is overwritten, not added to: a count of 4
        // followed by a recount of 6 leaves 6, not 10.
        int target = Money_Set_Row(user, set);
        if (target == 0) {
            target = MONEY_SETS_USER_GRID->Row_Count();
            if (target == 0 || MONEY_SETS_USER_GRID->Empty_Row(target) != Logic_True)
                target = MONEY_SETS_USER_GRID->Add_Empty_Row();
            // Cashier and set are written only on a new row; together they are the pair by which
            // Money_Set_Row finds it next time.
            MONEY_SETS_USER_GRID->Set_astext("USER_NO", target, user);
            MONEY_SETS_USER_GRID->Set_astext("DS_MONEY_SET", target, set);
        }
        // The name is taken from the dialog's column in the form's language, as the grid keeps one
        // text for it.
        MONEY_SETS_USER_GRID->Set_astext(
            "SET_NAME", target, Language() == ARABIC ? name->Get_AText(r) : name->Get_LText(r));
        MONEY_SETS_USER_GRID->Set_astext("SET_AMOUNT", target, counts.Get_astext("SET_AMOUNT", r));
        MONEY_SETS_USER_GRID->Set_astext("SET_COUNT", target, counts.Get_astext("SET_COUNT", r));
        MONEY_SETS_USER_GRID->Set_astext("TOTAL_AMOUNT", target,
                                         counts.Get_astext("TOTAL_AMOUNT", r));
    }
    // The amount must be written before Calc_Diff, which reads it back from the grid.
    DATA_GRID->Set_astext("AMOUNT", row, Num_To_Str(dialog->Total_Amount()));
    Calc_Diff(row);
    // The cells were written by code and not typed, so the form is told that it has unsaved
    // changes.
    set_DataChanged(Logic_True);
}

// Needs the row still in place, as the cashier is read from it. A row without a cashier has no
// counts to remove.
void TT_DS_CASHIER_DLV::DATA_GRIDDelete_Row(int row, O_Custom_Grid*, T_Logic&) {
    const std::string user = Trim_Text(DATA_GRID->Get_astext("USER_NO", row));
    if (user.empty()) return;
    // Goes from the last row up because a deletion moves the later rows: going down, with matches
    // on rows 2 and 3, deleting row 2 would move the other match to row 2 and the loop would pass
    // it by.
    for (int r = MONEY_SETS_USER_GRID->Row_Count(); r >= 1; --r)
        if (Trim_Text(MONEY_SETS_USER_GRID->Get_astext("USER_NO", r)) == user)
            MONEY_SETS_USER_GRID->Force_Delete_Row(r);
}

// Copies the header's center and date into the hidden columns at the last moment, so the stored
// rows agree with the header as it is saved. The result argument is left alone; nothing here stops
// the save.
void TT_DS_CASHIER_DLV::Before_Save(T_Logic&) {
    Ctrl("TRANS_TYPE")->set_AsText(Cashier_Dlv_Type);
    const std::string centre = Ctrl("SL_LOC_ID")->AsText();
    const std::string date = Ctrl("TRANS_DATE")->AsDate();
    for (int row = 1; row <= DATA_GRID->Row_Count(); ++row) {
        // Blank rows are passed over, as writing to them would make them look filled.
        if (DATA_GRID->Empty_Row(row) == Logic_True) continue;
        DATA_GRID->Set_astext("SL_LOC_ID", row, centre);
        DATA_GRID->Set_astext("TRANS_DATE", row, date);
    }
    // The money counts take the center only; their columns include no date.
    for (int row = 1; row <= MONEY_SETS_USER_GRID->Row_Count(); ++row)
        if (MONEY_SETS_USER_GRID->Empty_Row(row) != Logic_True)
            MONEY_SETS_USER_GRID->Set_astext("SL_LOC_ID", row, centre);
}

}  // namespace qzv
