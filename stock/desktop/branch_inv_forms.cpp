// The branch daily invoices' forms.
#include "stock/desktop/branch_inv_forms.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "output/desktop/form_preprint.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using BV = T_Master_Ctrl;

// Used when a number passes Valid_Id but no stored invoice belongs to it.
constexpr int Branch_Inv_Not_Found = -1225;
// "The print layout of this form is not available yet".
constexpr int Branch_Inv_No_Layout = -1241;

// FLAG_TYPE and DOC_ID form the key, in that order; the first is hidden because it is the same for
// every branch invoice. The ids are the names by which the form's code reaches the controls
// through Ctrl, so renaming one here means changing those calls too. The list is built at the
// first call and shared afterwards.
const std::vector<T_Master_Field>& Branch_Inv_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "FLAG_TYPE",
         .Field = "FLAG_TYPE",
         .Kind = BV::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "Doc_Id",
         .Field = "DOC_ID",
         .Kind = BV::Edit,
         .ACaption = "رقم الفاتورة",
         .LCaption = "Invoice No",
         .Dict_Id = "DS_BRANCH_INV",
         .Key_Order = 2},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = BV::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = BV::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Display = true},
        {.Id = "NET_VAL",
         .Field = "NET_VAL",
         .Kind = BV::Number,
         .ACaption = "القيمة",
         .LCaption = "Amount",
         .Decimals = 2,
         .Display = true},
    };
    return fields;
}

// The service centre's name, shown beside its code.
const T_Master_Field Branch_Inv_Loc_Name{.Id = "LOC_NAME_DISPLAY",
                                         .Field = "",
                                         .Kind = BV::Edit,
                                         .ACaption = "",
                                         .LCaption = "",
                                         .Saved = false,
                                         .Display = true};

// One column of the invoice's grid, turned into a grid column by Add_Grid.
struct Branch_Inv_Column {
    const char* Id;
    T_Control_Type Kind;
    // Empty for a column without a stored field; Add_Grid then neither links nor saves it.
    const char* Field;
    const char* ACaption;
    const char* LCaption;
    // Taken over only for the IS_NUM_EDIT columns.
    int Decimals;
};

// The name of a dictionary's code in the language, empty when none.
std::string Branch_Inv_Name(const std::string& sid, std::string_view dict_id,
                            const std::string& code, T_Language language) {
    std::string lname, aname;
    // A failed lookup gives an empty name instead of an error, so an invoice still shows when the
    // name of a code cannot be read.
    if (code.empty() || Get_Dict_Code_Names(sid, dict_id, code, lname, aname) != 0) return {};
    return Trim_Text(language == ARABIC ? aname : lname);
}

// ITEM_NAME has no field and is filled by Doc_IdValidate from ITEM_ID_COL. PRICE shows 3 decimals,
// the precision to which Generate_Branch_Invoices rounds it.
constexpr Branch_Inv_Column Branch_Inv_Columns[] = {
    {"Counter", IS_COUNTER_COLUMN, "COUNTER", "م", "No.", 0},
    {"ITEM_ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item ID", 0},
    {"ITEM_NAME", IS_TEXT_COLUMN, "", "الاسم", "Name", 0},
    {"QTY", IS_NUM_EDIT, "QTY", "الكمية", "Qty", 0},
    {"PRICE", IS_NUM_EDIT, "PRICE", "سعر الوحدة", "Unit Price", 3},
    {"NET_TOTAL", IS_NUM_EDIT, "NET_TOTAL", "إجمالي السعر", "Total Price", 2},
};

}  // namespace

// ---- The generation process ------------------------------------------------------------------

TP_DS_GENERATE_BRANCH_INV::TP_DS_GENERATE_BRANCH_INV(plat::Component* owner) : O_PForm(owner) {}

// The work and its report are separate handlers: the first fills f_run, the second shows it after
// the commit, so the numbers shown are those of stored invoices.
void TP_DS_GENERATE_BRANCH_INV::Design() {
    Set_Dialog_Frame(this, "P_DS_Generate_Branch_inv", 420, 200, "عمل الفواتير اليومية للفروع",
                     "Create branches Daily Invoices");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_Generate_Branch_inv");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    FROM_DATE = Place_Data_Control<O_Date_Range_Edit>(this, "FROM_DATE", 40, 240, "من التاريخ",
                                                      "From Date");
    TO_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "TO_DATE", 66, 240, "إلى تاريخ", "To Date");
    // Both ends start at today, so an unchanged dialog rebuilds today's invoices only.
    for (O_Date_Range_Edit* date : {FROM_DATE, TO_DATE}) date->set_AsDate(Today_Date_Text());
}

// Clears the pointer of a control that is being removed, so that the form does not keep the
// address of a destroyed one.
void TP_DS_GENERATE_BRANCH_INV::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == FROM_DATE) FROM_DATE = nullptr;
    if (c == TO_DATE) TO_DATE = nullptr;
}

void TP_DS_GENERATE_BRANCH_INV::O_PFrmProp1DoIt(plat::Component*) {
    // Only the first ten characters, the date part, are passed on; a shorter or empty text goes
    // through as it is.
    const int result = Generate_Branch_Invoices(session_id(), FROM_DATE->AsDate().substr(0, 10),
                                                TO_DATE->AsDate().substr(0, 10), f_run);
    // The handler returns nothing, so the session's error number is the way a failure leaves it.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_GENERATE_BRANCH_INV::O_PFrmProp1After_Commit(plat::Component*) {
    // Both texts are built from the same run and the language decides which one is shown.
    Show_Info_Msg(Language(), Branch_Inv_Run_Text(f_run, true), Branch_Inv_Run_Text(f_run, false));
}

// ---- The print process -----------------------------------------------------------------------

TP_DS_BRANCH_INV_PRINT::TP_DS_BRANCH_INV_PRINT(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_BRANCH_INV_PRINT::Design() {
    Set_Dialog_Frame(this, "P_DS_BRANCH_INV_PRINT", 420, 220, "طباعة فواتير الفروع",
                     "Printing Branches Invoices");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_BRANCH_INV_PRINT");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    FROM_DATE = Place_Data_Control<O_Date_Range_Edit>(this, "FROM_DATE", 40, 240, "من التاريخ",
                                                      "From Date");
    TO_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "TO_DATE", 66, 240, "إلى تاريخ", "To Date");
    // An unchanged dialog prints today's invoices.
    for (O_Date_Range_Edit* date : {FROM_DATE, TO_DATE}) date->set_AsDate(Today_Date_Text());
    FROM_SL_LOC_ID =
        Place_Data_Control<O_EDIT>(this, "FROM_SL_LOC_ID", 92, 240, "من فرع", "From Branch");
    TO_SL_LOC_ID =
        Place_Data_Control<O_EDIT>(this, "TO_SL_LOC_ID", 118, 240, "إلى فرع", "To Branch");
    // An empty first code takes the first centre, an empty last code the last one.
    FROM_SL_LOC_ID->set_Valid_type(cvtfirst);
    TO_SL_LOC_ID->set_Valid_type(cvtlast);
    for (O_EDIT* centre : {FROM_SL_LOC_ID, TO_SL_LOC_ID}) centre->set_Dict_ID("SA_SA_LOC");
}

// As in the generation dialog, each placed control needs its own line here; one added to Design
// must be added here as well.
void TP_DS_BRANCH_INV_PRINT::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == FROM_DATE) FROM_DATE = nullptr;
    if (c == TO_DATE) TO_DATE = nullptr;
    if (c == FROM_SL_LOC_ID) FROM_SL_LOC_ID = nullptr;
    if (c == TO_SL_LOC_ID) TO_SL_LOC_ID = nullptr;
}

// Reads the numbers in the range, then loads and prints each invoice through one view form that is
// created here and reused for the whole list. f_printed starts empty on each run.
void TP_DS_BRANCH_INV_PRINT::O_PFrmProp1DoIt(plat::Component*) {
    f_printed.clear();
    std::vector<std::string> ids;
    // The codes are trimmed because Read_Branch_Inv_Ids tests the last one for emptiness; a blank
    // one would otherwise become a real upper limit.
    if (Read_Branch_Inv_Ids(session_id(), FROM_DATE->AsDate().substr(0, 10),
                            TO_DATE->AsDate().substr(0, 10), Trim_Text(FROM_SL_LOC_ID->AsText()),
                            Trim_Text(TO_SL_LOC_ID->AsText()), ids) != 0)
        return;
    // The form is made by its id, so the cast checks that it really is the branch invoice's form;
    // otherwise the process ends without printing.
    auto* view = dynamic_cast<TT_DS_BRANCH_INV*>(Create_Form_By_Id("T_DS_BRANCH_INV"));
    if (view == nullptr) return;
    plat::Owned<TT_DS_BRANCH_INV> kept(view);
    // Session and language are handed over before the activation, so the form starts with those of
    // this dialog.
    view->set_session_id(session_id());
    view->set_Language(Language());
    view->Activate_Form();
    bool unprinted = false;
    {
        // Holds back the messages of the single invoices while the block lasts. The closing
        // message has to stand after the block, or it would be held back too: five invoices
        // without a layout give one message, not five.
        const Quiet_Messages quiet;
        for (const std::string& id : ids) {
            // Empties the form first, so nothing of the invoice before remains when the next one
            // is loaded.
            view->Clear_Form();
            view->Ctrl("Doc_Id")->set_AsText(id);
            // The validation runs Doc_IdValidate, which loads the invoice; one that is refused is
            // skipped and the rest go on.
            if (view->Ctrl("Doc_Id")->DoValidate() != Logic_True) continue;
            view->Do_Print_Form(view);
            f_printed.push_back(id);
            // Once true it stays true, so a single unprinted invoice among many is enough for the
            // message.
            unprinted = unprinted || view->Last_Print() != Logic_True;
        }
    }
    // Invoices left unprinted are said once, as the view form says it, not passed for done.
    if (unprinted) Show_Error_Msg(Language(), Branch_Inv_No_Layout);
}

// ---- The view form ---------------------------------------------------------------------------

TT_DS_BRANCH_INV::TT_DS_BRANCH_INV(plat::Component* owner) : O_DEForm(owner) {}

// Builds the view in dependent steps: the form's properties, then the fields, then what looks
// fields up through Ctrl, such as the centre's name and the grid. The handlers set at the end use
// all of these.
void TT_DS_BRANCH_INV::Design() {
    set_Name("T_DS_BRANCH_INV");
    SetBounds(0, 0, 900, 560);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_BRANCH_INV");
    f_prop->set_Dict_ID("DS_BRANCH_INV");
    f_prop->set_Master_Table_Info_name("DS_BRANCH_INV_TBL");
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("فاتورة فرع", "Branch Inv.");
    f_ctrls.Add_All(*this, this, Branch_Inv_Fields(), 40);
    // The name beside the centre's code, on its row.
    const O_Control* centre = Ctrl("LOC_ID");
    O_Control* name = f_ctrls.Add(*this, this, Branch_Inv_Loc_Name, centre->Top());
    name->SetBounds(centre->Left() + centre->Width() + 8, centre->Top(), 260, centre->Height());
    // The hidden part of the key cannot be typed in, so it comes from the initial value; Init_Data
    // puts that value into the control at once.
    Ctrl("FLAG_TYPE")->Init_Value().set_AsText(Branch_Inv_Flag);
    Ctrl("FLAG_TYPE")->Init_Data();
    Add_Grid();
    // Invoices are looked at, printed and deleted here, never changed.
    f_prop->OnStartForm = [this](plat::Component*) {
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY"})
            Set_Button_Status(id, Logic_False);
    };
    Ctrl("Doc_Id")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Doc_IdValidate(sender, ok); });
    // The invoice prints by the layout named after the form; a missing one is said.
    f_prop->OnPrint = [this](plat::Component*) {
        // Kept for Last_Print, through which the print process learns the outcome, since it takes
        // no result from Do_Print_Form.
        f_last_print = Print_Form_Preprinted_Default(*this);
        if (f_last_print == Logic_False) Show_Error_Msg(Language(), Branch_Inv_No_Layout);
    };
}

void TT_DS_BRANCH_INV::Add_Grid() {
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_Parent(this);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->SetBounds(10, 200, 870, 340);
    for (const Branch_Inv_Column& c : Branch_Inv_Columns) {
        O_Column* column = ITEMS_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        // ITEM_NAME is the column this leaves out: without a field it is not linked to the table
        // and not saved.
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        column->set_Saved(*c.Field != '\0');
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            column->set_Decimals(c.Decimals);
        }
        // Every column is display only, in keeping with a form that does not change invoices.
        column->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        column->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    // The invoice's lines only: no empty row is offered after them.
    ITEMS_GRID->set_Append(Logic_False);
    // The item identifies a line within its invoice, because the sales are grouped by item and
    // each item gets one line.
    ITEMS_GRID->set_Row_Key_Col_Id("ITEM_ID_COL");
    ITEMS_GRID->set_Table_Info_Name("DS_BRANCH_INV_ITEM_TBL");
    // The number is read when the event runs, not when the grid is built, so the lines follow the
    // invoice currently in Doc_Id.
    ITEMS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", Branch_Inv_Flag);
        keys.Add_Text_Fld("DOC_ID", Ctrl_Text("Doc_Id"));
    };
}

// Loads the invoice for the entered number and then adds the names that are not stored with it. It
// serves both a user's entry and the print process, which sets the number and validates it by
// code.
void TT_DS_BRANCH_INV::Doc_IdValidate(O_Control* sender, T_Logic& ok) {
    // Forgets the print result of the invoice before, so that it cannot count for this one.
    f_last_print = Logic_False;
    // An empty number is let through without a message, and nothing is loaded.
    if (Ctrl_Text("Doc_Id").empty()) return;
    // Part of the key, so it must be in place before the number is looked up.
    Ctrl("FLAG_TYPE")->set_AsText(Branch_Inv_Flag);
    int error = Valid_Id(sender);
    // A number can be valid without being stored. This form only shows existing invoices, so such
    // a number is refused instead of starting a new one.
    if (error == 0 && RecExist() != Logic_True) error = Branch_Inv_Not_Found;
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // A loaded invoice is not changed either.
    Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
    // The centre's and the items' names.
    Ctrl("LOC_NAME_DISPLAY")
        ->set_AsText(Branch_Inv_Name(session_id(), "SA_SA_LOC", Ctrl_Text("LOC_ID"), Language()));
    // Grid rows count from 1, unlike the rows of O_Data_Table, which count from 0.
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        ITEMS_GRID->Set_astext(
            "ITEM_NAME", row,
            Branch_Inv_Name(session_id(), "ST_ITEM",
                            Trim_Text(ITEMS_GRID->Get_astext("ITEM_ID_COL", row)), Language()));
}

}  // namespace qzv
