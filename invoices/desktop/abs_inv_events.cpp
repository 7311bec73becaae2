// The invoice form's events: the hooks of its properties component, the events of the header
// controls, buttons and grid, the start, the clear, the loading of an existing invoice with its
// rights and locks, and the answers of the exchange mode.
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_load_rules.h"
#include "invoices/inv_rule_services.h"
#include "output/desktop/form_preprint.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The messages of the form.
constexpr int Inv_Msg_Wrong_Centre = 20020;
constexpr int Inv_Msg_Other_Module = 1220;
constexpr int Inv_Msg_Has_Return = 1226;
constexpr int Inv_Msg_Empty_Shipment = 20052;
constexpr int Inv_Msg_Set_Offer = 20081;
// "The print layout of this form is not available yet".
constexpr int Inv_Print_Layout_Missing = -1241;

// The classification columns dropped when classification is off.
constexpr const char* Inv_Classify_Columns[] = {"DS_ITEM_CLASSIFY1", "DS_ITEM_CLASSIFY2",
                                                "DS_ITEM_CLASSIFY3", "DS_ITEM_CLASSIFY4"};

// Sets the control's start value when the form clears it.
void Inv_Init_With(O_CustomControl* control, std::function<std::string()> value) {
    if (auto* data = dynamic_cast<O_Control*>(control))
        data->set_OnInitData(
            [value = std::move(value)](O_Control* sender) { sender->set_AsText(value()); });
}

}  // namespace

void TD_E_ABS_INV::Bind_Events() {
    // The hooks and handlers bound here capture this, so they may run only while the form object
    // lives. Nearly all of them ask for their values when they fire and not at binding.
    f_prop->OnStartForm = [this](plat::Component* s) { Start_Inv_Form(s); };
    f_prop->OnCloseForm = [](plat::Component*) {};
    f_prop->OnClear = [this](plat::Component* s) { Clear_Inv_Form(s); };
    f_prop->Saved_Flds_Event = [this](O_Flds& fields) { Inv_Saved_Flds(fields); };
    // The print button prints the invoice by its own layout, when there is one.
    f_prop->OnPrint = [this](plat::Component*) {
        // Only Logic_False brings the message; with another answer the print call is taken as
        // having dealt with the request.
        if (Print_Form_Preprinted_Default(*this) == Logic_False)
            Show_Error_Msg(Language(), Inv_Print_Layout_Missing);
    };
    f_prop->After_Rollback = [](plat::Component*) {};

    // DOC_ID has to be an O_Control, as the result of the cast is used directly; the same goes for
    // the other controls cast in this method.
    auto* doc_id = dynamic_cast<O_Control*>(Ctrl("DOC_ID"));
    // A filled DS_SHIPMENT makes the answer no, so a credit invoice that starts with a shipment
    // keeps the user out of the document number.
    doc_id->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        ok = Bool_To_Logic(Is_Empty_Text(Ctrl_Text("DS_SHIPMENT")));
    });
    doc_id->set_OnValidate([this](O_Control* s, T_Logic& ok) { Doc_Id_Validate(s, ok); });
    // The invoices of every type share one table: the record moves and searches of this form
    // keep to its own type (a cash invoice form never steps onto a return).
    doc_id->set_valid_Filter_Event([this](O_CustomControl* sender) {
        sender->set_Valid_Filter("FLAG_TYPE = " + Sql_Text_Literal(Inv_Type()));
    });
    // The pair opens only when Can_Change_Distr agrees and the form is not in exchange mode; both
    // conditions are asked again at each entry.
    for (const char* id : {"DISTR_ID", "DISTR_REQUESTER"})
        dynamic_cast<O_Control*>(Ctrl(id))->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
            ok = Bool_To_Logic(Can_Change_Distr() == Logic_True && IS_CHANGE_Inv != Logic_True);
        });
    dynamic_cast<O_Control*>(Ctrl("DISTR_ID"))->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        Distr_Id_Validate(s, ok);
    });
    // A result other than 0 refuses the value. The handler lowers ok and never raises it, so a
    // refusal made before it stands.
    for (const char* id : {"DISTR_REQUESTER", "LOC_ID", "STORE_ID"})
        dynamic_cast<O_Control*>(Ctrl(id))->set_OnValidate([this](O_Control* s, T_Logic& ok) {
            if (Valid_Foreign_Id(s, Logic_False, nullptr) != 0) ok = Logic_False;
        });
    auto* doc_date = dynamic_cast<O_Control*>(Ctrl("DOC_DATE"));
    // An exchange keeps the date of its invoice. Outside it, a changed date must pass through
    // Set_Period_No, because the grid saves PERIOD_NO beside DOC_DATE on its lines.
    doc_date->set_OnPreValidate([this](O_Control*, T_Logic& ok) { ok = Not_Logic(IS_CHANGE_Inv); });
    doc_date->set_OnChangeValue([this](plat::Component*) { Set_Period_No(); });
    // The centre can change only while the grid has no data, so entered lines never end up under
    // another LOC_ID than the one they were entered with.
    dynamic_cast<O_Control*>(Ctrl("LOC_ID"))->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        ok = Bool_To_Logic(f_grid->Empty_Data() == Logic_True);
    });

    // Inv_Init_With keeps a function and not a value. It is called at every initialisation, so a
    // shift date or a parameter that changed since the binding is picked up by the next clear.
    Inv_Init_With(Ctrl("DOC_DATE"), [this] { return F_Shift_Date; });
    Inv_Init_With(Ctrl("LOC_ID"), [] { return DS_Def_Srv_Center(); });
    Inv_Init_With(Ctrl("STORE_ID"), [this] { return DS_Param("SA_DEF_ST"); });
    Inv_Init_With(Ctrl("BRANCH_ID"), [] { return DS_Srv_Center_Branch(); });
    Inv_Init_With(Ctrl("SHIFT_ID"), [this] { return F_Shift_Id; });
    Inv_Init_With(Ctrl("USER_ID"), [this] { return User_no(); });
    Inv_Init_With(Ctrl("VOU_SIGN"), [] { return std::string("1"); });
    Inv_Init_With(Ctrl("FLAG_TYPE"), [] { return std::string("CA"); });
    Inv_Init_With(Ctrl("BAG_BP"), [this] { return DS_Param("DS_PAG_BP"); });
    // A credit invoice starts with the shipment the form was opened for, the same extra value that
    // After_Load_Rights compares with; other types start empty.
    Inv_Init_With(Ctrl("DS_SHIPMENT"), [this] {
        return Is_credit_Invoice(Inv_Type()) ? get_extra_value("DS_SHIPMENT") : std::string();
    });

    Bind_Order_Events();
    Bind_Offer_Fill_Events();
    Button("Change_OK_Btn")->set_OnClick([this](plat::Component* s) { Change_OK(s); });
    Button("Change_Cancel_Btn")->set_OnClick([this](plat::Component* s) { Change_Cancel(s); });

    // Lines are tied to their header by type and number together. The number alone would not do,
    // since invoices of different types share one table.
    f_grid->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DOC_TYPE", Inv_Type());
        keys.Add_Text_Fld("DOC_ID", Ctrl_Text("DOC_ID"));
    };
    // The header's period, date and store are read at saving time and written with the lines, so
    // lines and header agree even when the header changed after the lines were entered.
    f_grid->Saved_Flds_Event = [this](O_Flds& fields) {
        for (const char* id : {"PERIOD_NO", "DOC_DATE", "STORE_ID"})
            fields.Add_Text_Fld(id, Ctrl_Text(id));
    };
    // An exchange keeps its lines: the grid is never cleared in exchange mode.
    f_grid->Before_Clear_Data = [this](O_Custom_Grid*, T_Logic& ok) {
        if (IS_CHANGE_Inv == Logic_True) ok = Logic_False;
    };
    // Lines are added at the end only.
    f_grid->On_Insert_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    Bind_Price_Events();
    Bind_Line_Events();
    Bind_Item_Filter_Events();
    Bind_Save_Events();
}

// ---- Start and clear ---------------------------------------------------------------------------

void TD_E_ABS_INV::Show_Ctrl(std::string_view id, bool visible, bool read_only) {
    O_CustomControl* control = Ctrl(id);
    // Hidden wins over read_only: a control that is not visible gets CONTROL_IS_HIDDEN whatever
    // the third argument says. A visible one is either displayed without a stop or edited.
    const T_Control_Mode mode = !visible    ? CONTROL_IS_HIDDEN
                                : read_only ? CONTROL_IS_DISPLAYED_NON_STOP
                                            : CONTROL_IS_EDITED;
    control->Put_Mode(mode);
    control->Force_Mode(mode);
}

void TD_E_ABS_INV::Start_Inv_Form(plat::Component* sender) {
    (void)sender;
    // The shown fields of a code's record (the distributor's name...) follow their code, once
    // the codes have their dictionaries.
    Adjust_Slave_Ctrls();
    disable_modify_delete();
    // The shipping companies' list comes with the shipment link.
    set_print_on_change(false);
    // Both flags start as a finished filling leaves them: Offer_BP_BtnClick holds F_In_Calc_Offer
    // while it works and clears F_Change_Flag at its end.
    F_In_Calc_Offer = Logic_False;
    F_Change_Flag = Logic_False;
    Before_Clear_Form = [](T_Logic&) {};
    // Exchange mode leaves a reduced form: the entry buttons, the panel, the remarks and the
    // invoice-wide offers go, while the offers for items stay available. Change_OK_Btn and
    // Change_Cancel_Btn are hidden in the other branch only, as they are the way out of an
    // exchange.
    if (IS_CHANGE_Inv == Logic_True) {
        Show_Ctrl("INV_OFFER", false);
        Set_Data_Entry_Buttons(Logic_False);
        if (Panel() != nullptr) Panel()->set_Visible(false);
        Show_Ctrl("DOC_ID", true);
        Show_Ctrl("REMARKS", false);
        Button("Offer_BP_Btn")->set_Visible(false);
        Button("Remove_Program_Items_Btn")->set_Visible(false);
        // The form object has to outlive Close() here, so that CHANGE_Inv_Ok and the lines can
        // still be read after the user has answered.
        set_release_On_Close(false);
        Button("Offer_for_item_Btn")->set_Visible(true);
    } else {
        for (const char* id : {"Offer_for_item_Btn", "Change_OK_Btn", "Change_Cancel_Btn"})
            Button(id)->set_Visible(false);
        // Only the exact value 1 shows the order controls, with SO_ID open for entry. With another
        // value their mode is left as it was, not set to hidden.
        if (DS_Param("DS_SHOW_ORDER_IN_INVOICE") == "1") {
            Show_Ctrl("SO_ID", true, false);
            Show_Ctrl("ORDER_ADD_USER_CTRL", true);
        }
        if (DS_Param("DS_SHOW_TAX_IN_INVOICE") == "1") {
            Show_Ctrl("INV_ADD_TAX", true);
            Show_Ctrl("NET_AFTER_TAX", true);
        }
    }
    // Forgetting the date makes the next Load_Offers read the lists again, since it returns early
    // when the offer date equals this one.
    F_Last_Offer_Load_date.clear();
    // Only the value 0 drops the columns, so an unset parameter keeps them. Add_BP_Offers asks the
    // same parameter for 1 before it matches lines by classification.
    if (DS_Param("DS_USE_ITEM_CLASSIFY") == "0")
        for (const char* id : Inv_Classify_Columns) {
            O_Column* column = f_grid->get_column_by_id(id);
            column->discard_ctrl();
            column->set_Master_Ctrl_ID("");
        }
    const bool credit = Is_credit_Invoice(Inv_Type());
    for (const char* id : {"DS_SHIPMENT", "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE"})
        Show_Ctrl(id, credit);
    // For a credit invoice the shipment is not to be saved empty; for the other types, where the
    // field is hidden, an empty one is normal.
    Ctrl("DS_SHIPMENT")->set_Save_Empty(!credit);
}

void TD_E_ABS_INV::Clear_Inv_Form(plat::Component* sender) {
    (void)sender;
    // The list is emptied before the default items are added; the other way round it would lose
    // whatever adding them puts there.
    F_Inv_Items_List.clear();
    // A sale gets its default items.
    Add_Default_Items(0);
    // The flags are reset after the default items, so a change flag raised while those lines are
    // added does not survive the clear.
    F_Change_Flag = Logic_False;
    F_In_Calc_Offer = Logic_False;
}

void TD_E_ABS_INV::Inv_Saved_Flds(O_Flds& fields) {
    fields.Add_Text_Fld("CREATE_SO", "0");
    fields.Add_Text_Fld("HOLD_PAY", "0");
    // REF_NO joins the saved fields only when there is a stamp; without one the field is left out
    // and not written as empty text.
    const std::string stamp = get_extra_value("ORDER_STAMP");
    if (!stamp.empty()) fields.Add_Text_Fld("REF_NO", stamp);
}

// ---- Header events -----------------------------------------------------------------------------

void TD_E_ABS_INV::Distr_Id_Validate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    // The remembered level is dropped before the new code is checked, so even a refused
    // distributor leaves nothing of the former one's level behind.
    F_Last_Retail_Level = -1;
    if (Valid_Foreign_Id(sender, Logic_False, nullptr) != 0) {
        ok = Logic_False;
        return;
    }
    // An emptied distributor is accepted, but there is nobody whose period BP could be shown.
    if (sender->Empty_Data() == Logic_True) return;
    Show_Distr_Period_BP();
    // The reserved-items rule (20078) comes with the invoice rule procedures.
}

void TD_E_ABS_INV::Doc_Id_Validate(O_Control* sender, T_Logic& ok) {
    // An empty number without a record is a new invoice, which has nothing to load. An unchanged
    // number is left alone too, so leaving the field does not repeat the checks and the loading.
    if (sender->Empty_Data() == Logic_True && RecExist() != Logic_True) return;
    if (sender->Is_Value_Changed() != Logic_True) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // The centre is compared only for an existing record, whose LOC_ID must equal the parameter
    // SA_DEF_SL_LOC. A number without a record passes.
    if (RecExist() == Logic_True && DS_Param("SA_DEF_SL_LOC") != Ctrl_Text("LOC_ID")) {
        Show_Error_Msg(Language(), Inv_Msg_Wrong_Centre);
        ok = Logic_False;
        return;
    }
    // An invoice without a record counts as module SA, so the test below can refuse only an
    // existing one that another module made.
    const std::string module = RecExist() == Logic_True ? Parent_Module_Id() : "SA";
    if (!Same_Text(module, "SA")) {
        Show_Error_Msg(Language(), Inv_Msg_Other_Module);
        ok = Logic_False;
        return;
    }
    // Numbers without a record get here as well, which is why After_Load_Rights keeps asking
    // whether the record exists.
    After_Load_Rights();
}

void TD_E_ABS_INV::After_Load_Rights() {
    // Every button call in this method passes Logic_False: the tests take rights away and never
    // give one back, so a later test cannot loosen an earlier lock.
    const bool exists = RecExist() == Logic_True;
    if (Ctrl_Text("POSTED") == "1") Set_Data_Entry_Buttons(Logic_False);
    // A transaction closes both buttons at once, and the package lookup and Calc_Totals of the
    // other branch are then skipped.
    if (Has_Transaction() == Logic_True) {
        Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
    } else if (exists) {
        Show_Distr_Period_BP();
        // The distributor's package invoice of the period locks the others; only the package
        // invoice itself may still be deleted.
        O_Flds package;
        if (Get_Last_Package_Invoice(session_id(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE"),
                                     package) == 0) {
            Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
            // Type and number are compared joined together. If the package invoice is CA with
            // number 15, only CA15 keeps its delete button; number 15 under another type loses it.
            if (package.AsText("FLAG_TYPE") + package.AsText("DOC_ID") !=
                Inv_Type() + Ctrl_Text("DOC_ID"))
                Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        }
        Calc_Totals();
    }
    // The voucher is looked up by the stock transaction type belonging to the invoice type, and by
    // the document number.
    set_Ctrl_Text(
        "STOCK_VOUCHER_ID",
        Load_Stock_Voucher_Id(session_id(), Stock_Trans_Type(Inv_Type()), Ctrl_Text("DOC_ID")));
    Calc_Grid_Totals();
    for (int row = 1; row <= f_grid->Row_Count(); ++row) Color_Row_Kind(row);
    Update_Weights();
    // Returns are not asked for returns of their own. For another existing invoice, one that
    // already has a return can be neither changed nor deleted, and the user is told why.
    if (!Is_Return_Invoice(Inv_Type()) && exists &&
        Has_Return_Invoice(session_id(), Inv_Type(), Ctrl_Text("DOC_ID"))) {
        Show_Error_Msg(Language(), Inv_Msg_Has_Return);
        Set_Button_Status("SYS_BTN_DELETE", Logic_False);
        Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
    }
    // A credit invoice of another shipment than the one the form was opened for can be looked at,
    // but its entry buttons are closed.
    if (Is_credit_Invoice(Inv_Type()) && exists &&
        Ctrl_Text("DS_SHIPMENT") != get_extra_value("DS_SHIPMENT"))
        Set_Data_Entry_Buttons(Logic_False);
}

// ---- Exchange mode -----------------------------------------------------------------------------

void TD_E_ABS_INV::Change_OK(plat::Component* sender) {
    (void)sender;
    CHANGE_Inv_Ok = Logic_True;
    if (Is_credit_Invoice(Inv_Type()) && Is_Empty_Text(Ctrl_Text("DS_SHIPMENT"))) {
        Show_Error_Msg(Language(), Inv_Msg_Empty_Shipment);
        return;
    }
    // The old quantity of the current row is blanked before the control check, so a check that
    // compares old and new values finds the cell changed. An empty grid has no row to blank.
    if (f_grid->Row_Count() > 0)
        f_grid->get_column_by_id("ST_QTY")->set_Old_Value_astext(f_grid->Current_Row(), "");
    if (Valid_current_Control() != Logic_True) return;
    if (Is_Return_Invoice(Inv_Type())) {
        if (Check_Items_Min_BP() != 0) return;
        // A return may not contain a set offer line. The first one found stops the exchange with a
        // message, and the form stays open with its lines untouched.
        for (int row = 1; row <= f_grid->Row_Count(); ++row)
            if (Is_Set_Offer_Row(static_cast<int>(Str_To_Num(Cell_Text("ITEM_TYPE", row))),
                                 Str_To_Num(Cell_Text("ITEM_OFFER_INV_BP", row)))) {
                Show_Error_Msg(Language(), Inv_Msg_Set_Offer);
                return;
            }
    }
    // Orphan rows go only after every check has passed, so a refused exchange keeps its lines as
    // the user left them.
    Remove_Orphan_Rows();
    Close();
}

void TD_E_ABS_INV::Change_Cancel(plat::Component* sender) {
    (void)sender;
    // The answer is set before Close(), so whoever reads it once the form is closed finds the
    // cancel.
    CHANGE_Inv_Ok = Logic_False;
    Close();
}

}  // namespace qzv
