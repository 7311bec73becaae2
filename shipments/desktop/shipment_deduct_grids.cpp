// The deduction grids of the shipment form.
#include "shipments/desktop/shipment_deduct_grids.h"

#include <memory>
#include <string>
#include <vector>

#include "bonus/bonus_payments.h"
#include "bonus/desktop/deduction_form.h"
#include "bonus/desktop/pay_by_month_form.h"
#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/sql_runners.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/money_set_forms.h"
#include "platform/gui/page_control.h"
#include "shell/menu_rights.h"
#include "shipments/desktop/shipment_doc_form.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/shipment_deductions.h"
#include "shipments/shipment_totals.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/med_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Runs the two deduction grids of a shipment form, one for payments of deserved commission and one
// for deductions from calculated commission. The rows show documents that are written by other
// forms, so the grids' own save and delete are switched off and changes go through the payment
// form, the deduction form and the link functions. Add_Ship_Deduct_Grids comes first;
// Add_Credit_Ship_Deduct_Rules then replaces some of its handlers and hooks the shipment's save
// and delete. After a payment the stored deduction total is updated and the payment grid read
// again.
constexpr T_Cash_Grid_Column Ship_Pay_Deduct_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_BONUS_DEDUCT_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr Id",
     CONTROL_IS_EDITED, 0, false, false, "DS_DISTR"},
    {"DEDUCT_DESERV_COMM", IS_NUM_EDIT, "PAID_AMOUNT", "خصم عمولة مستحقة", "Deduct Desrve Comm",
     CONTROL_IS_EDITED, 2, true},
    {"DISTR_BONUS_DEDUCT_NAME", IS_TEXT_EDIT, "", "اسم العضو", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"FILL_DESERVE_BTN", IS_BTN_COLUMN, "", "ملئ", "Fill", CONTROL_IS_EDITED},
    // Set by the payment form: a number typed here would name a payment nothing writes.
    {"DS_PAY_FOR_DISTR", IS_EDIT_COLUMN, "DS_PAY_FOR_DISTR", "رقم السداد", "Payment No",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, false, "DS_PAY_FOR_DISTR"},
};
// Unlike the payment number, the deduction number can be typed here: its validation looks the
// document up and fills the distributor and amount from it.
constexpr T_Cash_Grid_Column Ship_Calc_Deduct_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"DISTR_DEDUCT_ID", IS_EDIT_COLUMN, "DISTR_ID", "رقم العضو", "Distr Id", CONTROL_IS_EDITED, 0,
     false, false, "DS_DISTR"},
    {"DISTR_DEDUCT_NAME", IS_TEXT_EDIT, "", "اسم العضو", "Distr Name",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"DEDUCT_CALC_COMM", IS_NUM_EDIT, "NET_VAL", "خصم عمولة محسوبة", "Deduct Calc. Comm",
     CONTROL_IS_EDITED, 2, true},
    {"DS_DISTR_DEDUCTION", IS_EDIT_COLUMN, "DS_DISTR_DEDUCTION", "رقم الخصم", "Deduction No",
     CONTROL_IS_EDITED, 0, false, false, "DS_DISTR_DEDUCTION"},
};

// One grid's columns by role.
struct T_Deduct_Grid_Ids {
    // The distributor's code; while it is empty, no amount can be entered on the row.
    const char* Distr;
    // The name shown beside the code. It has no table field behind it, so it is filled after each
    // read and each accepted code.
    const char* Name;
    // The amount, summed by the grid.
    const char* Amount;
    // The document number. A filled cell means the row stands for a document, which the delete and
    // relink rules test.
    const char* Number;
};
// The texts must follow the order of the struct's fields. All four have the same type, so two
// swapped ids would still compile.
constexpr T_Deduct_Grid_Ids Pay_Grid_Ids{"DISTR_BONUS_DEDUCT_ID", "DISTR_BONUS_DEDUCT_NAME",
                                         "DEDUCT_DESERV_COMM", "DS_PAY_FOR_DISTR"};
constexpr T_Deduct_Grid_Ids Calc_Grid_Ids{"DISTR_DEDUCT_ID", "DISTR_DEDUCT_NAME",
                                          "DEDUCT_CALC_COMM", "DS_DISTR_DEDUCTION"};

std::string Deduct_Status(TT_DS_Abs_Shipment& form) { return form.Ctrl_Text("SHIPMENT_STATUS"); }
// The status is text compared as a number: "1" is open, "2" is not.
bool Deduct_Status_Open(TT_DS_Abs_Shipment& form) { return Str_To_Num(Deduct_Status(form)) < 2; }

void Fill_Deduct_Names(TT_DS_Abs_Shipment& form, O_Grid& grid, const T_Deduct_Grid_Ids& ids) {
    Fill_Grid_Distr_Names(form.session_id(), form.Language(), grid, ids.Distr, ids.Name);
}

// The setup both grids share. The handlers outlive this call, so they keep their own copy of the
// ids; the form and the grid are held by reference and must live as long as the handlers can run.
void Set_Deduct_Grid(TT_DS_Abs_Shipment& form, O_Grid& grid, const char* table,
                     std::span<const T_Cash_Grid_Column> columns, const T_Deduct_Grid_Ids& ids) {
    Add_Cash_Grid_Columns(grid, columns);
    grid.set_Table_Info_Name(table);
    grid.Key_Flds_Event = [&form](O_Flds& keys) {
        const std::string shipment = form.Ctrl_Text("DS_SHIPMENT");
        // Before the shipment has a number the key becomes "XXX" instead of empty text, because
        // documents that belong to no shipment exist and are not to be listed here. It relies on
        // no shipment having that number.
        keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
    };
    // The documents are written by their own forms; the shipment's delete keeps them here.
    grid.Before_Save = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid.Before_Delete = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid.After_Retrieve = [&form, &grid, ids](O_Custom_Grid*, T_Logic&) {
        Fill_Deduct_Names(form, grid, ids);
    };
    grid.Set_Insert_Row(Logic_True);
    grid.Set_Delete_Row(Logic_True);
    // An amount only on a row with a distributor.
    grid.get_column_by_id(ids.Amount)->On_PreValid = [&grid, ids](O_Column*, int row, T_Logic& ok) {
        if (Cash_Grid_Code(grid, ids.Distr, row).empty()) ok = Logic_False;
    };
    grid.get_column_by_id(ids.Distr)->On_Valid = [&form, &grid, ids](O_Column*, int row,
                                                                     T_Logic& ok) {
        const std::string distr = Cash_Grid_Code(grid, ids.Distr, row);
        std::string name;
        // A cleared code is accepted and empties the name. An unknown code is refused before the
        // name cell is touched.
        if (!distr.empty() && !Read_Distr_Name(form.session_id(), form.Language(), distr, name)) {
            Show_Error_Msg(form.Language(), -1106);
            ok = Logic_False;
            return;
        }
        grid.Set_astext(ids.Name, row, name);
    };
    // A number is searched among the documents of no shipment yet.
    grid.get_column_by_id(ids.Number)
        ->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
            // This compares text: a blank shipment sorts below the zeros and is found, while a
            // number with a non-zero digit sorts above them and is not. NULL needs its own test,
            // since an SQL comparison with NULL is not true.
            c->set_SQL_Where("(A.DS_SHIPMENT < " + Sql_Text_Literal("00000000000000000000") +
                             " Or A.DS_SHIPMENT Is Null)");
        });
    // A stored row is deleted only where the credit form deletes its document.
    grid.Before_Delete_Row = [&grid, ids](int row, O_Custom_Grid*, T_Logic& ok) {
        // Rows without a number can be removed freely. Add_Credit_Ship_Deduct_Rules puts its own
        // handler in this slot, so this refusal holds where those rules are not added.
        if (!Cash_Grid_Code(grid, ids.Number, row).empty()) ok = Logic_False;
    };
}

// The page control that takes the returns and vouchers (first page) and the deduction grids
// (second page) where the returns and vouchers stood.
void Place_Deduct_Page(TT_DS_Abs_Shipment& form) {
    // The new page control takes its place and size from these two grids, so this must run while
    // they still stand directly on the form.
    O_Grid* ret = form.RET_INV_GRID;
    O_Grid* stock = form.ST_DOC_GRID;
    constexpr int tab_height = 24;
    auto* pages = plat::Make<O_PageControl>(&form);
    pages->set_Name("SHIP_DOC_PAGES");
    pages->set_Parent(&form);
    // The width runs from the left edge of the returns to the right edge of the vouchers: with
    // returns at 8 and vouchers at 400, 300 wide, it is 400 + 300 - 8 = 692.
    pages->SetBounds(ret->Left(), ret->Top(), stock->Left() + stock->Width() - ret->Left(),
                     ret->Height() + 8);
    const std::vector<std::string> arabic{"المستندات المشحونة", "بيانات أخرى"};
    const std::vector<std::string> latin{"Shipped Documents", "Deduction Data"};
    std::vector<plat::Tab_Sheet*> sheets;
    // One sheet is made for each Latin caption and used by index below, so both caption lists must
    // keep the same length and order.
    for (const std::string& caption : latin) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
        sheet->set_PageControl(pages);
        sheet->set_Caption(caption);
        sheets.push_back(sheet);
    }
    pages->set_DualCaptions(arabic);
    pages->set_LatinCaptions(latin);
    // The tabs take 24 and a margin 6: a returns grid 200 high gives a page control of 208 and
    // grids of 178 inside it.
    const int height = ret->Height() + 8 - tab_height - 6;
    // Kept before the loop because its first pass moves the returns grid to 2. Reading its
    // position again for the vouchers would shift them by the wrong distance.
    const int left = ret->Left();
    for (O_Grid* grid : {ret, stock}) {
        grid->set_Parent(sheets[0]);
        grid->SetBounds(grid->Left() - left + 2, 2, grid->Width(), height);
    }
    // With a page control 692 wide each grid gets 340: the first covers 2 to 342 and the second
    // 348 to 688, which leaves a gap of 6 between them.
    const int half = (pages->Width() - 12) / 2;
    form.DISTR_BONUS_DEDUCT_GRID->set_Parent(sheets[1]);
    form.DISTR_BONUS_DEDUCT_GRID->SetBounds(2, 2, half, height);
    form.DISTR_DEDUCT_GRID->set_Parent(sheets[1]);
    form.DISTR_DEDUCT_GRID->SetBounds(half + 8, 2, half, height);
    for (O_Grid* grid : {form.DISTR_BONUS_DEDUCT_GRID, form.DISTR_DEDUCT_GRID})
        grid->set_Visible(true);
}

// The header and totals after a payment or deduction changed: the stored deduction total, the
// totals recomputed and the header written.
void Store_Deduct_Header(TT_DS_Abs_Shipment& form) {
    Update_Shipment_Deduct_Total(form.session_id(), form.Ctrl_Text("DS_SHIPMENT"), nullptr);
    form.Recalc_Shipment();
    // Written last so that the header follows the recomputed totals. An error here is shown, but
    // does not undo the payment made before.
    if (const int error = form.Save_Header_Data(); error != 0)
        Show_Error_Msg(form.Language(), error);
}

}  // namespace

// Both grids must already exist on the form, since they are used here without a null test. The
// shared setup goes first because the handlers below are put on columns it adds; the grids are
// moved into their page at the end.
void Add_Ship_Deduct_Grids(TT_DS_Abs_Shipment& form) {
    Set_Deduct_Grid(form, *form.DISTR_BONUS_DEDUCT_GRID, "DS_PAY_FOR_DISTR_TBL",
                    Ship_Pay_Deduct_Columns, Pay_Grid_Ids);
    Set_Deduct_Grid(form, *form.DISTR_DEDUCT_GRID, "DS_DISTR_BONUS_DEDUCT_TBL",
                    Ship_Calc_Deduct_Columns, Calc_Grid_Ids);
    O_Grid& deduct = *form.DISTR_DEDUCT_GRID;
    deduct.get_column_by_id("DEDUCT_CALC_COMM")->On_Valid = [&form](O_Column*, int, T_Logic&) {
        form.Recalc_Shipment();
    };
    deduct.get_column_by_id("DISTR_DEDUCT_ID")->On_PreValid = [&deduct](O_Column*, int row,
                                                                        T_Logic& ok) {
        // Once the row carries a deduction number its distributor is fixed, because the stored
        // document names that distributor.
        if (!Cash_Grid_Code(deduct, "DS_DISTR_DEDUCTION", row).empty()) ok = Logic_False;
    };
    // A number typed by hand names a stored deduction: its distributor and amount are shown.
    deduct.get_column_by_id("DS_DISTR_DEDUCTION")->On_Valid = [&form, &deduct](O_Column*, int row,
                                                                               T_Logic& ok) {
        const std::string id = Cash_Grid_Code(deduct, "DS_DISTR_DEDUCTION", row);
        // Clearing the number is accepted and leaves the distributor and amount on the row as they
        // are.
        if (id.empty()) return;
        O_Flds keys, doc;
        keys.Add_Text_Fld("DS_DISTR_DEDUCTION", id);
        // An aggregate query returns a row even when nothing matches, so an unknown number shows
        // as N = 0 and not as a failed read. Lines of 30 and 20 under one number come back as a
        // single amount of 50, and MIN picks one distributor code if the lines name several.
        if (Get_Sql_Rec(form.session_id(),
                        {"Select MIN(DISTR_ID) AS DISTR_ID, SUM(NET_VAL) AS NET_SUM, COUNT(*) AS N",
                         "From &DS_DISTR_BONUS_DEDUCT_TBL",
                         "Where DS_DISTR_DEDUCTION = :DS_DISTR_DEDUCTION"},
                        &keys, doc) != 0 ||
            doc.Name_AsNum("N") == 0) {
            Show_Error_Msg(form.Language(), -1106);
            ok = Logic_False;
            return;
        }
        deduct.Set_astext("DISTR_DEDUCT_ID", row, Trim_Text(doc.AsText("DISTR_ID")));
        deduct.Set_astext("DEDUCT_CALC_COMM", row, Num_To_Str(doc.Name_AsNum("NET_SUM")));
        Fill_Deduct_Names(form, deduct, Calc_Grid_Ids);
        form.Recalc_Shipment();
    };
    Place_Deduct_Page(form);
}

// Call this after Add_Ship_Deduct_Grids. Assigning a grid or column handler drops the one set
// there, so the handlers here repeat the checks they still need, such as a distributor before an
// amount. The form's own save and delete events are chained instead, so that their earlier
// handlers still run.
void Add_Credit_Ship_Deduct_Rules(TT_DS_Abs_Shipment& form) {
    O_Grid& pay = *form.DISTR_BONUS_DEDUCT_GRID;
    O_Grid& deduct = *form.DISTR_DEDUCT_GRID;
    deduct.get_column_by_id("DEDUCT_CALC_COMM")->On_PreValid = [&form, &deduct](O_Column*, int row,
                                                                                T_Logic& ok) {
        if (Cash_Grid_Code(deduct, "DISTR_DEDUCT_ID", row).empty() || !Deduct_Status_Open(form))
            ok = Logic_False;
    };
    deduct.get_column_by_id("DISTR_DEDUCT_ID")->On_PreValid = [&form, &deduct](O_Column*, int row,
                                                                               T_Logic& ok) {
        // The limit differs from the amount's: at status "2" the distributor of a row without a
        // number can still be changed, but the amount cannot; at "3" both are closed.
        if (!Cash_Grid_Code(deduct, "DS_DISTR_DEDUCTION", row).empty() ||
            Str_To_Num(Deduct_Status(form)) > 2)
            ok = Logic_False;
    };
    // The deserved amount's change is held to the distributor's unpaid bonus of the month
    // before; an accepted one is stored with the totals at once.
    auto before = std::make_shared<long double>(0);
    O_Column* deserved = pay.get_column_by_id("DEDUCT_DESERV_COMM");
    // Remembers the amount as it stands before the edit. The value is shared with the handler
    // below and both outlive this function, hence the shared pointer. There is one value for the
    // whole grid, so this check has to run for the same row before its amount is validated.
    deserved->On_PreValid = [&pay, before](O_Column*, int row, T_Logic& ok) {
        if (Cash_Grid_Code(pay, "DISTR_BONUS_DEDUCT_ID", row).empty()) {
            ok = Logic_False;
            return;
        }
        *before = Cash_Grid_Num(pay, "DEDUCT_DESERV_COMM", row);
    };
    deserved->On_Valid = [&form, &pay, before](O_Column*, int row, T_Logic& ok) {
        const long double now = Cash_Grid_Num(pay, "DEDUCT_DESERV_COMM", row);
        // Only the difference is checked: raising 100 to 130 asks for 30, and lowering it to 80
        // passes -20. After acceptance 130 becomes the base, so validating the same amount again
        // asks for 0.
        if (const int refused = Check_Deserved_Change(
                form.session_id(), Cash_Grid_Code(pay, "DISTR_BONUS_DEDUCT_ID", row),
                form.Ctrl("DOC_DATE")->AsDate(), now - *before);
            refused != 0) {
            Show_Error_Msg(form.Language(), refused);
            ok = Logic_False;
            return;
        }
        *before = now;
        form.Save_Shipment_Changes();
    };
    if (auto* fill = dynamic_cast<O_Btn_Column*>(pay.get_column_by_id("FILL_DESERVE_BTN")))
        fill->OnClick = [&form](O_Btn_Column*, int row) { Pay_Deserved_Commission(form, row); };
    // A stored row goes with its document: payments while the status is at most "1", deductions
    // as the status allows the shipment's change.
    const auto delete_row = [&form](O_Grid& grid, const T_Deduct_Grid_Ids& ids,
                                    T_Ship_Deduct_Kind kind, int row, T_Logic& ok) {
        const std::string id = Cash_Grid_Code(grid, ids.Number, row);
        // Without a number there is no document behind the row, so it can go at any status.
        if (id.empty()) return;
        if (Str_To_Num(Deduct_Status(form)) > 1) {
            ok = Logic_False;
            return;
        }
        // The document is deleted before the row. When that fails the row stays in the grid, so
        // that it does not vanish while its document may still exist.
        if (const int error = Delete_Shipment_Document(form.session_id(), kind, id); error != 0) {
            Show_Error_Msg(form.Language(), error);
            ok = Logic_False;
        }
    };
    pay.Before_Delete_Row = [&pay, delete_row](int row, O_Custom_Grid*, T_Logic& ok) {
        delete_row(pay, Pay_Grid_Ids, T_Ship_Deduct_Kind::Payment, row, ok);
    };
    deduct.Before_Delete_Row = [&deduct, delete_row](int row, O_Custom_Grid*, T_Logic& ok) {
        delete_row(deduct, Calc_Grid_Ids, T_Ship_Deduct_Kind::Deduction, row, ok);
    };
    // Saving at once after a row is gone keeps the stored shipment in step with the deleted
    // document.
    for (O_Grid* grid : {&pay, &deduct})
        grid->After_Delete_Row = [&form](O_Custom_Grid*) { form.Save_Shipment_Changes(); };
    O_DEFrmProp* prop = form.Properties();
    // The earlier handler is copied and called first. If it refuses the save, no deduction is
    // written; if a deduction fails, the save is refused in turn.
    const auto base_before_save = prop->Before_Save;
    prop->Before_Save = [&form, base_before_save](T_Logic& result) {
        if (base_before_save) base_before_save(result);
        if (result != Logic_True) return;
        if (const int error = Save_Shipment_Deductions(form); error != 0) {
            Show_Error_Msg(form.Language(), error);
            result = Logic_False;
        }
    };
    const auto base_after_delete = prop->After_Delete;
    prop->After_Delete = [&form, base_after_delete](T_Logic& result) {
        if (base_after_delete) base_after_delete(result);
        // The deductions are removed after the shipment's own delete has succeeded. The shipment
        // number is read from the control at that point, so it must not be cleared before this
        // handler runs.
        if (result != Logic_True) return;
        if (const int error =
                Delete_Shipment_Deductions(form.session_id(), form.Ctrl_Text("DS_SHIPMENT"));
            error != 0) {
            Show_Error_Msg(form.Language(), error);
            result = Logic_False;
        }
    };
}

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const T_Cash_Grid_Column> Ship_Pay_Deduct_Grid_Columns() {
    return Ship_Pay_Deduct_Columns;
}

std::span<const T_Cash_Grid_Column> Ship_Calc_Deduct_Grid_Columns() {
    return Ship_Calc_Deduct_Columns;
}

// Recovers documents whose rows the normal read did not bring. Each grid is treated on its own,
// and one that already shows a document number is left alone.
void Relink_Ship_Deduct_Grids(TT_DS_Abs_Shipment& form) {
    const std::string shipment = form.Ctrl_Text("DS_SHIPMENT");
    // A grid holds an empty row when nothing was read.
    const auto empty = [](O_Grid& grid, const T_Deduct_Grid_Ids& ids) {
        // Grid rows count from 1. One filled number is enough to call the grid not empty.
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Cash_Grid_Code(grid, ids.Number, row).empty()) return false;
        return true;
    };
    O_Grid& pay = *form.DISTR_BONUS_DEDUCT_GRID;
    // The relink is not tried when the grid holds a document, because the first test stops the
    // condition. The grid is read again on a result of 0; any other result leaves it as it was.
    if (empty(pay, Pay_Grid_Ids) && Relink_Shipment_Payments(form.session_id(), shipment) == 0)
        pay.Retrieve_Grid();
    O_Grid& deduct = *form.DISTR_DEDUCT_GRID;
    if (empty(deduct, Calc_Grid_Ids) &&
        Relink_Shipment_Bonus_Deductions(form.session_id(), shipment) == 0)
        deduct.Retrieve_Grid();
}

// Shows the payment form for one distributor and tells how it was left. The order matters: the
// form is started and cleared, its events are hooked, an existing payment is loaded by number, the
// distributor and remarks are filled in, and then the window opens. The number in paid is filled
// for Saved and left empty for the other ends.
T_Ship_Pay_End Show_Shipment_Payment(const T_Ship_Pay_Request& request, std::string& paid) {
    paid.clear();
    if (!User_May_Pay_Bonus(request.session_id)) {
        Show_Error_Msg(request.language, -1088);
        return T_Ship_Pay_End::None;
    }
    plat::Owned<TT_DS_PAY_FOR_DISTR_BY_MONTH> pay(
        plat::Make<TT_DS_PAY_FOR_DISTR_BY_MONTH>(nullptr));
    pay->set_session_id(request.session_id);
    pay->set_Owner_Module_Id("SA");
    pay->set_Language(request.language);
    // The user's own rights of the payment form, and the add right the shipment gives.
    O_Perms perms;
    T_User_Type user_type = utNORMAL_USER;
    // A failed read of the rights does not stop the payment: the form keeps the rights it has, and
    // the add right is given below either way.
    if (Get_User_Form_Perms(request.session_id, Get_Session_User_Id(request.session_id), "SA",
                            Get_Session_Comp_Id(request.session_id), "T_DS_PAY_FOR_DISTR_BY_MONTH",
                            "", "DS_PAY_FOR_DISTR", user_type, perms) == 0)
        pay->assign_perm(perms);
    pay->set_perm_item(ptADD_PERM, Logic_True);
    pay->force_Start_Form();
    // Given again after the start, so that the add right stands whatever rights the start has put
    // in place.
    pay->set_perm_item(ptADD_PERM, Logic_True);
    pay->Clear_Form();
    // The form took its properties' events at its start: its own are hooked.
    bool saved = false, deleted = false;
    const auto base_after_save = pay->After_Save;
    // The form's earlier handler runs first because it can still turn the result down; the flag
    // takes the result it leaves. The delete event below works the same way.
    pay->After_Save = [base_after_save, &saved](T_Logic& ok) {
        if (base_after_save) base_after_save(ok);
        saved = ok == Logic_True;
    };
    const auto base_after_delete = pay->After_Delete;
    pay->After_Delete = [base_after_delete, &deleted](T_Logic& ok) {
        if (base_after_delete) base_after_delete(ok);
        deleted = ok == Logic_True;
    };
    pay->Hide_All_Buttons();
    pay->Show_Button("SYS_BTN_SAVE");
    pay->Show_Button("SYS_BTN_MODIFY");
    // The number cannot be edited, so the operator cannot move to another payment while the
    // shipment waits for this one.
    pay->Ctrl("DS_PAY_FOR_DISTR")->set_Enabled(false);
    pay->Ctrl("DOC_DATE")->set_AsDate(Today_Date_Text());
    pay->f_from_what = fw_from_shipment;
    if (!request.number.empty()) {
        Set_Dict_Rec_Owner(request.session_id, "DS_PAY_FOR_DISTR", request.number, "");
        pay->Ctrl("DS_PAY_FOR_DISTR")->set_AsText(request.number);
        // Validating the number loads the stored payment. Without a number the form stays cleared,
        // ready for a new one.
        pay->Ctrl("DS_PAY_FOR_DISTR")->Force_DoValidate();
    }
    // This has to follow the load, since before it the form holds no stored record and the delete
    // button would not be offered.
    if (pay->RecExist() == Logic_True && request.may_delete) pay->Show_Button("SYS_BTN_DELETE");
    pay->Ctrl("PAY_TYPE")->set_AsText("OTHER");
    pay->Ctrl("PAY_TYPE")->set_Enabled(false);
    pay->Ctrl("DISTR_ID")->set_AsText(request.distr);
    // A distributor the form refuses ends the call before any window is shown, and the caller then
    // changes nothing.
    if (pay->Ctrl("DISTR_ID")->DoValidate() != Logic_True) return T_Ship_Pay_End::None;
    pay->Ctrl("DISTR_ID")->set_Enabled(false);
    const std::string remark = Shipment_Payment_Remark(request.shipment);
    // This runs after the distributor is validated and the payment loaded. Lines without a
    // positive paid amount keep the remarks they have.
    for (int line = 1; line <= pay->DISTR_GRID->Row_Count(); ++line)
        if (Cash_Grid_Num(*pay->DISTR_GRID, "PAID_AMOUNT", line) > 0)
            pay->DISTR_GRID->Set_astext("REMARKS", line, remark);
    pay->Set_Driven_Remarks(remark, remark);
    pay->Ctrl("DS_SHIPMENT")->set_AsText(request.shipment);
    pay->ShowModal();
    if (saved) {
        // Read from the form after the save, because request.number is empty for a new payment.
        paid = Trim_Text(pay->Ctrl("DS_PAY_FOR_DISTR")->AsText());
        return T_Ship_Pay_End::Saved;
    }
    return deleted ? T_Ship_Pay_End::Deleted : T_Ship_Pay_End::None;
}

// Turns the end of the payment window into a change of the link: Saved links the number in paid,
// Deleted unlinks the number the row had before, and None returns 0 untouched. The earlier number
// is needed because paid is empty after a delete.
int Link_Shipment_Payment(std::string_view session_id, std::string_view shipment,
                          T_Ship_Pay_End end, std::string_view before, std::string_view paid) {
    if (end == T_Ship_Pay_End::Saved)
        return Link_Shipment_Deduction(session_id, shipment, T_Ship_Deduct_Kind::Payment, paid);
    if (end == T_Ship_Pay_End::Deleted)
        return Unlink_Shipment_Document(session_id, T_Ship_Deduct_Kind::Payment, before);
    return 0;
}

// Needs an open status and a distributor on the row; otherwise the click does nothing. The row's
// number decides whether the payment form opens on a stored payment or a new one.
void Pay_Deserved_Commission(TT_DS_Abs_Shipment& form, int row) {
    O_Grid& grid = *form.DISTR_BONUS_DEDUCT_GRID;
    const std::string distr = Cash_Grid_Code(grid, "DISTR_BONUS_DEDUCT_ID", row);
    if (!Deduct_Status_Open(form) || distr.empty()) return;
    const T_Ship_Pay_Request request{form.session_id(),
                                     form.Language(),
                                     form.Ctrl_Text("DS_SHIPMENT"),
                                     distr,
                                     Cash_Grid_Code(grid, "DS_PAY_FOR_DISTR", row),
                                     Str_To_Num(Deduct_Status(form)) <= 2};
    std::string paid;
    const T_Ship_Pay_End end = Show_Shipment_Payment(request, paid);
    if (end == T_Ship_Pay_End::None) return;
    Link_Shipment_Payment(form.session_id(), request.shipment, end, request.number, paid);
    // Read again after the link is changed and before the totals, so that the grid shows the
    // payment's new state when the shipment is recomputed.
    grid.Retrieve_Grid();
    Store_Deduct_Header(form);
}

// Writes one row's deduction through the deduction form without showing it, so that the form's own
// checks and save do the work. A new document's number is put into the row; a failed save returns
// its code and leaves the row's number as it was.
int Write_Deduction(TT_DS_Abs_Shipment& form, int row) {
    O_Grid& grid = *form.DISTR_DEDUCT_GRID;
    // Messages stay quiet until this function returns. Errors go back as codes, and the save
    // handler that calls for the deductions shows them.
    const Quiet_Messages quiet;
    plat::Owned<TT_DS_DISTR_DEDUCTION> deduction(plat::Make<TT_DS_DISTR_DEDUCTION>(nullptr));
    deduction->set_session_id(form.session_id());
    deduction->set_Owner_Module_Id("SA");
    deduction->set_Language(form.Language());
    deduction->set_full_permission();
    deduction->force_Start_Form();
    deduction->Clear_Form();
    const std::string shipment = form.Ctrl_Text("DS_SHIPMENT");
    const long double amount = Cash_Grid_Num(grid, "DEDUCT_CALC_COMM", row);
    const std::string number = Cash_Grid_Code(grid, "DS_DISTR_DEDUCTION", row);
    if (!number.empty()) {
        deduction->Ctrl("DS_DISTR_DEDUCTION")->set_AsText(number);
        // If the number does not bring up a stored deduction, nothing is written, the row is left
        // alone and no error is returned.
        if (deduction->Ctrl("DS_DISTR_DEDUCTION")->Force_DoValidate() != Logic_True ||
            deduction->RecExist() != Logic_True)
            return 0;
    }
    deduction->f_shipment = shipment;
    deduction->f_driven = true;
    deduction->MONTH_DATE->set_AsDate(form.Ctrl("DOC_DATE")->AsDate());
    // The change handler is called directly, so that the form reacts to the month without relying
    // on an event from the assignment above.
    deduction->MONTH_DATEChange(nullptr);
    O_Grid& lines = *deduction->DISTR_GRID;
    if (lines.Row_Count() == 0) lines.Get_New_Row();
    lines.Set_astext("DISTR_ID", 1, Cash_Grid_Code(grid, "DISTR_DEDUCT_ID", row));
    // The code is validated before the amount is set, so that nothing the validation fills in can
    // replace the amount.
    lines.Valid_Cell("DISTR_ID", 1);
    lines.Set_astext("NET_VAL", 1, Num_To_Str(amount));
    O_Column* remarks = lines.get_column_by_id("REMARKS");
    remarks->Set_AText(1, Shipment_Deduction_Remark_A(shipment));
    remarks->Set_LText(1, Shipment_Deduction_Remark_L(shipment));
    // The cells were set from code and not typed, so the line is marked changed here for the save
    // to take it.
    lines.Set_Row_Changed(1, Logic_True);
    const int result = deduction->do_Save_Form_Data();
    if (result != 0) return result;
    const std::string written = Trim_Text(deduction->Ctrl("DS_DISTR_DEDUCTION")->AsText());
    // A new deduction has its number once it is saved. The caller reads this cell again to link
    // the document to the shipment.
    grid.Set_astext("DS_DISTR_DEDUCTION", row, written);
    return 0;
}

// Brings the stored deductions in line with the grid, row by row. The first error ends the loop
// and is returned, so the rows after it are not handled and the final relink is not reached.
int Save_Shipment_Deductions(TT_DS_Abs_Shipment& form) {
    O_Grid& grid = *form.DISTR_DEDUCT_GRID;
    const std::string shipment = form.Ctrl_Text("DS_SHIPMENT");
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        // This is the number before any writing. The link below reads the cell again, since for a
        // new deduction this copy is still empty.
        const std::string number = Cash_Grid_Code(grid, "DS_DISTR_DEDUCTION", row);
        // A row with neither a distributor nor a number is skipped. A number alone is enough to go
        // on, so that its document can still be linked or unlinked.
        if (Cash_Grid_Code(grid, "DISTR_DEDUCT_ID", row).empty() && number.empty()) continue;
        // The stored number and the amount decide the step. Unlink takes the document off the
        // shipment and adds no link; Write saves it first and then links it; any other step leaves
        // the document as it is and just links it.
        const T_Deduct_Row_Step step = Deduction_Row_Step(
            form.session_id(), number, Cash_Grid_Num(grid, "DEDUCT_CALC_COMM", row));
        int result = 0;
        if (step == T_Deduct_Row_Step::Unlink)
            result = Unlink_Deduction(form.session_id(), number);
        else if (step == T_Deduct_Row_Step::Write)
            result = Write_Deduction(form, row);
        // A written or typed document stays with the shipment through its link row.
        if (result == 0 && step != T_Deduct_Row_Step::Unlink)
            result =
                Link_Shipment_Deduction(form.session_id(), shipment, T_Ship_Deduct_Kind::Deduction,
                                        Cash_Grid_Code(grid, "DS_DISTR_DEDUCTION", row));
        if (result != 0) return result;
    }
    const int relinked = Relink_Shipment_Bonus_Deductions(form.session_id(), shipment);
    // Only a positive result counts as an error: 5 is returned as 5, while 0 and -1 both end as 0.
    return relinked > 0 ? relinked : 0;
}

// Pays the bonus of the given distributors, links each payment made to the shipment, updates the
// stored deduction total and reads the grid again. When no payment results, the links, total and
// grid are left alone. A form without the payment grid still gets its payments and total.
int Pay_Bonus_Into_Deduct_Grid(o_preForm& form, std::string_view shipment, std::string_view order,
                               t_ds_from_what mode, std::string_view bonus_type,
                               std::string_view pay_date, std::string_view date_text,
                               const std::vector<std::string>& distributors) {
    const std::string session_id = form.session_id();
    // The payments are named after the shipment form's document: its dictionary and number.
    T_Bonus_Source_Doc source;
    source.Key = std::string(shipment);
    // The names come from the dictionary behind the form. A form of another kind, or one whose
    // dictionary is not found, leaves them unset and the source document carries just its number.
    if (auto* med = dynamic_cast<O_MedForm*>(&form))
        if (const O_Dict* dict = Get_Dict_By_Id(session_id, med->Dict_ID())) {
            source.Dict_AName = dict->Caption().AText();
            source.Dict_LName = dict->Caption().LText();
        }
    std::vector<T_Bonus_Paid_Row> paid;
    Pay_Bonus_From_Doc(session_id, source, shipment, order, paid, mode, bonus_type, pay_date,
                       distributors, date_text);
    if (paid.empty()) return 0;
    for (const T_Bonus_Paid_Row& row : paid)
        Link_Shipment_Deduction(session_id, shipment, T_Ship_Deduct_Kind::Payment, row.Pay_Id);
    // Updated once after the loop, so that the total is taken when all the new payments have been
    // linked.
    Update_Shipment_Deduct_Total(session_id, shipment, nullptr);
    // The payments carry the shipment: the grid shows them as read back.
    if (auto* grid = dynamic_cast<O_Grid*>(form.Find_Component("DISTR_BONUS_DEDUCT_GRID")))
        grid->Retrieve_Grid();
    return 0;
}

int Pay_Bonus_For_Order(o_preForm& form, std::string_view shipment, std::string_view order,
                        std::string_view pay_date, std::string_view date_text) {
    const std::vector<std::string> distributors =
        Order_Bonus_Distributors(form.session_id(), order);
    // An order without bonus distributors is a normal case: nothing is paid and the result is 0.
    if (distributors.empty()) return 0;
    return Pay_Bonus_Into_Deduct_Grid(form, shipment, order, fw_from_shipment, "", pay_date,
                                      date_text, distributors);
}

}  // namespace qzv
