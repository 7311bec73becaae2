// The shipment form.
#include "shipments/desktop/shipment_form.h"

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/record_locks.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/sales_order_link.h"
#include "platform/gui/keys.h"
#include "shell/desktop/run_main_menus.h"
#include "shipments/desktop/sales_order_report.h"
#include "shipments/desktop/ship_doc_forms.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "shipments/shipment_charges.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_order_stamp.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/med_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Extends the base shipment form with category rules, sales-order batches, supplement shipments
// and the buttons that open document forms. Design lets the base build its controls and handlers,
// then wraps those handlers, so a save or clear passes through both layers. The order-batch record
// is shared state: loading recovers it from the invoice rows, choosing an order sets and locks it,
// opening an invoice passes it on, and saving or clearing unlocks it. The category decides which
// controls may be entered and how many invoices are accepted. Document buttons check the status
// and a loaded shipment before they open a form tied to this one.
TT_DS_Shipment::TT_DS_Shipment(plat::Component* owner) : TT_DS_Abs_Shipment(owner) {}

void TT_DS_Shipment::Design() {
    // Must come first: the steps below use the grids, the header controls, the column bottoms and
    // the property handlers that the base sets up.
    TT_DS_Abs_Shipment::Design();
    Add_Buttons();
    Bind_Category_Rules();
    // A return or issue voucher already listed is refused where a second row would take it.
    for (O_Column* column : {RET_INV_GRID->get_column_by_id("RET_INV_ID"),
                             ST_DOC_GRID->get_column_by_id("ST_DOC_ID")}) {
        // Copied before it is replaced, so the new handler can still run the base's check when no
        // duplicate is found.
        const auto base_valid = column->On_Valid;
        column->On_Valid = [base_valid](O_Column* cell, int row, T_Logic& ok) {
            const std::string id = Trim_Text(cell->Get_AsText(row));
            // With R10 on row 1 and R10 typed on row 3, row 1 matches and the cell is refused
            // before the base's handler sees it. Blank cells never count as duplicates.
            for (int other = 1; other <= cell->Parent_Grid()->Row_Count(); ++other)
                if (other != row && !id.empty() && Trim_Text(cell->Get_AsText(other)) == id) {
                    ok = Logic_False;
                    return;
                }
            if (base_valid) base_valid(cell, row, ok);
        };
    }
    // A changed place or company is stored at once with the charge and totals it gives.
    Ctrl("DS_SHIPMENT_PLACE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_SHIPMENT_PLACE_Validate(sender, ok);
        // A refused place must not reach the stored shipment, so saving waits for the validation's
        // answer.
        if (ok == Logic_True) Save_Shipment_Changes();
    });
    Ctrl("DS_SHIPMENT_COMP")->set_OnValidate([this](O_Control*, T_Logic&) {
        // The charge is worked out for the new company before Save_Shipment_Changes stores the
        // header.
        Recalc_Shipment();
        Save_Shipment_Changes();
    });
    O_DEFrmProp* prop = Properties();
    // Bind_Category_Rules has already wrapped this handler, so the order on saving is: category
    // check, the inherited rules, the supplement's original into the remark, then the receiver.
    const auto base_before_save = prop->Before_Save;
    prop->Before_Save = [this, base_before_save](T_Logic& result) {
        // Checked first, so a shipment whose category rule fails does not go through the inherited
        // steps.
        if (Check_Shipment_Category() != 0) {
            result = Logic_False;
            return;
        }
        base_before_save(result);
        if (result != Logic_True) return;
        // The receiver is written on the step into "30" alone. Loaded as "20" and saved as "30",
        // it is recorded; loaded as "30" and saved again, the first receiver stays.
        if (Ctrl_Text("PREPARE_STATUS") == "30" && f_loaded_prepare != "30") {
            if (const int error = Save_Prepare_Receiver(session_id(), Ctrl_Text("DS_SHIPMENT"),
                                                        Get_Session_User_Id(session_id()));
                error != 0) {
                Show_Error_Msg(Language(), error);
                result = Logic_False;
            }
        }
    };
    const auto base_after_save = prop->After_Save;
    prop->After_Save = [this, base_after_save](T_Logic& result) {
        Remove_Shipment_Charge_Stock_Items(session_id(), Ctrl_Text("DS_SHIPMENT"));
        base_after_save(result);
        // Without this new baseline a second save in the same session would count as another step
        // into "30" and replace the receiver.
        if (result == Logic_True) f_loaded_prepare = Ctrl_Text("PREPARE_STATUS");
        // The batch is released whether the save succeeded or not, since this line does not look
        // at the result.
        Unlock_Order_Stamp();
    };
    const auto base_clear = prop->OnClear;
    prop->OnClear = [this, base_clear](plat::Component* sender) {
        if (base_clear) base_clear(sender);
        // Unlocking needs the stamp held in the record, so it has to come before init() empties
        // the record.
        Unlock_Order_Stamp();
        f_order_stamp_rec.init();
        extra_value_clear();
        Clear_Prev_Addresses();
    };
    Add_Credit_Ship_Deduct_Rules(*this);
}

// Called after the framework has loaded the record. The order batch of the shipment shown before
// is dropped first, so that Recover_Order_Stamp, which does nothing when a stamp is present, can
// work for the new one.
void TT_DS_Shipment::Load_Shipment() {
    f_order_stamp_rec.init();
    TT_DS_Abs_Shipment::Load_Shipment();
    // Taken from the loaded record, as the value against which Before_Save recognises a step into
    // "30".
    f_loaded_prepare = Ctrl_Text("PREPARE_STATUS");
    // A supplement shipment's original is kept in the Latin remark's column.
    Ctrl("ORG_SHIPMENT")
        ->set_AsText(Is_Not_Supplement() ? std::string() : Trim_Text(Ctrl("REMARKS")->LText()));
    Fill_Prev_Addresses();
    Show_Ready_User();
    if (Ctrl_Text("SHIPMENT_CATEGORY") == "O") {
        // The order matters: this fills the invoice rows' order references, Recover_Order_Stamp
        // reads the batch from them, and the two lines after show and publish the result.
        Fill_Order_Refs();
        Recover_Order_Stamp();
        Ctrl("SO_SERIAL_NO")->set_AsText(f_order_stamp_rec.full_stamp);
        set_extra_value("ORDER_REF_NO", f_order_stamp_rec.full_stamp);
    }
}

// The rule that a category sets for saving: 0 lets the save go on, -1 stops it after a message.
// Category "E" needs its original shipment, "O" a complete batch and "F" no more invoices than the
// limit; other categories pass.
int TT_DS_Shipment::Check_Shipment_Category() {
    const std::string category = Upper_Text(Ctrl_Text("SHIPMENT_CATEGORY"));
    if (category == "E" && Ctrl_Text("ORG_SHIPMENT").empty()) {
        Show_Message_Box(Language(), "البوليصة الأصلية خالية", "Empty Org. Shipment", 3);
        return -1;
    }
    // A max_order of 0 means no known batch, so there is nothing to complete. With a max_order of
    // 5, three order invoices are refused and five or more pass.
    if (category == "O" && f_order_stamp_rec.max_order > 0) {
        const int used = Count_SO_Invoices();
        if (used >= f_order_stamp_rec.max_order) return 0;
        const int max = f_order_stamp_rec.max_order;
        Show_Message_Box(Language(), Order_Batch_Incomplete_Text(ARABIC),
                         Order_Batch_Incomplete_Text(LATIN), 3);
        Show_Message_Box(Language(), Order_Batch_Count_Text(used, max, ARABIC),
                         Order_Batch_Count_Text(used, max, LATIN), 3);
        return -1;
    }
    if (category != "F") return 0;
    const long double max = Get_SA_Params().Num("DS_MAX_INV_IN_SHIPMENT");
    // A limit of zero or less means no limit. With a limit of 10, ten invoices can be saved and
    // eleven cannot.
    if (max <= 0 || max >= Count_Shipment_Invoices()) return 0;
    Show_Message_Box(Language(), "عدد الفواتير اصبح أقصى عدد مسموح به", "Max Invoices Exceeded", 3);
    return -1;
}

// Asked before an invoice is added, so its bounds differ from the save check: with an "F" limit of
// 10, a shipment holding ten is valid to save but takes no further one.
int TT_DS_Shipment::Check_Before_New_Invoice() {
    const std::string category = Upper_Text(Ctrl_Text("SHIPMENT_CATEGORY"));
    if (category == "O" && f_order_stamp_rec.max_order > 0) {
        if (Count_SO_Invoices() < f_order_stamp_rec.max_order) return 0;
        // A complete batch does not forbid another invoice; the user decides, and a refusal
        // returns -1 like the hard limit below.
        return Show_Confirm_Box(
                   Language(), "عدد فواتير أوامر البيع مكتمل .. هل تريد عمل فاتورة جديدة ؟",
                   "SO Invoices count are completed - Want New Invoice ?") == Logic_True
                   ? 0
                   : -1;
    }
    if (category == "F") {
        const long double max = Get_SA_Params().Num("DS_MAX_INV_IN_SHIPMENT");
        if (max > 0 && max <= Count_Shipment_Invoices()) {
            Show_Message_Box(Language(), "عدد الفواتير اصبح أقصى عدد مسموح به", "Max Invoices ", 3);
            return -1;
        }
    }
    return 0;
}

// Keeps the buttons in step with the record: a new number can be saved while no record exists, and
// documents can be opened once one does.
void TT_DS_Shipment::set_RecExist(T_Logic exists) {
    TT_DS_Abs_Shipment::set_RecExist(exists);
    // The buttons are null until Add_Buttons has run, hence the checks here and in the loop.
    if (Save_new_Btn != nullptr) Save_new_Btn->set_Enabled(exists != Logic_True);
    // A button hidden at form start for lack of the right to add is passed over here.
    for (O_UserBtn* button : {Show_invoice_Btn, Show_Ret_invoice_Btn, Show_Change_gift_Btn,
                              Show_Change_inv_Btn, stock_issue_Btn})
        if (button != nullptr && button->Visible()) button->set_Enabled(exists == Logic_True);
}

void TT_DS_Shipment::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                  plat::Shift_State shift) {
    // Alt must be the sole modifier key held. When the key presses the button, it is not handed on
    // to the base form.
    if ((shift & plat::shift::keys) == plat::shift::alt && Save_new_Btn != nullptr &&
        Key_Presses_Button(key, 'N', Save_new_Btn))
        return;
    TT_DS_Abs_Shipment::KeysHandling(sender, key, shift);
}

int TT_DS_Shipment::Save_New_Shipment() {
    // For a shipment already stored there is no new number to take, and that counts as success.
    if (Shipment_Loaded()) return 0;
    // The header write is passed as a callback, so Save_New_Ship_Number decides when it runs.
    return Save_New_Ship_Number(session_id(), Language(), "DS_SHIPMENT", *Ctrl("DS_SHIPMENT"),
                                [this] {
                                    // The status is set before Save_Header_Data so that it is
                                    // stored with the header. The operation is logged after a
                                    // successful write; otherwise the write's error is returned.
                                    Ctrl("PREPARE_STATUS")->set_AsText("10");
                                    const int written = Save_Header_Data();
                                    return written == 0 ? Log_Form_Operation(foSave) : written;
                                });
}

// ---- Layout ------------------------------------------------------------------------------------

std::vector<T_Ship_Header_Field> TT_DS_Shipment::Added_Header_Fields() const {
    using SK = T_Master_Ctrl;
    // These three helpers describe controls that belong to the form alone: the field name is empty
    // and Saved is false, so their values are not stored through the header. What must be kept is
    // stored in another way, as the original shipment is in the remark.
    const auto free = [](const char* id, SK kind, const char* a, const char* l,
                         const char* dict = "") {
        return T_Master_Field{.Id = id,
                              .Field = "",
                              .Kind = kind,
                              .ACaption = a,
                              .LCaption = l,
                              .Dict_Id = dict,
                              .Saved = false};
    };
    const auto shown = [](const char* id, const char* a, const char* l) {
        return T_Master_Field{.Id = id,
                              .Field = "",
                              .Kind = SK::Edit,
                              .ACaption = a,
                              .LCaption = l,
                              .Saved = false,
                              .Display = true};
    };
    const auto hidden = [](const char* id) {
        return T_Master_Field{.Id = id,
                              .Field = "",
                              .Kind = SK::Edit,
                              .ACaption = "",
                              .LCaption = "",
                              .Saved = false,
                              .Hidden = true};
    };
    // The number after each field is its column, and the text after that names the control it
    // follows. READY_USER_NAME has Beside set, so it shares the row of READY_USER. The two hidden
    // controls hold the original shipment's type and category for ORG_SHIPMENT_Validate.
    return {
        {free("ORG_SHIPMENT", SK::Edit, "البوليصة الأصلية", "Original Shipment", "DS_SHIPMENT"), 0,
         "DS_SHIPMENT_TYPE"},
        {free("PREV_ADDRESS", SK::Combo, "عناوين سابقة", "Prev. Addr."), 1, "ADDRESS_NOTES"},
        {shown("READY_USER", "مستخدم التحضير", "Ready User"), 2, "PREPARE_STATUS"},
        {shown("READY_USER_NAME", "", ""), 2, "PREPARE_STATUS", true},
        {free("SO_ID", SK::Edit, "رقم أمر البيع", "Sales Order No", "SA_SA_ORDER"), 3},
        {shown("SO_SERIAL_NO", "رقم التسلسل", "Order Serial No"), 3},
        {hidden("ORG_DS_SHIPMENT_TYPE"), 0},
        {hidden("ORG_SHIPMENT_CATEGORY"), 0},
    };
}

// Needs the finished header, because the first two buttons are placed by the bottoms of columns 0
// and 3.
void TT_DS_Shipment::Add_Buttons() {
    // Below the first column of the header; Alt+N presses it.
    Save_new_Btn = Place_Dialog_Button(this, "Save_new_Btn", Header_Column_Left(0) + 195,
                                       Header_Column_Bottom(0), "حفظ &جديد", "Save &New");
    Save_new_Btn->set_OnClick([this](plat::Component*) { Save_New_Shipment(); });
    SO_BTN = Place_Dialog_Button(this, "SO_BTN", Header_Column_Left(3) + 160,
                                 Header_Column_Bottom(3), "عرض أوامر البيع", "Sales Orders");
    SO_BTN->set_OnClick([this](plat::Component*) { Show_Sales_Orders(); });
    // The document buttons in a row below the grids.
    struct T_Doc_Button {
        // Pointers to members let one table row name both the field that receives the button and
        // the method its click calls.
        O_UserBtn* TT_DS_Shipment::*Button;
        const char *Name, *ACaption, *LCaption;
        o_preForm* (TT_DS_Shipment::*Open)();
    };
    static constexpr T_Doc_Button doc_buttons[] = {
        {&TT_DS_Shipment::Show_invoice_Btn, "Show_invoice_Btn", "&شاشة الفاتورة", "&Invoice Form",
         &TT_DS_Shipment::Show_Invoice},
        {&TT_DS_Shipment::Show_Ret_invoice_Btn, "Show_Ret_invoice_Btn", "&مرتجع الفاتورة",
         "&Ret. Invoice", &TT_DS_Shipment::Show_Ret_Invoice},
        {&TT_DS_Shipment::Show_Change_inv_Btn, "Show_Change_inv_Btn", "م&ستند إستبدال",
         "&Change Inv", &TT_DS_Shipment::Show_Change_Inv},
        {&TT_DS_Shipment::Show_Change_gift_Btn, "Show_Change_gift_Btn", "م&ستند إستبدال الهدايا",
         "Change Inv &Gifts", &TT_DS_Shipment::Show_Change_Gift},
        {&TT_DS_Shipment::stock_issue_Btn, "stock_issue_Btn", "&شاشة فك الحجز", "&Stock Issue Form",
         &TT_DS_Shipment::Show_Stock_Issue},
    };
    int left = 8;
    for (const T_Doc_Button& entry : doc_buttons) {
        O_UserBtn* button = Place_Dialog_Button(this, entry.Name, left, Doc_Buttons_Top,
                                                entry.ACaption, entry.LCaption);
        this->*entry.Button = button;
        // The method pointer is copied into the handler, because the loop variable is gone by the
        // time the button is clicked.
        button->set_OnClick([this, open = entry.Open](plat::Component*) { (this->*open)(); });
        // The next button starts 6 past the right edge of this one: a button 100 wide at 8 puts
        // the next at 114. The step uses the real width, so longer captions do not overlap.
        left = button->Left() + button->Width() + 6;
    }
    Search_Btn =
        Place_Dialog_Button(this, "Search_Btn", left, Doc_Buttons_Top, "الإستعلام", "Search");
    Search_Btn->set_OnClick([this](plat::Component*) { Show_Search(); });
    Fill_Ret_Btn =
        Place_Dialog_Button(this, "Fill_Ret_Btn", Search_Btn->Left() + Search_Btn->Width() + 6,
                            Doc_Buttons_Top, "ملئ المر&تجع", "Fill Return I&nv.");
    Fill_Ret_Btn->set_OnClick([this](plat::Component*) {
        // Returns are gathered while the shipment is open; in a later status a click does nothing.
        if (Is_Shipment_Status_Open(Ctrl_Text("SHIPMENT_STATUS"))) Fill_Returns();
    });
    Fill_Ret_Btn->set_Visible(false);
    // The form is as high as the button row needs; where the screen is lower it scrolls.
    set_Designed_ClientHeight(Doc_Buttons_Top + Search_Btn->Height() + 8);
    // A document button is shown to a user who may add the documents of its menu entry.
    const auto base_start = Properties()->OnStartForm;
    // The rights and the loaded state are looked up when the form starts, after the inherited
    // start handler, not while it is being designed.
    Properties()->OnStartForm = [this, base_start](plat::Component* sender) {
        if (base_start) base_start(sender);
        // The document cells open no forms of their own: the buttons do, tied to the shipment.
        for (const auto& [grid, column] :
             {std::pair{INV_GRID, "INV_DOC_ID"}, std::pair{RET_INV_GRID, "RET_INV_ID"},
              std::pair{ST_DOC_GRID, "ST_DOC_ID"}})
            if (O_Column* cell = grid != nullptr ? grid->get_column_by_id(column) : nullptr)
                cell->set_Dont_Fire_Form(Logic_True);
        // Each button is paired with the menu entry whose add right governs it. A new document
        // button needs a row here as well as in the table that creates it.
        static constexpr std::pair<O_UserBtn * TT_DS_Shipment::*, const char*> rights[] = {
            {&TT_DS_Shipment::Show_invoice_Btn, "CREDIT_INV"},
            {&TT_DS_Shipment::Show_Ret_invoice_Btn, "RET_CREDIT_INV"},
            {&TT_DS_Shipment::Show_Change_inv_Btn, "DS_CHANGE_INV"},
            {&TT_DS_Shipment::Show_Change_gift_Btn, "T_DS_CHANGE_INV_GIFT"},
            {&TT_DS_Shipment::stock_issue_Btn, "DS_STOCK_ISSUE_MULTI"},
        };
        for (const auto& [button, menu_id] : rights) {
            // The permissions object is owned by this loop step and released before the next entry
            // is read.
            const std::unique_ptr<O_Perms> perms = Get_Menu_Item_Perms(menu_id);
            (this->*button)->set_Visible(perms->Perm(ptADD_PERM) == Logic_True);
            (this->*button)->set_Enabled(Shipment_Loaded());
        }
    };
}

// ---- Category rules ----------------------------------------------------------------------------

bool TT_DS_Shipment::Is_Not_Supplement() const { return Ctrl_Text("SHIPMENT_CATEGORY") != "E"; }

void TT_DS_Shipment::Bind_Category_Rules() {
    // The rule is kept as a function and asked again whenever the control is about to be entered,
    // so a change of type takes effect without binding anything anew.
    const auto may_enter = [](O_Control* control, std::function<bool()> rule) {
        control->set_OnPreValidate(
            [rule = std::move(rule)](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(rule()); });
    };
    // A supplement takes its distributor, place, company and state from the original shipment, so
    // these are closed to typing in category "E".
    for (const char* id : {"DISTR_ID", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_2",
                           "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_2", "DS_STATE", "OLD_DS_SHIPMENT"})
        may_enter(Ctrl(id), [this] { return Is_Not_Supplement(); });
    may_enter(Ctrl("ORG_SHIPMENT"), [this] { return !Is_Not_Supplement(); });
    may_enter(Ctrl("SO_ID"), [this] { return Ctrl_Text("SHIPMENT_CATEGORY") == "O"; });
    // The type brings the category, and the category sets the invoice rules, so the type is fixed
    // as soon as one invoice row has a number.
    may_enter(Ctrl("DS_SHIPMENT_TYPE"), [this] {
        for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
            if (!Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)).empty()) return false;
        return true;
    });
    // Another shipment's number: the earlier addresses go before it loads.
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // Clearing also blanks ADDRESS_NOTES, so it must precede the load; done afterwards it
        // would wipe the notes just loaded. An unchanged number keeps them.
        if (sender->Is_Value_Changed() == Logic_True) Clear_Prev_Addresses();
        DS_SHIPMENT_Validate(sender, ok);
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_ID_Validate(sender, ok);
        // The earlier addresses belong to the distributor, so they are read again once the new one
        // is accepted.
        if (ok == Logic_True) Fill_Prev_Addresses();
    });
    Ctrl("DS_SHIPMENT_TYPE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_SHIPMENT_TYPE_Validate(sender, ok);
        // An original belongs to category "E" alone; a type of another category drops it, so that
        // it is not left behind in a locked control.
        if (Is_Not_Supplement()) Ctrl("ORG_SHIPMENT")->set_AsText("");
    });
    // A picked address fills empty notes; notes already written are not replaced.
    Ctrl("PREV_ADDRESS")->set_OnValidate([this](O_Control*, T_Logic&) {
        if (Ctrl_Text("ADDRESS_NOTES").empty())
            Ctrl("ADDRESS_NOTES")->set_AsText(Ctrl_Text("PREV_ADDRESS"));
    });
    // Another shipment in status "2" or below may be the original.
    Ctrl("ORG_SHIPMENT")->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.DS_SHIPMENT <> " + Sql_Text_Literal(Ctrl_Text("DS_SHIPMENT")) +
                         " And A.SHIPMENT_STATUS <= " + Sql_Text_Literal("2"));
    });
    Ctrl("ORG_SHIPMENT")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        ORG_SHIPMENT_Validate(sender, ok);
    });
    // The filter is built when the search opens, so it follows the location and order batch of
    // that moment.
    Ctrl("SO_ID")->set_Search_Query_Filter_Event(
        [this](O_CustomControl* c, O_Flds&) { c->set_SQL_Where(Sales_Order_Filter()); });
    Ctrl("SO_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { SO_ID_Validate(sender, ok); });
    // The supplement's original is written in the Latin remark's column.
    const auto base_before_save = Properties()->Before_Save;
    // Written after the inherited rules have agreed and before the record is saved. Load_Shipment
    // reads the number back from the same place, so for category "E" the Latin remark is not free
    // for other text.
    Properties()->Before_Save = [this, base_before_save](T_Logic& result) {
        base_before_save(result);
        if (result == Logic_True && !Is_Not_Supplement())
            Ctrl("REMARKS")->set_LText(Ctrl_Text("ORG_SHIPMENT"));
    };
}

void TT_DS_Shipment::ORG_SHIPMENT_Validate(O_Control* sender, T_Logic& ok) {
    const std::string original = Ctrl_Text("ORG_SHIPMENT");
    Ctrl("ORG_DS_SHIPMENT_TYPE")->set_AsText("");
    Ctrl("ORG_SHIPMENT_CATEGORY")->set_AsText("");
    // An unchanged number stops here, so that address and phone notes edited since are not
    // overwritten by the original's.
    if (original.empty() || sender->Is_Value_Changed() != Logic_True) return;
    O_Flds keys, row;
    keys.Add_Text_Fld("ORG", original);
    keys.Add_Text_Fld("OWN", Ctrl_Text("DS_SHIPMENT"));
    // Repeats the conditions of the search filter, so that a typed number is held to the same
    // rules as a picked one. The left join still returns the shipment when its type has no row;
    // the category is then empty.
    if (Get_Sql_Rec(session_id(),
                    {"Select A.DISTR_ID, A.DS_SHIPMENT_PLACE, A.DS_SHIPMENT_COMP, A.DS_STATE,",
                     "  A.DS_SHIPMENT_ZONE, A.ANAME, A.ADDRESS_NOTES, A.PHONE_NOTES,",
                     "  A.DS_SHIPMENT_TYPE, T.ID_LEVEL", "From &DS_SHIPMENT_TBL A",
                     "Left Join &DS_SHIPMENT_TYPE_TBL T On T.DS_SHIPMENT_TYPE = A.DS_SHIPMENT_TYPE",
                     "Where A.DS_SHIPMENT = :ORG And A.DS_SHIPMENT <> :OWN",
                     "  And A.SHIPMENT_STATUS <= " + Sql_Text_Literal("2")},
                    &keys, row) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    Ctrl("ORG_DS_SHIPMENT_TYPE")->set_AsText(Trim_Text(row.AsText("DS_SHIPMENT_TYPE")));
    Ctrl("ORG_SHIPMENT_CATEGORY")->set_AsText(Trim_Text(row.AsText("ID_LEVEL")));
    // Each taken value is validated as if typed: the place and company recompute the charge.
    const struct {
        const char *field, *id;
    } taken[] = {{"DISTR_ID", "DISTR_ID"},
                 {"DS_SHIPMENT_PLACE", Place_Id()},
                 {"DS_SHIPMENT_COMP", Company_Id()},
                 {"DS_STATE", "DS_STATE"},
                 {"DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE"}};
    // The order counts: validating the place fills the state and zone, so the original's own state
    // and zone come after it and prevail. Place_Id and Company_Id direct the values to the pair of
    // controls in use.
    for (const auto& value : taken) {
        Ctrl(value.id)->set_AsText(Trim_Text(row.AsText(value.field)));
        Ctrl(value.id)->Force_DoValidate();
    }
    // The Arabic remark alone is taken over, since a supplement's Latin remark holds the number of
    // its original.
    Ctrl("REMARKS")->set_AText(Trim_Text(row.AsText("ANAME")));
    Ctrl("ADDRESS_NOTES")->set_AsText(Trim_Text(row.AsText("ADDRESS_NOTES")));
    Ctrl("PHONE_NOTES")->set_AsText(Trim_Text(row.AsText("PHONE_NOTES")));
}

// Counts the invoices that came from a sales order: a row needs both an invoice number and an
// order number. Duplicates are removed from the grid first, so the call can change the rows. With
// I1 from S1 listed twice and I2 without an order, the answer is 1.
int TT_DS_Shipment::Count_SO_Invoices() {
    Remove_Duplicate_Invoices();
    int count = 0;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        if (!Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)).empty() &&
            !Trim_Text(INV_GRID->Get_astext("INV_SO_ID", row)).empty())
            ++count;
    return count;
}

void TT_DS_Shipment::Fill_Prev_Addresses() {
    const std::string distr = Ctrl_Text("DISTR_ID");
    // Without a distributor the list is left as it is; emptying it is the task of
    // Clear_Prev_Addresses.
    if (distr.empty()) return;
    Text_Lines addresses;
    Get_Distr_Ship_Addresses(session_id(), distr, "", addresses);
    // Added_Header_Fields declares PREV_ADDRESS as a combo, and the cast relies on that; the kind
    // must not be changed there alone.
    auto* combo = dynamic_cast<O_ComboBox*>(Ctrl("PREV_ADDRESS"));
    combo->clear_Lists();
    const std::string current = Ctrl_Text("ADDRESS");
    combo->Add_Item(current, current, current, current);
    for (int i = 0; i < addresses.count(); ++i)
        combo->Add_Item(addresses[i], addresses[i], addresses[i], addresses[i]);
}

// Leaves one blank item, so that the combo can show an empty value, and blanks the address notes
// along with the list.
void TT_DS_Shipment::Clear_Prev_Addresses() {
    auto* combo = dynamic_cast<O_ComboBox*>(Ctrl("PREV_ADDRESS"));
    combo->clear_Lists();
    combo->Add_Item("", "", "", "");
    combo->set_AsText("");
    Ctrl("ADDRESS_NOTES")->set_AsText("");
}

void TT_DS_Shipment::Show_Ready_User() {
    // Both are emptied first, so a shipment without a receiver does not show the one of the
    // shipment before. If the user's name cannot be read, the code is still shown.
    Ctrl("READY_USER")->set_AsText("");
    Ctrl("READY_USER_NAME")->set_AsText("");
    std::string user;
    if (Get_Prepare_Receiver(session_id(), Ctrl_Text("DS_SHIPMENT"), user) != 0 || user.empty())
        return;
    Ctrl("READY_USER")->set_AsText(user);
    O_Flds keys, row;
    keys.Add_Text_Fld("USER_ID", user);
    if (Get_Sql_Rec(session_id(), {"Select ANAME, LNAME From &S_USER_TBL Where USER_ID = :USER_ID"},
                    &keys, row) == 0)
        Ctrl("READY_USER_NAME")
            ->set_AsText(Trim_Text(row.AsText(Language() == ARABIC ? "ANAME" : "LNAME")));
}

// ---- Sales orders and their batch --------------------------------------------------------------

void TT_DS_Shipment::Fill_Order_Refs() {
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row) {
        const std::string order = Trim_Text(INV_GRID->Get_astext("INV_SO_ID", row));
        // Starts empty for each row, so a row without an order, or with one that is not found, has
        // an old reference cleared.
        std::string reference;
        O_Flds keys, found;
        keys.Add_Text_Fld("DOC_ID", order);
        if (!order.empty() &&
            Get_Sql_Rec(session_id(),
                        {"Select ADELIVERY From &SA_SALES_ORDER_HEADER_TBL Where DOC_ID = :DOC_ID"},
                        &keys, found) == 0)
            reference = Trim_Text(found.AsText("ADELIVERY"));
        INV_GRID->Set_astext("INV_SO_ORDER_REF", row, reference);
    }
}

// Works the batch out of the references that Fill_Order_Refs has put into the invoice rows. An
// order being entered or a batch already known takes precedence and is left alone.
void TT_DS_Shipment::Recover_Order_Stamp() {
    if (!Ctrl_Text("SO_ID").empty() || !f_order_stamp_rec.order_stamp.empty() ||
        Ctrl_Text("SHIPMENT_CATEGORY") != "O")
        return;
    std::vector<std::string> refs;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        refs.push_back(INV_GRID->Get_astext("INV_SO_ORDER_REF", row));
    // The qualifier reaches the free function, which the member of the same name would otherwise
    // hide.
    f_order_stamp_rec = qzv::Recover_Order_Stamp(refs);
}

int TT_DS_Shipment::Unlock_Order_Stamp() {
    // Called on each save and clear, also when no batch was chosen; the stamp passed on is then
    // empty.
    return qzv::Unlock_Order_Stamp(session_id(), f_order_stamp_rec.order_stamp);
}

std::string TT_DS_Shipment::Sales_Order_Filter() const {
    // The brackets around the two CLOSEDFLAG tests are needed because And binds tighter than Or:
    // without them an order with a null flag would match from any location. The null test is there
    // because a null is not less than "1" in SQL.
    std::string filter = "A.SL_LOC_ID = " + Sql_Text_Literal(Ctrl_Text("LOC_ID")) +
                         " And (A.CLOSEDFLAG < " + Sql_Text_Literal("1") +
                         " Or A.CLOSEDFLAG Is Null)";
    // Once the shipment has a batch, further orders must have a reference beginning with its
    // stamp. A serial number that cannot be parsed adds no condition.
    if (Ctrl_Text("SHIPMENT_CATEGORY") == "O" && !f_order_stamp_rec.order_stamp.empty()) {
        t_ds_order_stamp_rec serial;
        if (Parse_Order_Stamp(Ctrl_Text("SO_SERIAL_NO"), serial) == 0)
            filter += " And A.ADELIVERY" + Sql_Like_Begins(serial.order_stamp);
    }
    return filter;
}

void TT_DS_Shipment::SO_ID_Validate(O_Control* sender, T_Logic& ok) {
    const std::string order_id = Ctrl_Text("SO_ID");
    if (order_id.empty() || sender->Is_Value_Changed() != Logic_True) return;
    O_Flds keys, order;
    keys.Add_Text_Fld("DOC_ID", order_id);
    // Uses the filter of the search, so an order that is closed, from another location or outside
    // the batch is refused with -1106 even when typed by hand.
    if (Get_Sql_Rec(session_id(),
                    {"Select A.ADELIVERY, A.DISTR_ID, A.AREMARKS, A.LREMARKS",
                     "From &SA_SALES_ORDER_HEADER_TBL A Where A.DOC_ID = :DOC_ID And " +
                         Sales_Order_Filter()},
                    &keys, order) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    const std::string reference = Trim_Text(order.AsText("ADELIVERY"));
    t_ds_order_stamp_rec stamp;
    Parse_Order_Stamp(reference, stamp);
    // Here -1 means not counted yet; the count is taken once, either in the batch check below or
    // just before the batch is adopted.
    int invoices = -1;
    // A shipment without a batch yet: the order's batch must be free and fit its invoices.
    if (!Has_Code_Char(f_order_stamp_rec.order_stamp)) {
        invoices = Count_SO_Invoices();
        const T_Order_Stamp_Choice choice = Check_Order_Stamp_Choice(
            session_id(), f_order_stamp_rec, stamp, Ctrl_Text("SO_SERIAL_NO"), invoices);
        if (choice != T_Order_Stamp_Choice::Accepted) {
            // Some refusals have no text; the order is then refused without a message.
            const std::string a_text = Order_Stamp_Choice_Text(choice, stamp.order_stamp, ARABIC);
            if (!a_text.empty())
                Show_Message_Box(Language(), a_text,
                                 Order_Stamp_Choice_Text(choice, stamp.order_stamp, LATIN), 3);
            ok = Logic_False;
            return;
        }
    }
    if (Ctrl_Text("DISTR_ID").empty()) {
        const std::string customer = Trim_Text(order.AsText("CUST_ID"));
        Ctrl("DISTR_ID")
            ->set_AsText(customer.empty() ? Trim_Text(order.AsText("DISTR_ID")) : customer);
        // Validated as if typed, which also shows the distributor's name and fills his earlier
        // addresses.
        Ctrl("DISTR_ID")->Force_DoValidate();
    }
    O_Control* remarks = Ctrl("REMARKS");
    // The order's remarks fill empty ones; text the user has already written stays.
    if (Trim_Text(remarks->AText()).empty())
        remarks->set_AText(Trim_Text(order.AsText("AREMARKS")));
    if (Trim_Text(remarks->LText()).empty())
        remarks->set_LText(Trim_Text(order.AsText("LREMARKS")));
    if (invoices < 0) invoices = Count_SO_Invoices();
    // The order's batch becomes the shipment's while no order invoice is listed. After the first
    // such invoice the batch stands, and later orders have to fit it.
    if (invoices < 1) f_order_stamp_rec = stamp;
    Ctrl("SO_SERIAL_NO")->set_AsText(reference);
    if (Has_Code_Char(f_order_stamp_rec.order_stamp)) {
        // The lock taken here is released by Unlock_Order_Stamp after a save or on clearing the
        // form.
        Lock_Order_Stamp(session_id(), f_order_stamp_rec.order_stamp);
        set_extra_value("ORDER_STAMP", f_order_stamp_rec.order_stamp);
    }
}

// ---- Document buttons --------------------------------------------------------------------------

bool TT_DS_Shipment::Doc_Button_Allowed(bool allowed) {
    // The caller's own condition fails silently, while a shipment not yet loaded gives error
    // 20053.
    if (!allowed) return false;
    if (!Shipment_Loaded()) {
        Show_Error_Msg(Language(), 20053);
        return false;
    }
    return true;
}

// A distributor is required in both settings. The parameter value "1" waives the company and
// place; otherwise both must be filled in the pair of controls in use, or error -1235 is shown.
bool TT_DS_Shipment::Check_Place_Company() {
    const bool distr_only = Get_SA_Params().Text("DS_SHIPMENT_PLACE_IN_INVOICE") == "1";
    const bool entered =
        !Ctrl_Text("DISTR_ID").empty() &&
        (distr_only || (!Ctrl_Text(Company_Id()).empty() && !Ctrl_Text(Place_Id()).empty()));
    if (!entered) Show_Error_Msg(Language(), -1235);
    return entered;
}

o_preForm* TT_DS_Shipment::Show_Invoice() {
    // The empty order control is coloured as a reminder and does not stop the invoice;
    // Open_Credit_Invoice then skips its order step.
    const bool open = Is_Shipment_Status_Open(Ctrl_Text("SHIPMENT_STATUS"));
    // A sales-order shipment asks for its order first.
    if (open && Ctrl_Text("SHIPMENT_CATEGORY") == "O" && Ctrl_Text("SO_ID").empty())
        Ctrl("SO_ID")->set_Edit_Color(plat::Color(3779316));
    if (!Doc_Button_Allowed(open) || !Check_Place_Company()) return nullptr;
    return Open_Credit_Invoice();
}

o_preForm* TT_DS_Shipment::Show_Ret_Invoice() {
    if (!Doc_Button_Allowed(Is_Shipment_Status_Open(Ctrl_Text("SHIPMENT_STATUS"))) ||
        !Check_Place_Company())
        return nullptr;
    return Open_Return_Invoice();
}

o_preForm* TT_DS_Shipment::Show_Change_Inv() {
    if (!Doc_Button_Allowed(Is_Shipment_Status_Open(Ctrl_Text("SHIPMENT_STATUS"))) ||
        !Check_Place_Company())
        return nullptr;
    return Open_Change_Invoice("T_DS_CHANGE_INV", "DS_CHANGE_INV");
}

o_preForm* TT_DS_Shipment::Show_Change_Gift() {
    // This button follows the preparation status and not the shipment status, unlike the other
    // document buttons.
    if (!Doc_Button_Allowed(Is_Prepare_Status_Before_30(Ctrl_Text("PREPARE_STATUS"))) ||
        !Check_Place_Company())
        return nullptr;
    return Open_Change_Invoice("T_DS_CHANGE_INV_GIFT", "T_DS_CHANGE_INV_GIFT");
}

o_preForm* TT_DS_Shipment::Show_Stock_Issue() {
    if (!Doc_Button_Allowed(Is_Shipment_Status_Open(Ctrl_Text("SHIPMENT_STATUS")))) return nullptr;
    // A stock issue needs the distributor but no place or company, which is why Open_Stock_Issue
    // does not pass those two on.
    if (Ctrl_Text("DISTR_ID").empty()) {
        Show_Error_Msg(Language(), 20054);
        return nullptr;
    }
    return Open_Stock_Issue();
}

void TT_DS_Shipment::Show_Search() {
    Show_Form_By_Id("P_DS_SHIPMENT_INFO", Logic_False, Language());
}

void TT_DS_Shipment::Show_Sales_Orders() {
    if (Ctrl_Text("SHIPMENT_CATEGORY") != "O") return;
    Show_Sales_Order_Trans(session_id(), Language());
}

// Hands the header's values to the opened form; `place` adds the company and place for the forms
// that use them.
void TT_DS_Shipment::Copy_Shipment_Values(o_preForm& target, bool place) {
    Copy_Ship_Control_Value(target, "STORE_ID", false, Ctrl_Text("STORE_ID"));
    Copy_Ship_Control_Value(target, "DISTR_ID", true, Ctrl_Text("DISTR_ID"));
    Copy_Ship_Control_Value(target, "DS_SHIPMENT", false, Ctrl_Text("DS_SHIPMENT"));
    if (!place) return;
    // The target's control has the plain name even when this form uses the typed pair: under "IND"
    // the value of DS_SHIPMENT_COMP_2 goes into DS_SHIPMENT_COMP.
    Copy_Ship_Control_Value(target, "DS_SHIPMENT_COMP", false, Ctrl_Text(Company_Id()));
    Copy_Ship_Control_Value(target, "DS_SHIPMENT_PLACE", false, Ctrl_Text(Place_Id()));
}

o_preForm* TT_DS_Shipment::Open_Credit_Invoice() {
    // Asked before the form is opened, so a full shipment does not leave an empty invoice form
    // behind.
    if (Check_Before_New_Invoice() != 0) return nullptr;
    if (Ctrl_Text("DISTR_ID").empty()) {
        Show_Message_Box(Language(), "رقم العضو فارغ", "Empty Distr Id", 3);
        return nullptr;
    }
    o_preForm* form = Open_Ship_Doc_Form(*this, "D_E_CR_INV", "CREDIT_INV", true);
    if (form == nullptr) return nullptr;
    // The invoice form is opened from here to add invoices, so changing and deleting are switched
    // off in it.
    if (auto* invoice = dynamic_cast<TD_E_ABS_INV*>(form)) invoice->disable_modify_delete();
    // These values carry the category and batch to the invoice form and are set before its order
    // is validated and before it is shown.
    form->set_extra_value("SHIPMENT_CATEGORY", Ctrl_Text("SHIPMENT_CATEGORY"));
    form->set_extra_value("MAX_ORDER", std::to_string(f_order_stamp_rec.max_order));
    form->set_extra_value("ORDER_STAMP", f_order_stamp_rec.order_stamp);
    form->set_extra_value("ORDER_REF_NO", f_order_stamp_rec.full_stamp);
    form->set_extra_value("DS_SHIPMENT", Ctrl_Text("DS_SHIPMENT"));
    Copy_Shipment_Values(*form, true);
    form->set_extra_value("SALES_ORDER", Ctrl_Text("SO_ID"));
    // The invoice takes the order's lines; the order is this invoice's, not the next one's.
    if (Ctrl_Text("SHIPMENT_CATEGORY") == "O" && !Ctrl_Text("SO_ID").empty()) {
        if (O_Control* order = form->Get_Control("SO_ID"); order != nullptr) {
            // The guard lives to the end of this block and so covers the validation of the order,
            // which the user did not type there.
            const Quiet_Messages quiet;
            order->set_AsText(Ctrl_Text("SO_ID"));
            order->Force_DoValidate();
        }
        // Emptied after the value has been handed over, so the next invoice needs an order of its
        // own.
        Ctrl("SO_ID")->set_AsText("");
    }
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

o_preForm* TT_DS_Shipment::Open_Return_Invoice() {
    o_preForm* form = Open_Ship_Doc_Form(*this, "D_E_RT_INV", "RET_CREDIT_INV", false);
    if (form == nullptr) return nullptr;
    Copy_Shipment_Values(*form, true);
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

// The form id and the menu id are separate because they can differ: the plain exchange form is
// T_DS_CHANGE_INV under the menu entry DS_CHANGE_INV, while the gift form uses one id for both.
o_preForm* TT_DS_Shipment::Open_Change_Invoice(std::string_view form_id, std::string_view menu_id) {
    o_preForm* form = Open_Ship_Doc_Form(*this, form_id, menu_id, false);
    if (form == nullptr) return nullptr;
    Copy_Shipment_Values(*form, true);
    Copy_Ship_Control_Value(*form, "LOC_ID", false, Ctrl_Text("LOC_ID"));
    // The exchanged invoice is fixed to type "CR", the kind a shipment lists in its invoice grid.
    // The control is locked and then validated, so what depends on the type is set before the form
    // appears.
    if (O_Control* type = form->Get_Control("ORG_INV_TYPE"); type != nullptr) {
        type->set_AsText("CR");
        type->set_Enabled(false);
        type->Force_DoValidate();
    }
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

o_preForm* TT_DS_Shipment::Open_Stock_Issue() {
    o_preForm* form =
        Open_Ship_Doc_Form(*this, "T_DS_STOCK_ISSUE_MULTI", "DS_STOCK_ISSUE_MULTI", false);
    if (form == nullptr) return nullptr;
    // The false leaves out the company and place, in line with Show_Stock_Issue, which does not
    // ask for them.
    Copy_Shipment_Values(*form, false);
    // As in the exchange forms, the type is fixed to "CR" and validated before the form is shown;
    // a form without this control is simply opened.
    if (O_Control* type = form->Get_Control("INV_TYPE"); type != nullptr) {
        type->set_AsText("CR");
        type->set_Enabled(false);
        type->Force_DoValidate();
    }
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

}  // namespace qzv
