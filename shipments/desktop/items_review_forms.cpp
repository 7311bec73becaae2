// The shipment items review forms.
#include "shipments/desktop/items_review_forms.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/compensate_form.h"
#include "platform/gui/colors.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Reviews a shipment's items by barcode and turns what is missing into a compensation document.
// The review form loads the net items into f_items, the master copy that scans change and the grid
// merely displays. Processing compares the counts: a complete review is recorded, otherwise the
// missing-items form opens. When that form has created a compensation, closing it calls back into
// the review, which reloads the items and restores the counts already made. A small dialog
// supplies a count for the next scan, and a launcher keeps up to four review windows open side by
// side.
constexpr int Review_Unknown_Barcode = -1225;
// Rows moved by one press of a page button, and the row count above which those buttons are
// enabled.
constexpr int Review_Grid_Rows = 35;

// No column can be entered by the user: counts and marks change only through f_items and Show_Row,
// so the grid cannot drift from the list that is checked.
constexpr T_Cash_Grid_Column Review_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م.", "Ser.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_ID", IS_EDIT_COLUMN, "", "رقم الصنف", "Item Id", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     false, "ST_ITEM"},
    {"ITEM_NAME", IS_EDIT_COLUMN, "ANAME", "الوصف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"BAR_CODE_ID", IS_EDIT_COLUMN, "", "باركود", "Barcode", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY_COL", IS_NUM_EDIT, "", "الكمية", "Qty", CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
    {"QTY_COUNT_COL", IS_NUM_EDIT, "", "الكمية المعدودة", "Counted Qty",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
    {"EXIST_COL", IS_CHECK_COLUMN, "", "موجود", "Exist", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_TYPE", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

constexpr T_Cash_Grid_Column Missing_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م.", "Ser.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_ID", IS_EDIT_COLUMN, "", "رقم الصنف", "Item Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_NAME", IS_EDIT_COLUMN, "", "الوصف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY_COL", IS_NUM_EDIT, "", "الكمية الناقصة", "Missed Qty", CONTROL_IS_DISPLAYED_NON_STOP},
    {"STOCK_QTY_COL", IS_NUM_EDIT, "", "الكمية المخزنية", "Stock Qty",
     CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"NOTES", IS_EDIT_COLUMN, "", "", "Notes", CONTROL_IS_ALWAYS_HIDDEN},
};

// The fixed width of 300 suits the two columns of controls at left 10 and 320, which leaves a gap
// of 10 between them.
template <class T>
T* Place_Review_Ctrl(O_Form* form, const char* id, int left, int top, std::string_view a_caption,
                     std::string_view l_caption, T_Control_Mode mode) {
    return Place_Captioned(plat::Make<T>(form), form, id, left, top, 300, 120, a_caption, l_caption,
                           mode);
}

}  // namespace

// ---- The count dialog --------------------------------------------------------------------------

TDS_Fill_qty_form::TDS_Fill_qty_form(plat::Component* owner) : O_PForm(owner) {}

// The dialog has one field and no process or clear button; validating the field closes it, so
// typing a number and leaving the field is enough.
void TDS_Fill_qty_form::Design() {
    Set_Dialog_Frame(this, "DS_Fill_qty_form", 340, 110, "العدد", "Items Count");
    O_PFrmProp* prop = Place_Process_Properties(this, "DS_Fill_qty_form");
    prop->OnStartForm = [this](plat::Component*) {
        for (const char* id : {"SYS_BTN_PROCESS", "SYS_BTN_CLEAR"}) Hide_Button(id);
    };
    ITEM_COUNT = Place_Review_Ctrl<O_Num_EDIT>(this, "ITEM_COUNT", 10, 50, "العدد", "Items Count",
                                               CONTROL_IS_EDITED);
    ITEM_COUNT->set_Decimals(2);
    ITEM_COUNT->set_OnValidate([this](O_Control*, T_Logic&) { Close(); });
}

// ---- The review --------------------------------------------------------------------------------

TP_DS_SHIPMENT_Items_Review::TP_DS_SHIPMENT_Items_Review(plat::Component* owner) : O_PForm(owner) {}

TP_DS_SHIPMENT_Items_Review::~TP_DS_SHIPMENT_Items_Review() = default;

void TP_DS_SHIPMENT_Items_Review::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_ITEMS_REVIEW", 900, 720, "مراجعة أصناف البوليصة",
                     "Shipment Items Review");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_ITEMS_REVIEW");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    // A failed count check returns from the processing without setting an error, so a commit alone
    // does not prove a finished review. ok_review does, and without it the form keeps its counts
    // for further scanning.
    prop->After_Commit = [this](plat::Component*) {
        if (ok_review == Logic_True) Do_Clear_Form();
    };
    // Show_Items on the emptied list clears the rows and both summary texts. The shipment field is
    // opened again here because loading a shipment locks it.
    prop->OnClear = [this](plat::Component*) {
        f_items.clear();
        Show_Items();
        DS_SHIPMENT->Put_Mode(CONTROL_IS_EDITED);
    };
    DS_SHIPMENT = Place_Review_Ctrl<O_EDIT>(this, "DS_SHIPMENT", 10, 44, "رقم البوليصة", "Shipment",
                                            CONTROL_IS_EDITED);
    DS_SHIPMENT->set_Dict_ID("DS_SHIPMENT");
    DS_SHIPMENT->set_Button_Visible(true);
    // Leaving the field empty loads nothing; a number loads the shipment's items at once.
    DS_SHIPMENT->set_OnValidate([this](O_Control* sender, T_Logic&) {
        if (sender->Empty_Data() != Logic_True) fill_net_items_grid();
    });
    REVIEW_COUNT = Place_Review_Ctrl<O_EDIT>(this, "REVIEW_COUNT", 320, 44, "عدد مرات المراجعة",
                                             "Review Count", CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Review_Ctrl<O_EDIT>(this, "REMARKS", 10, 72, "ملاحظات", "Remarks",
                              CONTROL_IS_DISPLAYED_NON_STOP);
    ITEM_BARCODE = Place_Review_Ctrl<O_EDIT>(this, "ITEM_BARCODE", 10, 100, "رقم الباركود",
                                             "Item Barcode", CONTROL_IS_EDITED);
    ITEM_BARCODE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ITEM_BARCODEValidate(sender, ok); });
    ITEM_COUNT = Place_Review_Ctrl<O_Num_EDIT>(this, "ITEM_COUNT", 320, 100, "العدد", "Items Count",
                                               CONTROL_IS_DISPLAYED_NON_STOP);
    // One scan stands for one piece unless a count was filled in. Init_Data is called at once so
    // that the 1 is there before the first scan.
    ITEM_COUNT->set_OnInitData([](O_Control* c) { c->set_AsNum(1); });
    ITEM_COUNT->Init_Data();
    Place_Review_Ctrl<O_EDIT>(this, "BARCODE_ITEM_ID", 10, 128, "الصنف", "Item",
                              CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Review_Ctrl<O_EDIT>(this, "BARCODE_ITEM_NAME", 320, 128, "الوصف", "Item Name",
                              CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Review_Ctrl<O_EDIT>(this, "GRID_ITEMS_COUNT", 10, 156, "", "",
                              CONTROL_IS_DISPLAYED_NON_STOP);
    Place_Review_Ctrl<O_EDIT>(this, "GRID_SUM_ITEMS_QTY", 320, 156, "", "",
                              CONTROL_IS_DISPLAYED_NON_STOP);
    O_UserBtn* get_qty =
        Place_Dialog_Button(this, "Get_qty_Btn", 640, 100, "مل&ئ الكمية F12", "&Fill Qty F12");
    get_qty->set_OnClick([this](plat::Component* sender) { Get_qty_BtnClick(sender); });
    ITEMS_GRID = Place_Control<O_Grid>(this, "ITEMS_GRID", 10, 190, 880, 500);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    Add_Cash_Grid_Columns(*ITEMS_GRID, Review_Columns);
    ITEMS_GRID->set_Append(Logic_False);
    // Both page buttons share one handler and differ in the sign of the step, which is copied into
    // the handler because it outlives the loop.
    for (const auto& [name, a_caption, l_caption, step] :
         {std::tuple{"grid_next_page", "الصفحة التالية", "Grid Next ", 1},
          std::tuple{"grid_prev_page", "الصفحة السابقة", "Grid Prev.", -1}}) {
        O_UserBtn* page =
            Place_Dialog_Button(this, name, step > 0 ? 640 : 760, 156, a_caption, l_caption);
        page->set_Enabled(false);
        page->set_OnClick([this, s = step](plat::Component*) {
            // The target is kept within the rows: from row 20 of 50, Next aims at 55 and lands on
            // 50, Previous aims at -15 and lands on 1. The inner max keeps the upper bound at 1
            // for an empty grid, as clamp requires a range that is not reversed.
            const int row = ITEMS_GRID->Current_Row() + s * Review_Grid_Rows;
            ITEMS_GRID->O_Custom_Grid::Go_To_Location(
                0, std::clamp(row, 1, std::max(1, ITEMS_GRID->Row_Count())));
        });
    }
    // Made once without an owner and held by f_msg_form. Closing must not free it, because the
    // next failed check shows the same form again.
    f_msg_form.reset(plat::Make<TDS_Shipment_items_Msg>(nullptr));
    f_msg_form->set_release_On_Close(false);
    f_msg_form->f_reload_review_event = [this] { Reload_Review(); };
    Place_Below_Process_Bar(*this);
}

// Grid row index + 1 must already exist; Show_Items adds the rows in list order, which makes this
// mapping hold.
void TP_DS_SHIPMENT_Items_Review::Show_Row(int index) {
    const T_Review_Item& item = f_items[static_cast<std::size_t>(index)];
    const int row = index + 1;
    ITEMS_GRID->Set_astext("ITEM_ID", row, item.Item_Id);
    O_Column* name = ITEMS_GRID->get_column_by_id("ITEM_NAME");
    name->Set_AText(row, item.AName);
    name->Set_LText(row, item.LName);
    ITEMS_GRID->Set_astext("BAR_CODE_ID", row, item.Bar_Code);
    ITEMS_GRID->Set_asnum("QTY_COL", row, item.Qty);
    ITEMS_GRID->Set_asnum("QTY_COUNT_COL", row, item.Counted);
    ITEMS_GRID->Set_astext("EXIST_COL", row, item.Exist ? "1" : "0");
    // Lime means the count equals the quantity; yellow means it falls short or goes over. For a
    // quantity of 12, counts of 5 and 13 are yellow and 12 is lime. A row not yet counted gets no
    // colour.
    if (item.Counted > 0)
        ITEMS_GRID->Set_row_Color(
            row, item.Counted == item.Qty ? plat::color::lime : plat::color::yellow);
}

// Rebuilds the whole grid from f_items; a scan uses Show_Row instead and redraws one row. The sum
// is taken from the list, not from the grid.
void TP_DS_SHIPMENT_Items_Review::Show_Items() {
    ITEMS_GRID->Delete_Rows_data();
    long double sum = 0;
    for (std::size_t i = 0; i < f_items.size(); ++i) {
        ITEMS_GRID->Get_New_Row();
        Show_Row(static_cast<int>(i));
        sum += f_items[i].Qty;
    }
    for (const char* id : {"QTY_COL", "QTY_COUNT_COL"})
        ITEMS_GRID->get_column_by_id(id)->Calc_Total();
    // These controls have no member pointer, so they are found by name, and one that is not found
    // is skipped.
    const auto set = [this](const char* id, const std::string& text) {
        if (auto* control = dynamic_cast<O_Control*>(Find_Component(id))) control->set_AsText(text);
    };
    set("GRID_ITEMS_COUNT", f_items.empty()
                                ? std::string()
                                : "عدد الأصناف في الجدول = " + std::to_string(f_items.size()));
    set("GRID_SUM_ITEMS_QTY",
        f_items.empty() ? std::string() : "مجموع الكميات = " + Num_To_Str(sum));
    for (const char* id : {"grid_next_page", "grid_prev_page"})
        if (auto* page = dynamic_cast<O_UserBtn*>(Find_Component(id)))
            page->set_Enabled(ITEMS_GRID->Row_Count() > Review_Grid_Rows);
}

// Loads the shipment named in the field and replaces f_items completely, so counts made so far are
// lost unless the caller saves them, as Reload_Review does. If either read fails, it shows a
// message and leaves the previous items in place.
void TP_DS_SHIPMENT_Items_Review::fill_net_items_grid() {
    const std::string shipment = Trim_Text(DS_SHIPMENT->AsText());
    O_Flds keys, row;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    if (Get_Sql_Rec(session_id(),
                    {"Select SENT, ANAME, LNAME, STORE_ID From &DS_SHIPMENT_TBL",
                     "Where DS_SHIPMENT = :DS_SHIPMENT"},
                    &keys, row) != 0) {
        Show_Error_Msg(Language(), -1106);
        return;
    }
    // The column SENT serves here as the number of reviews already made. It is shown in
    // REVIEW_COUNT, from where O_PFrmProp1DoIt passes it on when the review is recorded.
    const int count = Text_To_Int(Trim_Text(row.AsText("SENT")));
    REVIEW_COUNT->set_AsText(std::to_string(count));
    if (auto* remarks = dynamic_cast<O_Control*>(Find_Component("REMARKS")))
        remarks->set_AsText(Trim_Text(row.AsText(Language() == ARABIC ? "ANAME" : "LNAME")));
    if (count > 0)
        Show_Info_Msg(Language(), "تم مراجعة البوليصة عدد - " + std::to_string(count),
                      "shipment was reviewed - " + std::to_string(count));
    O_Data_Table net;
    if (const int read =
            Get_Shipment_Net_Items(session_id(), shipment, Logic_False, net, Logic_True);
        read != 0) {
        Show_Error_Msg(Language(), read);
        return;
    }
    std::vector<T_Review_Net_Item> lines;
    for (int r = 0; r < net.Rows_Count(); ++r)
        lines.push_back(
            {net.Get_Cell_AsText("ITEM_ID", r), Trim_Text(net.Get_Cell_AsText("ANAME", r)),
             Trim_Text(net.Get_Cell_AsText("LNAME", r)),
             Trim_Text(net.Get_Cell_AsText("BAR_CODE_ID", r)),
             Trim_Text(net.Get_Cell_AsText("ITEM_TYPE", r)), net.Get_Cell_AsNum("QTY", r)});
    // The item named by the DS_BAG_ITEM parameter is handed over beside the lines, so the list
    // depends on that setting as well as on the shipment.
    f_items = Review_Items(lines, Trim_Text(Get_SA_Params().Text("DS_BAG_ITEM")));
    Show_Items();
    // Locked until the form is cleared, so that the number cannot change under counts that belong
    // to another shipment.
    DS_SHIPMENT->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
}

// The beeps and the question come again until it is answered with yes, so scanning cannot go on
// past an unnoticed error.
void TP_DS_SHIPMENT_Items_Review::Alarm(int message) {
    do {
        for (int beep = 0; beep < 3; ++beep) Beep_Sound();
    } while (Ask_Error_Msg(Language(), message) != Logic_True);
}

// Takes one scan: the barcode and the current count go to Scan_Review_Barcode, which updates
// f_items and names the entry concerned. An empty field is ignored, which also covers the
// validation of the field after it was cleared here.
void TP_DS_SHIPMENT_Items_Review::ITEM_BARCODEValidate(O_Control* sender, T_Logic&) {
    const std::string barcode = Trim_Text(sender->AsText());
    if (barcode.empty()) return;
    // The item of the previous scan is blanked first, so that an unknown barcode does not appear
    // to belong to it.
    for (const char* id : {"BARCODE_ITEM_ID", "BARCODE_ITEM_NAME"})
        if (auto* control = dynamic_cast<O_Control*>(Find_Component(id))) control->set_AsText("");
    int index = -1;
    const int result = Scan_Review_Barcode(f_items, barcode, ITEM_COUNT->AsNum(), index);
    // An entry can be named although the scan is refused; its row is then shown as well, but the
    // grid does not move to it.
    if (index >= 0) {
        const T_Review_Item& item = f_items[static_cast<std::size_t>(index)];
        if (auto* id = dynamic_cast<O_Control*>(Find_Component("BARCODE_ITEM_ID")))
            id->set_AsText(item.Item_Id);
        if (auto* name = dynamic_cast<O_Control*>(Find_Component("BARCODE_ITEM_NAME")))
            name->set_AsText(Language() == ARABIC ? item.AName : item.LName);
        Show_Row(index);
        ITEMS_GRID->get_column_by_id("QTY_COUNT_COL")->Calc_Total();
        if (result == 0) ITEMS_GRID->O_Custom_Grid::Go_To_Location(0, index + 1);
    }
    if (result != 0) Alarm(result == Review_Unknown_Barcode ? Review_Unknown_Barcode : result);
    // After every scan, accepted or not, the field is emptied, the count goes back to 1 and the
    // focus returns. A filled count thus applies to one scan: with 12 filled in, the next barcode
    // is passed on with 12 and the one after with 1.
    sender->set_AsText("");
    ITEM_COUNT->set_AsNum(1);
    ITEM_BARCODE->SetFocus();
}

// Sets the count for the next scan. Ask_Count, when set, takes the place of the dialog and starts
// with the current count.
void TP_DS_SHIPMENT_Items_Review::Get_qty_BtnClick(plat::Component*) {
    long double count = ITEM_COUNT->AsNum();
    bool given = false;
    if (Ask_Count) {
        given = Ask_Count(count);
    } else {
        plat::Owned<TDS_Fill_qty_form> dialog =
            Make_Session_Dialog<TDS_Fill_qty_form>(session_id());
        dialog->set_Language(Language());
        dialog->Start_Form(dialog.get());
        dialog->ShowModal();
        count = dialog->ITEM_COUNT->AsNum();
        // A dialog closed with an empty field gives no count, and the current one stays. The value
        // can still be read after ShowModal because the form belongs to the local pointer.
        given = dialog->ITEM_COUNT->Empty_Data() != Logic_True;
    }
    if (given) ITEM_COUNT->set_AsNum(count);
}

void TP_DS_SHIPMENT_Items_Review::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                               plat::Shift_State shift) {
    // Only F12 without a modifier key is taken; setting the key to 0 marks it as used. Other keys
    // go on to the base form.
    if (key == plat::vk::F(12) && (shift & plat::shift::keys) == 0) {
        key = 0;
        Get_qty_BtnClick(this);
        return;
    }
    O_PForm::KeysHandling(sender, key, shift);
}

// Answers yes when no item is missing. Otherwise it opens the missing-items form without waiting
// for it and answers no at once, so the compensation is made later, while this form stays open.
T_Logic TP_DS_SHIPMENT_Items_Review::Check_Counted_Items() {
    f_missing = Missing_Review_Items(f_items);
    if (f_missing.empty()) return Logic_True;
    f_msg_form->set_session_id(session_id());
    f_msg_form->set_Language(Language());
    // Both ids must be set before Show_Missing_Items, which reads them. The stock balances are
    // those of the store in the SA_DEF_ST parameter, not of the STORE_ID read with the shipment.
    f_msg_form->f_shipment_id = Trim_Text(DS_SHIPMENT->AsText());
    f_msg_form->f_store_id = Trim_Text(Get_SA_Params().Text("SA_DEF_ST"));
    f_msg_form->Show_Missing_Items(f_missing);
    if (Show_Msg_Form)
        Show_Msg_Form(*f_msg_form);
    else
        f_msg_form->Show();
    return Logic_False;
}

// Runs when the form is processed. The review is recorded only after the count check has passed;
// an error of the recording is put into the session instead of being shown here.
void TP_DS_SHIPMENT_Items_Review::O_PFrmProp1DoIt(plat::Component*) {
    const std::string shipment = Trim_Text(DS_SHIPMENT->AsText());
    if (shipment.empty()) return;
    ok_review = Check_Counted_Items();
    if (ok_review != Logic_True) return;
    if (const int error = Record_Items_Review(session_id(), shipment,
                                              Text_To_Int(Trim_Text(REVIEW_COUNT->AsText())));
        error != 0)
        Set_Session_Error_No(session_id(), error);
}

// Called when the missing-items form closes after a compensation. The old list is copied first
// because loading overwrites f_items; the counts are then merged into the new quantities, and the
// grid is drawn a second time to show them.
void TP_DS_SHIPMENT_Items_Review::Reload_Review() {
    const std::vector<T_Review_Item> before = f_items;
    fill_net_items_grid();
    Restore_Review_Counts(f_items, before);
    Show_Items();
}

// ---- The missing items -------------------------------------------------------------------------

TDS_Shipment_items_Msg::TDS_Shipment_items_Msg(plat::Component* owner) : O_PForm(owner) {}

void TDS_Shipment_items_Msg::Design() {
    Set_Dialog_Frame(this, "DS_SHIPMENT_ITEMS_MSG", 760, 480, "أخطاء أصناف البوليصة",
                     "Shipment Items Missing Qty");
    O_PFrmProp* prop = Place_Process_Properties(this, "DS_SHIPMENT_ITEMS_MSG");
    prop->OnStartForm = [this](plat::Component*) {
        for (const char* id : {"SYS_BTN_PROCESS", "SYS_BTN_CLEAR"}) Hide_Button(id);
    };
    // The review is reloaded only if a compensation was saved while the form was open; closing it
    // otherwise leaves the review untouched.
    prop->OnCloseForm = [this](plat::Component*) {
        if (f_compensate_is_created == Logic_True && f_reload_review_event) f_reload_review_event();
    };
    auto* shipment = Place_Review_Ctrl<O_EDIT>(this, "DS_SHIPMENT", 10, 44, "رقم البوليصة",
                                               "Shipment", CONTROL_IS_DISPLAYED_NON_STOP);
    shipment->set_OnInitData([this](O_Control* c) { c->set_AsText(f_shipment_id); });
    Compensate_Btn = Place_Dialog_Button(this, "Compensate_Btn", 330, 44, "عمل مستند تعويض نواقص",
                                         "Create Compensate Doc");
    Compensate_Btn->set_OnClick([this](plat::Component*) {
        const int saved = Create_Compensation();
        if (saved != 0) Show_Error_Msg(Language(), saved);
    });
    ITEMS_GRID = Place_Control<O_Grid>(this, "ITEMS_GRID", 10, 80, 740, 390);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    Add_Cash_Grid_Columns(*ITEMS_GRID, Missing_Columns);
    ITEMS_GRID->set_Append(Logic_False);
}

// Prepares the reused form for a new list. The flag is reset here, or a compensation made for an
// earlier list would trigger another reload on closing.
void TDS_Shipment_items_Msg::Show_Missing_Items(const std::vector<T_Missing_Item>& items) {
    f_compensate_is_created = Logic_False;
    if (auto* shipment = dynamic_cast<O_Control*>(Find_Component("DS_SHIPMENT")))
        shipment->set_AsText(f_shipment_id);
    ITEMS_GRID->Delete_Rows_data();
    for (const T_Missing_Item& item : items) {
        // Entries without an item id or with a balance of zero have nothing to compensate.
        if (Is_Empty_Text(item.Item_Id) || item.Balance == 0) continue;
        const int row = ITEMS_GRID->Get_New_Row();
        ITEMS_GRID->Set_astext("ITEM_ID", row, item.Item_Id);
        ITEMS_GRID->Set_astext("ITEM_NAME", row, item.AName);
        // The quantity is shown without its sign: balances of 3 and -3 both read 3, and the row is
        // yellow for the first and silver for the second. The hidden note comes from the item
        // itself.
        ITEMS_GRID->Set_asnum("QTY_COL", row, item.Balance < 0 ? -item.Balance : item.Balance);
        // One balance is read for each listed item, so a long list costs as many reads.
        ITEMS_GRID->Set_asnum("STOCK_QTY_COL", row,
                              Get_Item_Stock_Balance(session_id(), f_store_id, item.Item_Id));
        ITEMS_GRID->Set_astext("NOTES", row, Missing_Item_Note(item));
        ITEMS_GRID->Set_row_Color(row,
                                  item.Balance > 0 ? plat::color::yellow : plat::color::silver);
    }
}

// Fills a compensation document from the grid, saves it and prints it. Answers 0 or the error of a
// read or of the save; a read error returns before anything is saved. The document form is local
// and is freed on each way out.
int TDS_Shipment_items_Msg::Create_Compensation() {
    plat::Owned<TT_DS_COMPENSATE> doc{plat::Make<TT_DS_COMPENSATE>(nullptr)};
    doc->set_release_On_Close(false);
    doc->set_session_id(session_id());
    doc->set_Language(Language());
    for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM}) doc->set_perm_item(right, Logic_True);
    doc->Activate_Form();
    // Clearing comes before the first value is written, since it would otherwise wipe the date,
    // the shipment and the description.
    doc->Clear_Form();
    doc->set_Ctrl_Text("DOC_DATE", Today_Date_Text());
    O_Control* shipment = doc->Ctrl("DS_SHIPMENT");
    shipment->set_AsText(f_shipment_id);
    // A number set from code is validated explicitly, so that the document takes up the shipment
    // before its lines are added.
    shipment->DoValidate();
    doc->Ctrl("DESCR")->set_AsText(Language() == ARABIC ? "مستند من مراجعة أصناف الشحنة"
                                                        : "from Reveiw shipment items");
    O_Grid* lines = doc->Items_Grid();
    int count = 0;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) {
        const std::string item = Trim_Text(ITEMS_GRID->Get_astext("ITEM_ID", row));
        if (item.empty()) continue;
        std::vector<T_Review_Source> sources;
        if (const int read = Read_Review_Sources(session_id(), f_shipment_id, item, sources);
            read != 0)
            return read;
        // A missing quantity may be spread over several source documents, and each part becomes a
        // line of its own.
        for (const T_Review_Allocation& part :
             Allocate_Missing_Qty(sources, ITEMS_GRID->Get_asnum("QTY_COL", row))) {
            // An empty last line is used before a new one is added, so the line a cleared form may
            // start with does not stay blank.
            int line = lines->Row_Count();
            if (line == 0 || lines->Empty_Row(line) != Logic_True) line = lines->Add_Empty_Row();
            const bool credit = part.Doc_Type == "CR";
            // A part of type "CR" goes by invoice number and carries its quantity in INV_QTY;
            // other types go by stock document number with INV_QTY 0. A credit part of 4 gives
            // INV_QTY, QTY and ST_QTY of 4.
            lines->Set_astext(credit ? "INV_ID" : "ST_DOC_ID", line, part.Doc_No);
            lines->Set_asnum("INV_QTY", line, credit ? part.Qty : 0);
            lines->Set_astext("ITEM_DOC_TYPE", line, part.Doc_Type);
            O_Column* item_col = lines->get_column_by_id("ITEM_ID");
            item_col->Set_AsText(line, item);
            item_col->force_Validate_Cell(line);
            // Written after the item cell was validated, so that anything the validation puts into
            // the row cannot replace these quantities.
            for (const char* qty : {"QTY", "ST_QTY"}) lines->Set_asnum(qty, line, part.Qty);
            lines->Set_asnum("ITEM_ISSUE_TYPE", line, 0);
            ++count;
        }
    }
    // Without a single line nothing is saved and the answer is 0; the flag stays off, so closing
    // the form does not reload the review.
    if (count == 0) return 0;
    const int saved = doc->do_Save_Form_Data();
    if (saved != 0) return saved;
    // Printing follows a successful save, and only then is the flag set that makes the review
    // reload.
    doc->print_separate_invoices();
    f_compensate_is_created = Logic_True;
    return 0;
}

// ---- The launcher ------------------------------------------------------------------------------

TDS_REVIEW_SHIPMENT_ITEMS::TDS_REVIEW_SHIPMENT_ITEMS(plat::Component* owner) : O_PForm(owner) {}

TDS_REVIEW_SHIPMENT_ITEMS::~TDS_REVIEW_SHIPMENT_ITEMS() = default;

void TDS_REVIEW_SHIPMENT_ITEMS::Design() {
    Set_Dialog_Frame(this, "DS_REVIEW_SHIPMENT_ITEMS", 300, 200, "مراجعة أصناف البوالص",
                     "shipment Items Review");
    O_PFrmProp* prop = Place_Process_Properties(this, "DS_REVIEW_SHIPMENT_ITEMS");
    prop->OnStartForm = [this](plat::Component*) {
        for (const char* id : {"SYS_BTN_PROCESS", "SYS_BTN_CLEAR"}) Hide_Button(id);
    };
    // One place for each button, empty until its review is first opened. The buttons stand 32
    // apart, at 40, 72, 104 and 136.
    f_reviews.resize(4);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "Show_Review_" + std::to_string(n) + "_Btn";
        O_UserBtn* button = Place_Dialog_Button(this, name.c_str(), 80, 40 + (n - 1) * 32,
                                                "عرض مراجعة " + std::to_string(n),
                                                "Show Review " + std::to_string(n));
        button->set_OnClick([this, n](plat::Component*) { Show_Review(n); });
    }
}

// The number must be 1 to 4 and selects the place n - 1. A review still visible is shown again
// with its counts; one that was closed is dropped and starts anew. The launcher keeps ownership of
// the answered form.
TP_DS_SHIPMENT_Items_Review* TDS_REVIEW_SHIPMENT_ITEMS::Show_Review(int n) {
    plat::Owned<TP_DS_SHIPMENT_Items_Review>& review = f_reviews[static_cast<std::size_t>(n - 1)];
    // A window closed since is made again.
    if (review && !review->Visible()) review.reset();
    if (!review) {
        review = Make_Session_Dialog<TP_DS_SHIPMENT_Items_Review>(session_id());
        review->set_Language(Language());
        review->Start_Form(review.get());
        const std::string number = std::to_string(n);
        review->Title().Assign("مراجعة -- " + number + "    --", "Review -- " + number + "    --");
    }
    // Shown without blocking, so that several shipments can be reviewed at the same time, each
    // window with its own items and counts.
    review->Show();
    return review.get();
}

}  // namespace qzv
