// The query search form: its grid and search edit, and the choice it hands back.
#include "ui/forms/search_forms.h"

#include <algorithm>

#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/class_registry.h"
#include "ui/controls/control_search.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// ---- The form ---------------------------------------------------------------------------------

O_Query_Search_Form::O_Query_Search_Form(plat::Component* owner) : o_preForm(owner) {}

void O_Query_Search_Form::Create() {
    o_preForm::Create();
    set_Form_Type(ftSearch_Form);
    F_Search_Edit = plat::Make<O_Text_EDIT>(this);
    F_Search_Edit->set_Name("SEARCH_EDIT");
    F_Search_Edit->set_Parent(this);
    F_Search_Edit->set_OnChangeValue([this](plat::Component*) { Search_Text_Changed(); });
    F_Search_grid = plat::Make<O_Query_Search_Grid>(this);
    F_Search_grid->set_Name("QUERY_SEARCH_GRID");
    F_Search_grid->set_Parent(this);
}

void O_Query_Search_Form::set_search_edit_dict(std::string_view dict_id) {
    if (F_Search_Edit == nullptr) return;
    F_Search_Edit->set_session_id_external(session_id());
    F_Search_Edit->set_Dict_ID(dict_id);
    if (F_Search_Edit->Dictionary() == nullptr) F_Search_Edit->set_Data_Type(IS_TEXT);
    // The database the grid's query runs on (known once it has been prepared).
    const O_Query* query = F_Search_grid != nullptr ? F_Search_grid->Query() : nullptr;
    const O_DB_Info* db = query != nullptr ? query->DB_Info() : nullptr;
    const bool oracle = db != nullptr && Trim_Upper_Text(db->Driver_Name()) == "ORACLE";
    F_Search_Edit->set_CharCase(oracle ? plat::Char_Case::normal : plat::Char_Case::upper);
    const plat::Notify_Event changed = F_Search_Edit->OnChangeValue();
    F_Search_Edit->set_OnChangeValue(nullptr);
    F_Search_Edit->set_AsText("");
    F_Search_Edit->set_OnChangeValue(changed);
}

void O_Query_Search_Form::adjust_Search_grid_ctrls() {
    if (F_Search_Edit == nullptr || F_Search_grid == nullptr) return;
    O_Column* col = F_Search_grid->Search_Col();
    if (col == nullptr) col = F_Search_grid->get_column(0);
    if (col == nullptr) return;
    // The grid has laid its columns out in its client area (from the right edge when it writes
    // right to left), which starts inside its border and, right to left, its vertical bar.
    const int left = F_Search_grid->Left() + F_Search_grid->Client_Origin().X + col->Left();
    const int width = col->Width();
    const int height = F_Search_Edit->Height();
    F_Search_Edit->set_Edit_Width(width);
    F_Search_Edit->SetBounds(left, std::max(F_Search_grid->Top() - height - 2, 0), width, height);
}

void O_Query_Search_Form::Resize() {
    o_preForm::Resize();
    if (F_Search_grid == nullptr) return;
    O_Query_Search_Grid& grid = *F_Search_grid;
    const int lines = std::max(grid.Max_Lines(), 1);
    const int rows = (ClientHeight() - grid.Top() - grid.Header_Height() * lines - 40) /
                     ((grid.Row_Height() + 1) * lines);
    grid.Extend_Grid_From_Bottom(rows);
}

void O_Query_Search_Form::Search_Text_Changed() {
    if (F_Search_grid == nullptr || F_Search_Edit == nullptr) return;
    F_Search_grid->Move2Search_Flds(F_Search_grid->Search_Col(), F_Search_Edit->AsText());
}

void O_Query_Search_Form::Start_Form(plat::Component* sender) {
    o_preForm::Start_Form(sender);
    O_Query_Search_Grid& grid = *F_Search_grid;
    grid.set_session_id_external(session_id());
    grid.set_Language(Language());
    if (grid.Search_Col() == nullptr) {
        O_Column* col = grid.Row_Key_Col();
        if (col == nullptr) col = grid.get_column(0);
        grid.set_Search_Col(col);
    }
    grid.Load_Data();
    adjust_Search_grid_ctrls();
}

void O_Query_Search_Form::Choose_Element(plat::Component* sender) {
    (void)sender;
    O_Query_Search_Grid& grid = *F_Search_grid;
    if (grid.Last_Visible_Record() == 0) return;
    if (grid.Marked_Count() == 0) grid.Mark_Row(grid.Current_Row());
    grid.close_data();
    const T_Logic taken = Take_Choice(grid.Selected_List());
    grid.Clear_Marks();
    if (taken == Logic_False)
        grid.Load_Data();
    else
        Close();
}

T_Logic O_Query_Search_Form::Take_Choice(const o_rec_location_list& chosen) {
    T_Logic ok = Logic_True;
    if (On_Choose) {
        On_Choose(this, chosen, ok);
        return ok;
    }
    if (F_Parent_Control == nullptr || chosen.count() == 0) return ok;
    O_Column* key = F_Search_grid->Row_Key_Col();
    if (key == nullptr) key = F_Search_grid->get_column(0);
    if (key == nullptr) return ok;
    const O_Flds& fields = *chosen.get_item(0)->f_flds;
    const bool lang1 = F_Parent_Control->Language() == Get_Lang1();
    std::string field = Trim_Upper_Text(lang1 ? key->Fld_Name_Arab() : key->Fld_Name_Latin());
    if (field.empty()) field = Trim_Upper_Text(key->Fld_Name());
    Put_Control_Text(*F_Parent_Control, fields.AsText(field));
    ok = F_Parent_Control->DoValidate();
    if (ok == Logic_True)
        if (auto* control = dynamic_cast<O_Control*>(F_Parent_Control))
            DoAfter_Select_Search(*control);
    return ok;
}

O_Query_Search_Form::~O_Query_Search_Form() {
    set_Parent_Control(nullptr);
    set_Parent_Form(nullptr);
}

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
    o_preForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Parent_Control) F_Parent_Control = nullptr;
    if (c == F_Parent_Form) F_Parent_Form = nullptr;
}

plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id) {
    const std::string id = Trim_Upper_Text(form_id);
    if (id.empty()) return {};
    plat::Owned<plat::Component> made{plat::Class_Registry::Global().Create("T" + id, nullptr)};
    auto* form = dynamic_cast<O_Query_Search_Form*>(made.get());
    if (form == nullptr) return {};
    made.release();
    form->set_release_On_Close(false);  // the caller frees it
    return plat::Owned<O_Query_Search_Form>(form);
}

}  // namespace qzv
