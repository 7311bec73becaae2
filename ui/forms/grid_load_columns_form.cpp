// The load-columns form: its components, its start (the grid's columns and the layout already
// chosen) and its process (the layout file written).
#include "ui/forms/grid_load_columns_form.h"

#include <system_error>
#include <vector>

#include "core/dir_files.h"
#include "data/message_boxes.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_import_layout.h"

namespace qzv {

namespace {

constexpr int Client_Width = 560;
constexpr int Client_Height = 613;
// A failure whose message was shown already.
constexpr int Silent_Failure = -2;

}  // namespace

TO_Grid_Load_Columns_Form::TO_Grid_Load_Columns_Form(plat::Component* owner) : O_PForm(owner) {}

// Withdraws the notification request, so a grid that outlives the form does not notify a destroyed
// object.
TO_Grid_Load_Columns_Form::~TO_Grid_Load_Columns_Form() { set_Grid(nullptr); }

void TO_Grid_Load_Columns_Form::Design() {
    set_Name("O_Grid_Load_Columns_Form");
    set_ClientWidth(Client_Width);
    set_Designed_ClientHeight(Client_Height);
    set_Position(plat::Form_Position::screen_center);

    F_PFrmProp1 = plat::Make<O_PFrmProp>(this);
    F_PFrmProp1->set_Name("O_PFrmProp1");
    F_PFrmProp1->set_Parent(this);
    F_PFrmProp1->set_Id("O_GRID_LOAD_COLUMNS_FORM");
    F_PFrmProp1->Button_Caption().Assign("PROCESSSSSSSSSSSSS", "PROCESSSSSSSSSSSSS");
    F_PFrmProp1->set_Language(LATIN);
    // Show_Grid_Load_Columns_Form holds the form in an owning pointer that frees it, so closing
    // must not release it as well.
    F_PFrmProp1->set_release_On_Close(false);
    F_PFrmProp1->set_Confirm_Close(false);
    F_PFrmProp1->set_Caption_From_Menu(false);
    F_PFrmProp1->set_clear_after_process(Logic_False);
    // Both handlers capture the form. The component is created with the form as its owner, which
    // ties it to the object they point to.
    F_PFrmProp1->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    F_PFrmProp1->OnDoIt = [this](plat::Component* sender) { FormDoIt(sender); };

    F_Label1 = Place_Control<O_Label>(this, "O_Label1", 20, 38, 141, 20);
    F_Label1->Caption().Assign("الأعمدة المتاحة", "Available Columns");
    F_Label2 = Place_Control<O_Label>(this, "O_Label2", 300, 42, 141, 20);
    F_Label2->Caption().Assign("الأعمدة المختارة", "Selected Columns");

    F_LOAD_ORDER_LIST = Place_Control<o_panel_order_list>(this, "LOAD_ORDER_LIST", 8, 76, 533, 509);
    F_LOAD_ORDER_LIST->set_ID("LOAD_ORDER_LIST");
    F_LOAD_ORDER_LIST->set_show_up_down_btns(Logic_True);
    F_LOAD_ORDER_LIST->set_max_selection(0);
}

// The old grid's notification is dropped before the new one is requested, so the form is
// registered only with the grid it holds. Null just detaches the form.
void TO_Grid_Load_Columns_Form::set_Grid(O_Custom_Grid* grid) {
    if (F_Grid != nullptr) RemoveFreeNotification(F_Grid);
    F_Grid = grid;
    if (grid != nullptr) FreeNotification(grid);
}

void TO_Grid_Load_Columns_Form::FormStart(plat::Component* sender) {
    (void)sender;
    Hide_Button("SYS_BTN_CLEAR_FORM");
    if (F_LOAD_ORDER_LIST == nullptr) return;
    // The order matters: the saved layout is restored by moving items out of the available list,
    // so that list must be filled first. Without a grid both steps are skipped and f_ini_file
    // stays empty.
    if (F_Grid != nullptr) {
        Fill_Grid_Columns();
        Load_Selected_Columns();
    }
    O_ListBox* chosen = F_LOAD_ORDER_LIST->select_list();
    if (chosen->Items_Count() > 0) chosen->set_Selected_Item(0);
}

void TO_Grid_Load_Columns_Form::Fill_Grid_Columns() {
    set_Owner_Module_Id(F_Grid->Owner_Module_Id());
    // The item's value is what Load_Selected_Columns later searches for; the two captions are only
    // the texts shown. The lists are refreshed once, after the last item is added.
    for (const O_Load_Column_Item& item : Load_Column_Items(*F_Grid))
        F_LOAD_ORDER_LIST->Add_raw_element(item.Value, item.Value, nullptr, item.Lang2_Caption,
                                           item.Lang1_Caption);
    F_LOAD_ORDER_LIST->Refresh_Lists();
}

void TO_Grid_Load_Columns_Form::Load_Selected_Columns() {
    const std::string name = Get_Load_Ini_File_Name(*F_Grid);
    // The file as it exists on disk, so that the process replaces it rather than writing a
    // second file whose name differs only in case.
    const std::string found = Find_File_Ignore_Case(name);
    // When no file is found the computed name is kept, so a first layout can be created under it.
    // FormDoIt writes to this path and does nothing while it is empty.
    f_ini_file = found.empty() ? name : found;
    O_ListBox* available = F_LOAD_ORDER_LIST->order_list();
    for (const Text_Line& chosen :
         Preselected_Layout_Names(f_ini_file, Load_Column_Items(*F_Grid))) {
        // The position is looked up afresh for each name, because every move shortens the
        // available list and shifts the items behind it. A name not found there is skipped, so it
        // will be absent from the file when the process rewrites it.
        const int index = available->Get_Value_Index(Language(), chosen.text);
        if (index < 0) continue;
        // The panel's button handler moves the selected item, so the selection has to be set
        // before the click.
        available->set_Selected_Item(index);
        F_LOAD_ORDER_LIST->one_Btn_Click(this);
    }
}

void TO_Grid_Load_Columns_Form::FormDoIt(plat::Component* sender) {
    (void)sender;
    if (F_LOAD_ORDER_LIST == nullptr || f_ini_file.empty()) return;
    // The result is later turned into text through the generic error category, so a failure must
    // be an errno value; 0 means the file was written.
    const int result =
        Write_Layout_File(f_ini_file, F_LOAD_ORDER_LIST->select_list()->Items_Buffer_Arabic());
    if (result != 0) {
        // Shown here with the file and the system's reason; the process then fails silently,
        // so the form stays open and no second box follows.
        const std::string reason =
            f_ini_file + ": " + std::error_code(result, std::generic_category()).message();
        Show_Error_Msg_Text(Language(), result, reason, reason);
        set_Op_error(Silent_Failure);
        return;
    }
    Close();
}

void TO_Grid_Load_Columns_Form::Set_Lang(T_Language language) {
    O_PForm::Set_Lang(language);
    // The language can be set while the panel is absent, before Design has made it or after
    // Notification has cleared it.
    if (F_LOAD_ORDER_LIST == nullptr) return;
    O_ListBox* available = F_LOAD_ORDER_LIST->order_list();
    if (available != nullptr && available->CanFocus()) available->SetFocus();
}

// Clears the pointer of whichever component is going away; the null tests in FormStart, FormDoIt
// and Set_Lang depend on this.
void TO_Grid_Load_Columns_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_PFrmProp1) F_PFrmProp1 = nullptr;
    if (c == F_Label1) F_Label1 = nullptr;
    if (c == F_Label2) F_Label2 = nullptr;
    if (c == F_LOAD_ORDER_LIST) F_LOAD_ORDER_LIST = nullptr;
    if (c == F_Grid) F_Grid = nullptr;
}

void Show_Grid_Load_Columns_Form(O_Custom_Grid& grid) {
    plat::Owned<TO_Grid_Load_Columns_Form> form{plat::Make<TO_Grid_Load_Columns_Form>(nullptr)};
    // Session, grid and language are set before the form is shown, because the start step reads
    // the grid and looks items up by language.
    form->set_session_id(grid.session_id());
    form->set_Grid(&grid);
    form->set_Language(grid.Language());
    form->Show_Form(Logic_True, Logic_True);
}

// Stores a plain function pointer, so calling this more than once changes nothing.
void Install_Grid_Load_Columns_Form() {
    Grid_Load_Columns_Form_Opener = &Show_Grid_Load_Columns_Form;
}

}  // namespace qzv
