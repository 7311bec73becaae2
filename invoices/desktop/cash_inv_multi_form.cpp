// The cash invoice batch form.
#include "invoices/desktop/cash_inv_multi_form.h"

#include <vector>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query_rows.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/cash_inv_batch.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/inv_process_form.h"
#include "platform/gui/class_registry.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/tool_bar_buttons.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr int Cash_Multi_Caption_Width = 100;
// The number of the message Print_All shows once both lists have been worked through.
constexpr int Cash_Multi_Done = -2002;

// A captioned edit of the batch form at the place, in the mode.
O_EDIT* Place_Cash_Multi_Edit(O_Form* form, const char* id, int left, int top,
                              std::string_view a_caption, std::string_view l_caption,
                              T_Control_Mode mode) {
    // The fixed width of 330 fits the two columns of the form: an edit at left 10 ends at 340, and
    // the next column starts at 360.
    return Place_Captioned(plat::Make<O_EDIT>(form), form, id, left, top, 330,
                           Cash_Multi_Caption_Width, a_caption, l_caption, mode);
}

// The sum of the grid column's numbers.
long double Cash_Multi_Column_Sum(O_Grid* grid, const char* column) {
    // Rows are numbered from 1, and a grid without rows gives 0. The column must exist in the
    // grid, since it is used without a test.
    long double sum = 0;
    O_Column* col = grid->get_column_by_id(column);
    for (int row = 1; row <= grid->Row_Count(); ++row) sum += col->Get_AsNum(row);
    return sum;
}

}  // namespace

TT_DS_Cash_Inv_multi::TT_DS_Cash_Inv_multi(plat::Component* owner) : O_PForm(owner) {}

// The invoice forms are shown without waiting, so they can outlive this form. Just those that
// collect into one of this form's two columns are detached; a form listing its commits elsewhere
// keeps its target.
TT_DS_Cash_Inv_multi::~TT_DS_Cash_Inv_multi() {
    // An invoice form left open stops listing its commits into the grids that go with this form.
    for (const char* form_id : {"D_E_CA_INV", "D_E_RC_INV"})
        for (plat::Form* open : Open_Forms_Of_Id(form_id))
            // The columns may be freed already: only their addresses are compared.
            if (auto* inv = dynamic_cast<TD_E_ABS_INV*>(open);
                inv != nullptr && (inv->f_cash_inv_id_col == f_inv_id_col ||
                                   inv->f_cash_inv_id_col == f_ret_inv_id_col))
                inv->f_cash_inv_id_col = nullptr;
}

void TT_DS_Cash_Inv_multi::Design() {
    Set_Dialog_Frame(this, "T_DS_CASH_INV_MULTI", 720, 560, "طباعة الفواتير", "Print Invoices");
    O_PFrmProp* prop = Place_Process_Properties(this, "T_DS_CASH_INV_MULTI");
    prop->OnStartForm = [this](plat::Component* sender) { O_DEFrmProp1StartForm(sender); };

    constexpr T_Control_Mode shown = CONTROL_IS_DISPLAYED_NON_STOP;
    DOC_DATE = Place_Cash_Multi_Edit(this, "DOC_DATE", 10, 40, "التاريخ", "Date", shown);
    // Initial values may be asked for before the start handler has run, so this handler makes sure
    // itself that the shift date has been read.
    DOC_DATE->set_OnInitData([this](O_Control* c) {
        Set_Up_Session();
        c->set_AsText(F_Shift_Date);
    });
    LOC_ID = Place_Cash_Multi_Edit(this, "LOC_ID", 360, 40, "مركز الخدمة", "Service Center",
                                   CONTROL_IS_EDITED);
    LOC_ID->set_Dict_ID("SA_SA_LOC");
    LOC_ID->set_Fld_Name("SL_LOC_ID");
    LOC_ID->set_OnInitData([this](O_Control* c) {
        Set_Up_Session();
        // When the parameter is missing the service center simply starts empty.
        O_Abs_Property* param = ds_Params->Param_By_Key("SA_DEF_SL_LOC");
        c->set_AsText(param != nullptr ? Trim_Text(param->AsText()) : std::string());
    });
    // An empty service center is accepted; a filled one must be found in its dictionary. The null
    // argument means that the found row is not wanted.
    LOC_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        if (sender->Empty_Data() != Logic_True &&
            Valid_Foreign_Id(sender, Logic_True, nullptr) != 0)
            ok = Logic_False;
    });
    DISTR_ID = Place_Cash_Multi_Edit(this, "DISTR_ID", 10, 70, "رقم الموزع", "Distr id.",
                                     CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DISTR_IDValidate(sender, ok); });
    DISTR_NAME_DISPLAY =
        Place_Cash_Multi_Edit(this, "DISTR_NAME_DISPLAY", 360, 70, "إسم العضو", "Name", shown);
    ADDRESS = Place_Cash_Multi_Edit(this, "ADDRESS", 10, 100, "العنوان", "Address", shown);
    TELEPHONE = Place_Cash_Multi_Edit(this, "TELEPHONE", 360, 100, "تليفون", "Phone", shown);
    PERSONAL_BP = Place_Cash_Multi_Edit(this, "PERSONAL_BP", 10, 130, "النقاط الشخصية",
                                        " Personal BP", shown);
    TOTAL_DISTR_BP = Place_Cash_Multi_Edit(this, "TOTAL_DISTR_BP", 360, 130, "إجمالى النقاط ",
                                           "Total BP", shown);
    INVOICES_TOTAL = Place_Cash_Multi_Edit(this, "INVOICES_TOTAL", 10, 160, "قيمة الفواتير",
                                           "Invoices Total", shown);
    // Hidden, but Calc_Totals writes to it on each run, so the control has to exist.
    RETURN_TOTAL = Place_Cash_Multi_Edit(this, "RETURN_TOTAL", 360, 160, "", "", shown);
    RETURN_TOTAL->set_Visible(false);

    Show_invoice_Btn =
        Place_Dialog_Button(this, "Show_invoice_Btn", 10, 195, "&شاشة الفاتورة", "&Invoice Form");
    Show_invoice_Btn->set_OnClick(
        [this](plat::Component* sender) { Show_invoice_BtnClick(sender); });
    Show_Ret_invoice_Btn = Place_Dialog_Button(this, "Show_Ret_invoice_Btn", 120, 195,
                                               "&مرتجع الفاتورة", "&Ret. Invoice");
    Show_Ret_invoice_Btn->set_OnClick(
        [this](plat::Component* sender) { Show_Ret_invoice_BtnClick(sender); });
    Show_Ret_invoice_Btn->set_Visible(false);

    INV_GRID = Place_Inv_Rows_Grid(this, "INV_GRID", 230, 320, "الفواتير", "Invoices",
                                   {{"INV_DOC_ID", "", 110, "رقم الفاتورة", "Inv. Id"},
                                    {"INV_DISTR_ID", "", 110, "رقم الموزع", "Distr id."},
                                    {"INV_DISTR_NAME", "", 250, "إسم الموزع", "Distr Name"},
                                    {"TOTAL_INVOICE", "", 120, "قيمة الفاتورة", "Invoice Total"},
                                    {"INV_TOTAL_BP", "", 80, "", ""}});
    // The address is kept apart from the grid because the destructor compares it at a time when
    // the grid and its columns may be gone. The same holds for f_ret_inv_id_col.
    f_inv_id_col = INV_GRID->get_column_by_id("INV_DOC_ID");
    INV_GRID->get_column_by_id("INV_DOC_ID")->set_Dict_ID("AR_CASH_INV");
    // This validation is what fills the rest of a row: once a number is put in the column,
    // Fill_Inv_Row reads the invoice and sets the other cells.
    INV_GRID->get_column_by_id("INV_DOC_ID")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { INV_DOC_ID_Valid(column, row, ok); };
    // A grid paints its columns by their mode: the column is hidden by its mode.
    INV_GRID->get_column_by_id("INV_TOTAL_BP")->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    RET_INV_GRID = Place_Inv_Rows_Grid(this, "RET_INV_GRID", 230, 320, "", "",
                                       {{"RET_INV_ID", "", 110, "رقم المرتجع", "Ret. Doc. Id"},
                                        {"RET_INV_NET_VAL", "", 120, "", ""},
                                        {"RET_DISTR_ID", "", 110, "", ""},
                                        {"RET_DISTR_NAME", "", 250, "", ""},
                                        {"RET_ORG_INV_ID", "", 110, "", ""}});
    f_ret_inv_id_col = RET_INV_GRID->get_column_by_id("RET_INV_ID");
    RET_INV_GRID->get_column_by_id("RET_INV_ID")->set_Dict_ID("AR_RET_CASH");
    RET_INV_GRID->get_column_by_id("RET_INV_ID")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { RET_INV_ID_Valid(column, row, ok); };
    RET_INV_GRID->set_Visible(false);
    // Both grids merely list documents that are stored elsewhere, so neither saves its rows, and
    // the shared guards refuse insertion, deletion and saving by setting ok to Logic_False.
    for (O_Grid* grid : {INV_GRID, RET_INV_GRID}) {
        grid->set_grid_not_save();
        grid->On_Insert_Row = Refuse_Row;
        grid->Before_Delete_Row = Refuse_Row;
        grid->Before_Delete_Deleted_Row = Refuse_Row;
        grid->Before_Delete = Refuse_Grid;
        grid->Before_Save = Refuse_Grid;
    }
}

// Clears the member that points at a component being removed, so no later code follows a dangling
// pointer. A new control member of this form must be added here too. The two column pointers are
// left alone, as the destructor compares their addresses without following them.
void TT_DS_Cash_Inv_multi::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    for (O_EDIT** edit : {&DOC_DATE, &DISTR_ID, &DISTR_NAME_DISPLAY, &ADDRESS, &TELEPHONE, &LOC_ID,
                          &PERSONAL_BP, &TOTAL_DISTR_BP, &INVOICES_TOTAL, &RETURN_TOTAL})
        if (c == *edit) *edit = nullptr;
    if (c == INV_GRID) INV_GRID = nullptr;
    if (c == RET_INV_GRID) RET_INV_GRID = nullptr;
    if (c == Show_invoice_Btn) Show_invoice_Btn = nullptr;
    if (c == Show_Ret_invoice_Btn) Show_Ret_invoice_Btn = nullptr;
}

void TT_DS_Cash_Inv_multi::Refuse_Row(int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; }

void TT_DS_Cash_Inv_multi::Refuse_Grid(O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; }

// Called from the initial values of DOC_DATE and LOC_ID and from the start of the form; whichever
// comes first does the work and the later calls return at once. The flag is set before the
// loading, so a nested call returns as well.
void TT_DS_Cash_Inv_multi::Set_Up_Session() {
    if (f_session_set) return;
    f_session_set = true;
    ds_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
    ds_Params->Load_Parameters();
    const T_Cash_Batch_Shift shift = Cash_Batch_Shift(session_id());
    F_Shift_Id = shift.Shift_Id;
    F_Shift_Date = shift.Shift_Date;
    Set_DS_Dicts_Numbering(session_id());
}

void TT_DS_Cash_Inv_multi::O_DEFrmProp1StartForm(plat::Component*) {
    Set_Up_Session();
    O_PForm_ToolBar* bar = PForm_ToolBar();
    // Without a tool bar there is no button to hide or to add.
    if (bar == nullptr) return;
    bar->Hide_Button("SYS_BTN_PROCESS");
    // A print button that is already there means an earlier start has wired it; going on would
    // insert a second one.
    if (bar->Button(tool_btn::Print.id) != nullptr) return;
    bar->Insert_Print_Btn(2);
    bar->Set_Button_Event(tool_btn::Print.id,
                          [this](plat::Component* sender) { Print_All(sender); });
}

void TT_DS_Cash_Inv_multi::DISTR_IDValidate(O_Control* sender, T_Logic& ok) {
    // The display edits are emptied before the lookup, so an empty or unknown number does not
    // leave the previous distributor's data on the form.
    for (O_EDIT* shown : {DISTR_NAME_DISPLAY, ADDRESS, TELEPHONE, PERSONAL_BP, TOTAL_DISTR_BP})
        shown->set_AsText("");
    // An empty distributor is accepted and leaves the display edits blank.
    if (sender->Empty_Data() == Logic_True) return;
    T_Cash_Batch_Distr distr;
    if (Cash_Batch_Distr(session_id(), Trim_Text(sender->AsText()), Trim_Text(DOC_DATE->AsText()),
                         distr) != 0) {
        Show_Error_Msg(Language(), Cash_Batch_Not_Found);
        ok = Logic_False;
        return;
    }
    DISTR_NAME_DISPLAY->set_AsText(Name_In_Language(Language(), distr.AName, distr.LName));
    ADDRESS->set_AsText(distr.Address);
    TELEPHONE->set_AsText(distr.Telephone);
    PERSONAL_BP->set_AsText(Num_To_Str(distr.Personal_BP));
    TOTAL_DISTR_BP->set_AsText(Num_To_Str(distr.Total_BP));
}

// Serves both grids: the type picks the stored document to read and also the cells to fill, so
// grid and type must belong together. "RC" goes with the RET_ columns of the return grid, and
// other types with the INV_ columns.
void TT_DS_Cash_Inv_multi::Fill_Inv_Row(O_Grid* grid, std::string_view type, O_Column* column,
                                        int row, T_Logic& ok) {
    const bool is_return = type == "RC";
    const std::string doc_id = Trim_Text(column->Get_AsText(row));
    // For an empty number this record keeps its initial values, and the cells below are written
    // from it.
    T_Cash_Batch_Inv inv;
    if (!doc_id.empty()) {
        // A failed read leaves before a cell is written, so the rest of the row and the totals
        // stay as they were.
        if (Cash_Batch_Invoice(session_id(), type, doc_id, inv) != 0) {
            Show_Error_Msg(Language(), Cash_Batch_Not_Found);
            ok = Logic_False;
            return;
        }
        // Marks the row as a stored record under its serial, not as a new line.
        if (O_Row_Info* info = grid->Get_Row_Info(row)) {
            info->set_Exist(Logic_True);
            info->FRow_Key = inv.S_Serial;
        }
    }
    const std::string name = Name_In_Language(Language(), inv.Distr_AName, inv.Distr_LName);
    // An emptied number gives a blank net value, where formatting the record's number would put a
    // figure in the cell. INV_TOTAL_BP is treated the same way below.
    const std::string net = doc_id.empty() ? "" : Num_To_Str(inv.Net);
    if (is_return) {
        grid->Set_astext("RET_DISTR_ID", row, inv.Distr_Id);
        grid->Set_astext("RET_DISTR_NAME", row, name);
        grid->Set_astext("RET_INV_NET_VAL", row, net);
        grid->Set_astext("RET_ORG_INV_ID", row, inv.Org_Inv_Id);
    } else {
        grid->Set_astext("INV_DISTR_ID", row, inv.Distr_Id);
        grid->Set_astext("INV_DISTR_NAME", row, name);
        grid->Set_astext("TOTAL_INVOICE", row, net);
        grid->Set_astext("INV_TOTAL_BP", row, doc_id.empty() ? "" : Num_To_Str(inv.Total_BP));
    }
    // The totals are summed from the cells, so this must come after the row has been written.
    Calc_Totals();
}

void TT_DS_Cash_Inv_multi::INV_DOC_ID_Valid(O_Column* column, int row, T_Logic& ok) {
    Fill_Inv_Row(INV_GRID, "CA", column, row, ok);
}

void TT_DS_Cash_Inv_multi::RET_INV_ID_Valid(O_Column* column, int row, T_Logic& ok) {
    Fill_Inv_Row(RET_INV_GRID, "RC", column, row, ok);
}

// Both sums are taken afresh whichever grid changed: rows of 100 and 250 give 350, and changing
// the 250 to 200 gives 300 with no running total to correct.
void TT_DS_Cash_Inv_multi::Calc_Totals() {
    INVOICES_TOTAL->set_AsText(Num_To_Str(Cash_Multi_Column_Sum(INV_GRID, "TOTAL_INVOICE")));
    RETURN_TOTAL->set_AsText(Num_To_Str(Cash_Multi_Column_Sum(RET_INV_GRID, "RET_INV_NET_VAL")));
}

TD_E_ABS_INV* TT_DS_Cash_Inv_multi::Open_Inv_Form(std::string_view form_id,
                                                  std::string_view menu_id, O_Column* collect) {
    const std::unique_ptr<O_Perms> perms = Get_Menu_Item_Perms(menu_id);
    // A form of this id that is already open is used again, so pressing the button twice does not
    // open a second one.
    auto* form = dynamic_cast<TD_E_ABS_INV*>(Find_Open_PreForm(form_id));
    if (form == nullptr) {
        form = dynamic_cast<TD_E_ABS_INV*>(Create_Form_By_Id(form_id));
        // The callers ignore the result, so a form that cannot be made leaves the button without
        // effect.
        if (form == nullptr) return nullptr;
        // The session, the owner module and the rights are in place before the form starts.
        form->set_session_id(session_id());
        form->set_Owner_Module_Id(Owner_Module_Id());
        form->assign_perm(*perms);
        form->Hide_Button("SYS_BTN_CLEAR_FORM");
        form->set_RecExist(Logic_False);
        form->force_Start_Form();
    }
    // From here on the steps apply to a reused form as well as a new one. Modify and delete are
    // turned off after the rights are assigned, so the menu entry's rights do not have the last
    // word on them.
    form->assign_perm(*perms);
    form->disable_modify_delete();
    form->Set_Lang(Language());
    // The distributor is handed over only when the form has none yet and the batch form has one,
    // so an invoice already being typed keeps its own.
    if (auto* distr = dynamic_cast<O_Control*>(form->Ctrl("DISTR_ID"));
        distr != nullptr && distr->Empty_Data() == Logic_True &&
        !Trim_Text(DISTR_ID->AsText()).empty()) {
        distr->set_AsText(Trim_Text(DISTR_ID->AsText()));
        distr->DoValidate();
    }
    // Points the form at this batch's column, replacing the column it may have been given before.
    // The destructor takes the pointer back.
    form->f_cash_inv_id_col = collect;
    form->Show_Form_Mode(Logic_False, Logic_False);
    return form;
}

void TT_DS_Cash_Inv_multi::Show_invoice_BtnClick(plat::Component*) {
    Open_Inv_Form("D_E_CA_INV", "CASH_INV", INV_GRID->get_column_by_id("INV_DOC_ID"));
}

void TT_DS_Cash_Inv_multi::Show_Ret_invoice_BtnClick(plat::Component*) {
    Open_Inv_Form("D_E_RC_INV", "RET_CASH_INV", RET_INV_GRID->get_column_by_id("RET_INV_ID"));
}

void TT_DS_Cash_Inv_multi::Print_Listed(const char* class_name, O_Grid* grid, const char* column) {
    // Made by class name and without an owner component, so this holder alone frees the form when
    // the method returns.
    plat::Owned<TD_E_ABS_INV> form{
        dynamic_cast<TD_E_ABS_INV*>(plat::Class_Registry::Global().Create(class_name, nullptr))};
    if (!form) return;
    form->set_session_id(session_id());
    form->set_Owner_Module_Id(Owner_Module_Id());
    // Closing must not release the form, because the holder above still owns it.
    form->set_release_On_Close(false);
    form->force_Start_Form();
    form->Set_Lang(Language());
    auto* doc_id = dynamic_cast<O_Control*>(form->Ctrl("DOC_ID"));
    // Without a DOC_ID control the loop does not run at all.
    for (int row = 1; doc_id != nullptr && row <= grid->Row_Count(); ++row) {
        const std::string id = Trim_Text(grid->Get_astext(column, row));
        if (id.empty()) continue;
        doc_id->set_AsText(id);
        // Validating the number is what loads the document. A number that is refused or has no
        // stored record is skipped and not counted: three listed numbers with one of them unknown
        // print two documents.
        if (doc_id->DoValidate() != Logic_True || form->RecExist() != Logic_True) continue;
        form->Print_Invoice();
        ++f_printed;
    }
}

void TT_DS_Cash_Inv_multi::Print_All(plat::Component*) {
    // Reset here and not in Print_Listed, because the count runs on over both calls: two invoices
    // and one return give 3.
    f_printed = 0;
    {
        // Messages are held back until the end of this block. The closing message stands outside
        // it, or it would be suppressed too.
        Quiet_Messages quiet;
        Print_Listed("TD_E_CA_INV", INV_GRID, "INV_DOC_ID");
        Print_Listed("TD_E_RC_INV", RET_INV_GRID, "RET_INV_ID");
    }
    Show_Msg_No(Language(), Cash_Multi_Done);
    // The form and both lists are emptied after printing, whether or not a document was printed,
    // ready for the next distributor.
    Do_Clear_Form();
    INV_GRID->Init_Data();
    RET_INV_GRID->Init_Data();
}

}  // namespace qzv
