// The column selection of a report: its components, its lists and the layout it loads and
// writes.
#include "reports/engine/desktop/rep_columns_selection.h"

#include "core/bilingual_texts.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/rep_column_layouts.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

namespace {

// Lets the operator choose and order the columns of a report and keep the choice as a saved
// layout. At the start FILES_LIST gets the saved layouts and OBJ_LIST the columns of the report's
// first table. Validating SELECTION_ID, by hand or through a double click in FILES_LIST, rebuilds
// SELECTED_LIST from the named layout; the buttons then add, move or delete its entries. The
// process button writes SELECTED_LIST in its current order under that id. The work hangs on
// F_rep_form, so it is set before the form starts, and loading needs OBJ_LIST filled first.
constexpr int Client_Width = 864;
constexpr int Client_Height = 327;

O_UserBtn* Make_Selection_Button(TO_Rep_columns_selection* form, const char* name, int left,
                                 int top, int width, int height, std::string_view a_caption,
                                 std::string_view l_caption, plat::Notify_Event on_click) {
    auto* button = Place_Control<O_UserBtn>(form, name, left, top, width, height);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

O_ListBox* Make_Selection_List(TO_Rep_columns_selection* form, const char* name, int left, int top,
                               int width, int height) {
    // The list's id is its component name, and its content is set not to be saved to disk with the
    // form.
    auto* list = Place_Control<O_ListBox>(form, name, left, top, width, height);
    list->set_ID(name);
    list->set_Saved2Disk(false);
    return list;
}

// The first report table of the form's report; none.
o_rep_table_abs* First_Table(const O_ROForm* form) {
    // A missing form or report gives null just as a missing table does, so callers need only test
    // the table.
    const O_Report* report = form != nullptr ? form->Report() : nullptr;
    return report != nullptr ? report->first_rep_table() : nullptr;
}

}  // namespace

TO_Rep_columns_selection::TO_Rep_columns_selection(plat::Component* owner) : O_PForm(owner) {}

// Withdraws the free notification from the report form, which may outlive this dialog and would
// otherwise notify a destroyed object.
TO_Rep_columns_selection::~TO_Rep_columns_selection() { set_rep_form(nullptr); }

void TO_Rep_columns_selection::Create() {
    // The flags are set before the base Create so that they are in place while it runs.
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
    O_PForm::Create();
}

void TO_Rep_columns_selection::Design() {
    set_Name("O_Rep_columns_selection");
    set_Caption("Report Selection");
    set_ClientWidth(Client_Width);
    set_Designed_ClientHeight(Client_Height);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp1 = plat::Make<O_PFrmProp>(this);
    O_PFrmProp1->set_Name("O_PFrmProp1");
    O_PFrmProp1->set_Parent(this);
    O_PFrmProp1->set_Id("O_DICT_FIELDS_FORM");
    O_PFrmProp1->Caption().Assign("تحديد خيارات التقرير", "Report Selection");
    O_PFrmProp1->Button_Caption().Assign("PROCESSSSSSSSSSSSS", "PROCESSSSSSSSSSSSS");
    O_PFrmProp1->set_Language(LATIN);
    O_PFrmProp1->set_Confirm_Close(false);
    // Show_Rep_Columns_Selection holds the form in a plat::Owned that frees it, so closing must
    // not release it as well.
    O_PFrmProp1->set_release_On_Close(false);
    O_PFrmProp1->set_Caption_From_Menu(false);
    O_PFrmProp1->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    O_PFrmProp1->OnDoIt = [this](plat::Component* sender) { FormDoIt(sender); };

    FILES_LIST = Make_Selection_List(this, "FILES_LIST", 16, 52, 117, 253);
    FILES_LIST->set_OnDblClick([this](plat::Component* sender) { FILES_LISTDblClick(sender); });

    SELECTION_ID = Place_Control<O_Text_EDIT>(this, "SELECTION_ID", 215, 56, 230, 20);
    SELECTION_ID->set_ID("SELECTION_ID");
    SELECTION_ID->set_Saved2Disk(false);
    SELECTION_ID->Caption().Assign("رقم الإختيار", "Selection No");
    SELECTION_ID->Format().set_Length(40);
    SELECTION_ID->set_Caption_Width(100);
    SELECTION_ID->set_Edit_Width(130);
    // FILES_LISTDblClick runs this same handler through DoValidate, so a typed id and a picked one
    // load alike.
    SELECTION_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { SELECTION_IDValidate(sender, ok); });

    OBJ_LIST = Make_Selection_List(this, "OBJ_LIST", 215, 95, 226, 210);
    OBJ_LIST->set_drag_begin_accept(Logic_True);
    SELECTED_LIST = Make_Selection_List(this, "SELECTED_LIST", 508, 115, 285, 162);
    SELECTED_LIST->set_drag_begin_accept(Logic_True);
    SELECTED_LIST->set_drag_over_accept(Logic_True);

    Sel_Btn = Make_Selection_Button(this, "Sel_Btn", 455, 153, 29, 81, ">", ">",
                                    [this](plat::Component* s) { Sel_BtnClick(s); });
    Up_Btn = Make_Selection_Button(this, "Up_Btn", 812, 168, 22, 30, "", "",
                                   [this](plat::Component* s) { Up_BtnClick(s); });
    Down_Btn = Make_Selection_Button(this, "Down_Btn", 812, 200, 22, 30, "", "",
                                     [this](plat::Component* s) { Down_BtnClick(s); });
    Del_Selected_btn =
        Make_Selection_Button(this, "Del_Selected_btn", 592, 282, 109, 24, "إلغ&اء", "&Delete",
                              [this](plat::Component* s) { Del_Selected_btnClick(s); });
}

void TO_Rep_columns_selection::set_rep_form(O_ROForm* form) {
    // The old form's notification is removed before the pointer is overwritten. Setting the same
    // form again removes and renews it, and null just detaches.
    if (F_rep_form != nullptr) RemoveFreeNotification(F_rep_form);
    F_rep_form = form;
    if (form != nullptr) FreeNotification(form);
}

void TO_Rep_columns_selection::FormStart(plat::Component*) {
    if (FILES_LIST != nullptr)
        Fill_Selections_List(F_rep_form != nullptr ? F_rep_form->Name() : std::string(),
                             *FILES_LIST);
    // Load_Selection looks names up in OBJ_LIST, so the columns must be listed before a layout can
    // be loaded.
    Fill_Columns_List();
}

void TO_Rep_columns_selection::FormDoIt(plat::Component*) {
    Save_Selection();
    Close();
}

// No id is refused here, so a new one can be typed; the check for an empty id waits until
// Save_Selection. Loading clears SELECTED_LIST, so validating the id replaces columns chosen
// before it.
void TO_Rep_columns_selection::SELECTION_IDValidate(O_Control*, T_Logic& ok) {
    Load_Selection();
    ok = Logic_True;
}

void TO_Rep_columns_selection::FILES_LISTDblClick(plat::Component*) {
    const int index = FILES_LIST->Selected_Item();
    if (index < 0) return;
    // The buffers hold the bare id, while the visible text has a word before it. The empty first
    // entry puts an empty id into SELECTION_ID.
    SELECTION_ID->set_AsText(FILES_LIST->Get_Buffer_Latin_Item(index));
    SELECTION_ID->DoValidate();
}

void TO_Rep_columns_selection::Sel_BtnClick(plat::Component*) {
    const int index = Add_Selected_Column(OBJ_LIST->Selected_Item());
    // With 5 columns, adding index 1 moves the selection to 2, and adding the last, 4, leaves it
    // there. With nothing selected the index is -1, so nothing is added and the first column
    // becomes selected.
    if (index < OBJ_LIST->Items_Count() - 1) OBJ_LIST->set_Selected_Item(index + 1);
}

// The first entry, or no selection, leaves the list alone. Otherwise the selection follows the
// moved entry, from 3 to 2 for example, so repeated clicks carry it further up.
void TO_Rep_columns_selection::Up_BtnClick(plat::Component*) {
    const int index = SELECTED_LIST->Selected_Item();
    if (index <= 0) return;
    Move_Selected_List_Item(*SELECTED_LIST, '1');
    SELECTED_LIST->set_Selected_Item(index - 1);
}

void TO_Rep_columns_selection::Down_BtnClick(plat::Component*) {
    const int index = SELECTED_LIST->Selected_Item();
    // With 4 entries, index 3 is the last and cannot go lower.
    if (index < 0 || index >= SELECTED_LIST->Items_Count() - 1) return;
    Move_Selected_List_Item(*SELECTED_LIST, '0');
    SELECTED_LIST->set_Selected_Item(index + 1);
}

void TO_Rep_columns_selection::Del_Selected_btnClick(plat::Component*) {
    const int index = SELECTED_LIST->Selected_Item();
    if (index < 0) return;
    SELECTED_LIST->Delete_Item(index);
    // The selection goes to the first remaining entry, not to the neighbour of the deleted one.
    if (SELECTED_LIST->Items_Count() > 0) SELECTED_LIST->set_Selected_Item(0);
}

void TO_Rep_columns_selection::Fill_Columns_List() {
    if (F_rep_form == nullptr || OBJ_LIST == nullptr) return;
    // Cleared before the table is looked up, so a report without a table shows an empty list.
    // Without a report form the list stays as it was.
    OBJ_LIST->Clear_list();
    const o_rep_table_abs* table = First_Table(F_rep_form);
    if (table == nullptr) return;
    for (O_Rep_Column* column : table->Columns()) {
        const O_Text caption = column->Get_Header_Caption();
        // The captions are what the operator sees; the component name goes into both buffers,
        // where Load_Selection searches for it.
        OBJ_LIST->Add_raw_Item(caption.AText(), caption.LText(), column->Name(), column->Name());
    }
    OBJ_LIST->Refresh_Lists();
}

void TO_Rep_columns_selection::Fill_Selections_List(const std::string& form_name, O_ListBox& list) {
    Text_Lines files;
    List_Rep_Columns_Files(list.session_id(), form_name, files);
    list.Clear_list();
    for (int i = 0; i < files.count(); ++i) {
        const std::string id = Rep_Columns_Layout_Id(files[i]);
        // A file name that yields no layout id is left out of the list.
        if (id.empty()) continue;
        list.Add_raw_Item(" إختيار   " + id, " Selection  " + id, id, id);
    }
    // The test counts files, not listed entries: if files exist but none yields an id, the list
    // holds just the empty entry.
    if (files.count() > 0) list.insert_Item(0, "", "", "", "");
    list.Refresh_Lists();
}

int TO_Rep_columns_selection::Add_Selected_Column(int index) {
    if (index < 0 || index >= OBJ_LIST->Items_Count()) return -1;
    OBJ_LIST->set_Selected_Item(index);
    // A column already in SELECTED_LIST is not copied again, yet its index is still returned, so
    // Sel_BtnClick moves on in both cases.
    Copy_List_Item_If_New(index, *OBJ_LIST, *SELECTED_LIST);
    return index;
}

void TO_Rep_columns_selection::Load_Selection() {
    // Cleared before anything is read, so the previous layout's columns never mix with the new
    // one's.
    SELECTED_LIST->Clear_list();
    if (F_rep_form == nullptr) return;
    Text_Lines names;
    Read_Rep_Columns(session_id(), F_rep_form->Name(), Trim_Text(SELECTION_ID->AsText()), names);
    for (int i = 0; i < names.count(); ++i) {
        // Columns are copied in the layout's order, and names that OBJ_LIST lacks are dropped. A
        // layout of A, X, B in a report without X gives A, B, and saving it again writes it
        // without X.
        const int index = OBJ_LIST->Get_Value_Index(ARABIC, names[i]);
        if (index >= 0) Copy_List_Item_If_New(index, *OBJ_LIST, *SELECTED_LIST);
    }
}

O_Rep_Column* TO_Rep_columns_selection::Find_Selection_Column(const std::string& key) const {
    const o_rep_table_abs* table = First_Table(F_rep_form);
    if (table == nullptr) return nullptr;
    for (O_Rep_Column* column : table->Columns())
        if (Upper_Text(column->Id()) == Upper_Text(key)) return column;
    return nullptr;
}

// A result of 0 does not prove that a layout was written: an empty id and a missing report form
// return 0 too.
int TO_Rep_columns_selection::Save_Selection() {
    const std::string id = Trim_Text(SELECTION_ID->AsText());
    if (id.empty()) {
        Show_Info_Msg(Language(), "رقم الإختيار خاليا", "Empty Selection No");
        return 0;
    }
    if (F_rep_form == nullptr) return 0;
    Text_Lines lines;
    const Text_Lines& keys = SELECTED_LIST->Items_Buffer_Arabic();
    // The list order becomes the section order of the layout, which is how the moves made by the
    // buttons are kept. Entries without a matching column are skipped.
    for (int i = 0; i < keys.count(); ++i) {
        const O_Rep_Column* column = Find_Selection_Column(keys[i]);
        if (column == nullptr) continue;
        // Each column becomes a section headed by its name as it stands, while COL_NAME holds it
        // in upper case: a column Amt gives [Amt] and COL_NAME=AMT.
        lines.add("[" + column->Name() + "]");
        lines.add("COL_NAME=" + Upper_Text(column->Name()));
        lines.add("COL_AFLD_NAME=" + column->Fld_Name_Arab);
        lines.add("COL_LFLD_NAME=" + column->Fld_Name_Latin);
        // The field names as the column reads them; the report columns keep no other.
        lines.add("COL_ACTUAL_AFLD_NAME=" + column->Fld_Name_Arab);
        lines.add("COL_ACTUAL_LFLD_NAME=" + column->Fld_Name_Latin);
        lines.add("TABLE_ALIAS=");
    }
    const int result = Write_Rep_Columns(session_id(), F_rep_form->Name(), id, lines);
    if (result != 0) Show_Msg_No(Language(), result);
    return result;
}

void TO_Rep_columns_selection::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // The report form is not owned by this dialog; the notice comes through the FreeNotification
    // made in set_rep_form. Once the pointer is null, filling, loading and saving stop early.
    if (c == F_rep_form) F_rep_form = nullptr;
    if (c == O_PFrmProp1) O_PFrmProp1 = nullptr;
    if (c == FILES_LIST) FILES_LIST = nullptr;
    if (c == SELECTION_ID) SELECTION_ID = nullptr;
    if (c == OBJ_LIST) OBJ_LIST = nullptr;
    if (c == SELECTED_LIST) SELECTED_LIST = nullptr;
}

void Show_Rep_Columns_Selection(O_RQForm& query_form) {
    plat::Owned<TO_Rep_columns_selection> form{plat::Make<TO_Rep_columns_selection>(nullptr)};
    // The session and the report form come before Start_Form because the start handler fills both
    // lists from them.
    form->set_session_id(query_form.session_id());
    form->set_rep_form(query_form.GetROForm());
    form->Start_Form(form.get());
    form->set_Language(query_form.Language());
    form->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
