// The query search form: its grid and search edit, and the choice it hands back.
#include "ui/forms/search_forms.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/class_registry.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_search.h"
#include "ui/controls/image_control.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/extra_col_filter.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

// ---- The form ---------------------------------------------------------------------------------

O_Query_Search_Form::O_Query_Search_Form(plat::Component* owner) : O_MedForm(owner) {}

// The order matters: the bar comes first because it owns the search edit, then the grid that the
// button actions use, then the filter dialog built on the grid.
void O_Query_Search_Form::Create() {
    O_MedForm::Create();
    f_no_form_security = true;
    f_no_bareed = true;
    // The first property component found among the form's own decides whether search controls are
    // wanted; without one the flag keeps its value.
    for (plat::Component* c : Components())
        if (auto* prop = dynamic_cast<O_SFrmProp*>(c)) {
            f_create_search_ctrls = prop->create_search_ctrls();
            break;
        }
    set_Form_Type(ftSearch_Form);
    F_Bar = plat::Make<O_SForm_ToolBar>(this);
    F_Bar->set_Parent(this);
    set_Panel(F_Bar);
    F_Search_Edit = F_Bar->Search_Edit();
    // Each change of the text searches at once. Code that sets the text itself goes through
    // Put_Search_Edit_Text to avoid this.
    F_Search_Edit->set_OnChangeValue([this](plat::Component*) { Incremental_Search(); });
    F_Search_grid = plat::Make<O_Query_Search_Grid>(this);
    F_Search_grid->set_Name("QUERY_SEARCH_GRID");
    F_Search_grid->set_Parent(this);
    O_Query_Search_Grid& grid = *F_Search_grid;
    // Wraps an action without arguments as the button handler the bar expects, so the actions
    // below need not take a sender.
    const auto bind = [this](std::string_view id, std::function<void()> action) {
        F_Bar->assign_btn_event(id, [action = std::move(action)](plat::Component*) { action(); });
    };
    bind("SYS_BTN_FIRST", [&grid] { grid.Move_Top(); });
    bind("SYS_BTN_PREV", [&grid] { grid.Move_Up(); });
    bind("SYS_BTN_NEXT", [&grid] { grid.Move_Down(); });
    bind("SYS_BTN_LAST", [&grid] { grid.Move_Bottom(); });
    bind("SYS_BTN_FILTER", [this] { Show_Extra_Filter(); });
    bind("SYS_BTN_CHOOSE", [this] { Choose_Element(this); });
    bind("SYS_BTN_MARK", [this, &grid] {
        // Tested when the button is pressed, not while binding, because the opener can set the
        // parent type after Create.
        if (F_Parent_Type != spControl) grid.Mark_Current_Row();
    });
    bind("SYS_BTN_CANCEL", [this] { Close(); });
    bind("SYS_BTN_FILTER_SEARCH", [this] { Filter_Search(); });
    F_Extra_Filter_Form = std::make_unique<TQ_Extra_Col_Filter>(F_Search_grid);
    F_Extra_Filter_Form->set_session_id(session_id());
    // The hook runs once bar, grid and dialog exist, so a derived form can change them. The rows
    // are fitted afterwards and take those changes into account.
    Search_Init_Hook();
    Fit_Grid_Rows();
}

// The flag moves the grid's top by 20, hence the new fit. The controls themselves are made or
// removed by the next Build_Search_Ctrls.
void O_Query_Search_Form::set_create_search_ctrls(T_Logic on) {
    f_create_search_ctrls = on;
    Fit_Grid_Rows();
}

void O_Query_Search_Form::set_search_edit_dict(std::string_view dict_id) {
    if (F_Search_Edit == nullptr) return;
    // The session goes first because dictionaries are looked up per session; whether one was found
    // is tested right after the id is set.
    F_Search_Edit->set_session_id_external(session_id());
    F_Search_Edit->set_Dict_ID(dict_id);
    if (F_Search_Edit->Dictionary() == nullptr) F_Search_Edit->set_Data_Type(IS_TEXT);
    // An ORACLE database compares texts with their case: the edit types capitals there.
    F_Search_Edit->set_CharCase(Session_Is_Oracle(session_id()) ? plat::Char_Case::upper
                                                                : plat::Char_Case::normal);
    Put_Search_Edit_Text("");
}

// The handler is taken off for the assignment and put back afterwards. With it in place, the new
// text would start Incremental_Search, which calls this method itself.
void O_Query_Search_Form::Put_Search_Edit_Text(std::string_view text) {
    const plat::Notify_Event changed = F_Search_Edit->OnChangeValue();
    F_Search_Edit->set_OnChangeValue(nullptr);
    F_Search_Edit->set_AsText(text);
    F_Search_Edit->set_OnChangeValue(changed);
}

// ---- Layout -----------------------------------------------------------------------------------

void O_Query_Search_Form::Place_Search_Grid() {
    if (F_Search_grid == nullptr) return;
    O_Query_Search_Grid& grid = *F_Search_grid;
    grid.set_Language(Language());
    int top = (F_Bar != nullptr ? F_Bar->Height() : 0) + 5;
    // Leaves room for the row of search controls: under a bar 40 high the grid starts at 45, or at
    // 65 with the controls.
    if (f_create_search_ctrls == Logic_True) top += 20;
    grid.set_Top(top);
    grid.set_TabOrder(3);
}

void O_Query_Search_Form::Fit_Grid_Rows() {
    if (F_Search_grid == nullptr) return;
    Place_Search_Grid();
    O_Query_Search_Grid& grid = *F_Search_grid;
    // At least 1, since it is a factor of the divisor below.
    const int lines = std::max(grid.Max_Lines(), 1);
    // Each record takes its lines times the row height plus 1. With a client height of 600, top
    // 45, header 25 and row height 20, 490 pixels remain: 490 / 21 gives 23 rows, or 490 / 42
    // gives 11 with two lines per record. Top is read here, so the grid must be placed first.
    const int rows = (ClientHeight() - grid.Top() - grid.Total_Header_Height() - 40) /
                     ((grid.Row_Height() + 1) * lines);
    grid.Extend_Grid_From_Bottom(rows);
}

void O_Query_Search_Form::Build_Search_Ctrls() {
    // The old controls go before the flag is tested, so a build with the flag off removes them.
    // Clearing the list keeps freed controls from being used.
    for (O_CustomControl* control : f_search_ctrl_list) control->Free();
    f_search_ctrl_list.clear();
    if (f_create_search_ctrls != Logic_True || F_Search_grid == nullptr) return;
    for (O_Column* col : F_Search_grid->Cols()) {
        if (col->Start_Mode() == CONTROL_IS_HIDDEN) continue;
        O_CustomControl* control = nullptr;
        // The column's data type picks the control, and types without a case of their own get a
        // text edit.
        switch (col->Data_Type()) {
            case IS_NUMBER: {
                auto* edit = plat::Make<O_Num_EDIT>(this);
                edit->set_Decimals(col->Decimals());
                control = edit;
                break;
            }
            case IS_DATE:
                control = plat::Make<O_Date_EDIT>(this);
                break;
            case IS_LOGIC:
                control = plat::Make<O_CHECKBOX>(this);
                break;
            default:
                control = plat::Make<O_Text_EDIT>(this);
                break;
        }
        // This id is the only link from the control to its column; adjust_Search_grid_ctrls and
        // Search_Ctrls_Where both look the column up by it.
        control->set_ID(col->Name());
        if (auto* edit = dynamic_cast<O_PreEDIT*>(control)) {
            edit->set_Edit_Width(col->Col_Width());
            // No caption and no button, so the whole column width is left for the typed text.
            edit->set_Caption_Width(0);
            edit->set_Button_Visible(false);
        }
        control->set_Parent(this);
        control->set_Language(Language());
        // The control ends 2 pixels above the grid: with the grid at 65 and a height of 18 its top
        // is 45. The left edge is provisional, as adjust_Search_grid_ctrls moves each control over
        // its column.
        control->SetBounds(F_Search_grid->Left(), F_Search_grid->Top() - control->Height() - 2,
                           col->Col_Width(), control->Height());
        f_search_ctrl_list.push_back(control);
    }
    adjust_Search_grid_ctrls();
}

void O_Query_Search_Form::adjust_Search_grid_ctrls() {
    if (F_Search_grid == nullptr || f_create_search_ctrls != Logic_True) return;
    O_Query_Search_Grid& grid = *F_Search_grid;
    for (O_CustomControl* control : f_search_ctrl_list) {
        O_Column* col = grid.Column_By_Id(control->ID());
        // The control is hidden, not freed, so a column that gets its width back also gets its
        // control back.
        if (col == nullptr || col->Start_Mode() == CONTROL_IS_HIDDEN || col->Width() <= 0) {
            control->set_Visible(false);
            continue;
        }
        control->set_Visible(true);
        // The columns are laid out in the grid's client area, from its right edge when it
        // writes right to left.
        const int left = grid.Left() + grid.Client_Origin().X + col->Left();
        control->SetBounds(left, control->Top(), col->Width(), control->Height());
    }
}

void O_Query_Search_Form::Set_Lang(T_Language language) {
    O_MedForm::Set_Lang(language);
    adjust_Search_grid_ctrls();
}

// A resize that comes before the grid exists changes nothing here, as Fit_Grid_Rows returns at
// once.
void O_Query_Search_Form::Resize() {
    O_MedForm::Resize();
    Fit_Grid_Rows();
}

void O_Query_Search_Form::Fit_Width_To_Bar() {
    if (F_Bar == nullptr) return;
    // The list is refreshed first, so that the controls measured are the bar's present ones. If
    // the farthest ends at 580, the form becomes 620 wide.
    F_Bar->Refresh_Ctrls_List();
    int right = 0;
    // The user's picture stands at the bar's far edge, wherever that is: measured, it would
    // widen the form at every activation. The 40 added leave its room.
    for (const plat::Control* control : F_Bar->Ctrls_List())
        if (control != F_Bar->User_Image())
            right = std::max(right, control->Left() + control->Width());
    set_Width(right + 40);
}

// ---- Activation -------------------------------------------------------------------------------

void O_Query_Search_Form::Adjust_Sub_Form_Controls(O_Controls* controls) {
    O_MedForm::Adjust_Sub_Form_Controls(controls);
    // Follows the inherited step because the columns' start modes decide which controls are built,
    // and they should be settled by then.
    Build_Search_Ctrls();
}

int O_Query_Search_Form::Activate_Form() {
    // A data control takes one row: marking is for a calling grid's rows.
    if (F_Parent_Type == spControl) Set_Button_Status("SYS_BTN_MARK", Logic_False);
    if (F_Parent_Type == spColumn) Set_Button_Status("SYS_BTN_MARK", Logic_True);
    O_Query_Search_Grid& grid = *F_Search_grid;
    grid.set_session_id_external(session_id());
    grid.set_Language(Language());
    Adjust_Sub_Form_Controls(&Form_Controls());
    O_MedForm::Activate_Form();
    Fit_Width_To_Bar();
    grid.Load_From_Dict();
    // Loading from the dictionary can change the columns, so the controls built earlier are lined
    // up once more.
    adjust_Search_grid_ctrls();

    // The form's own master table is preferred, then the calling control's master table, then the
    // control's own table. With none of them the grid is given null.
    O_Table_Info* table = Master_Table_Info();
    if (table == nullptr && F_Parent_Control != nullptr) {
        table = F_Parent_Control->Master_Table_Info();
        if (table == nullptr) table = F_Parent_Control->Table_Info();
    }
    grid.Set_Columns_Table_Info();
    grid.set_Master_Table_Info(table);
    std::string dict_id = Dict_ID();
    if (dict_id.empty() && F_Parent_Control != nullptr) dict_id = F_Parent_Control->Dict_ID();

    TQ_Extra_Col_Filter& filter = *F_Extra_Filter_Form;
    filter.set_session_id(session_id());
    filter.set_Parent_Control(F_Parent_Control);
    // Only an empty list gets the default dictionary, so entries put there beforehand, or by an
    // earlier activation, stay.
    if (filter.Selected_Dicts().empty()) filter.Add_Selected_Dict_Id(dict_id, "", "");
    filter.set_Use_Distr(Use_Distr());
    // The search column and the tables are set before Load_Data, which makes the first load with
    // them.
    grid.set_Search_Col(grid.get_column(0));
    grid.Load_Data();
    Reset_Process();
    return 0;
}

// The filter dialog was built on the grid, so it goes while the grid still exists. Setting both
// parents to null also cancels their free notifications, so neither reports to a form that is
// gone.
O_Query_Search_Form::~O_Query_Search_Form() {
    F_Extra_Filter_Form.reset();
    set_Parent_Control(nullptr);
    set_Parent_Form(nullptr);
}

// The request on the old control is withdrawn before the pointer changes, since afterwards it
// could no longer be reached. Null simply forgets the control.
void O_Query_Search_Form::set_Parent_Control(O_CustomControl* control) {
    if (F_Parent_Control != nullptr) RemoveFreeNotification(F_Parent_Control);
    F_Parent_Control = control;
    if (control != nullptr) FreeNotification(control);
}

void O_Query_Search_Form::set_Parent_Form(O_Form* form) {
    if (F_Parent_Form != nullptr) RemoveFreeNotification(F_Parent_Form);
    F_Parent_Form = form;
    if (form != nullptr) FreeNotification(form);
}

void O_Query_Search_Form::Notification(plat::Component* c, plat::Operation op) {
    O_MedForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // A freed control must be forgotten at once, because the choice and the activation test this
    // pointer for null before using it.
    if (c == F_Parent_Control) F_Parent_Control = nullptr;
    if (c == F_Parent_Form) F_Parent_Form = nullptr;
}

plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id) {
    // " cust_find " becomes CUST_FIND, and the class looked up is TCUST_FIND.
    const std::string id = Trim_Upper_Text(form_id);
    if (id.empty()) return {};
    plat::Owned<plat::Component> made{plat::Class_Registry::Global().Create("T" + id, nullptr)};
    auto* form = dynamic_cast<O_Query_Search_Form*>(made.get());
    if (form == nullptr) return {};
    // Ownership is let go only after the cast succeeded. On the return above, made still owns the
    // component and frees it.
    made.release();
    form->set_release_On_Close(false);  // the caller frees it
    return plat::Owned<O_Query_Search_Form>(form);
}

}  // namespace qzv
