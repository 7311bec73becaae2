// Opening the entry form and the search form of a control.
#include "ui/controls/control_search.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "data/table_registry.h"
#include "platform/gui/form.h"
#include "ui/controls/data_control.h"
#include "ui/forms/default_search.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_opening.h"
#include "ui/forms/search_forms.h"

namespace qzv {

namespace {

// Opens the entry form or a search form for a control and gathers the filters the search runs
// with. The Fire functions settle the form id and parent kind; most go through Open_Search_Form,
// which picks a form and hands it to Launch_Search_Form. The launch checks the control, passes on
// session, language and table, runs the filter events, adds the conditions to the grid and shows
// the form. The events must run before the conditions are gathered, because they reset and may
// fill the control's SQL_Where.
constexpr int No_Search_For_Control = -1121;

// The condition joined to what is there with " And ".
void and_join(std::string& conditions, std::string_view condition) {
    // The result is built in a separate string and then moved back, so the text being read is not
    // the one being written.
    std::string joined;
    Add_And_Condition(conditions, condition, joined);
    conditions = std::move(joined);
}

// A displayed control whose dictionary is segmented may still search.
bool may_launch(const O_CustomControl& control) {
    // An editable control passes at once; for the others both the display mode and a segmented
    // dictionary are required, so a hidden control that is not editable is refused.
    if (control.Is_Editable() == Logic_True) return true;
    const T_Control_Mode mode = control.Ctrl_Mode();
    return (mode == CONTROL_IS_DISPLAYED || mode == CONTROL_IS_ALWAYS_DISPLAYED) &&
           control.Dictionary() != nullptr && control.Format_Type() == ftSegmented;
}

void set_start_modes(O_Query_Search_Grid& grid, const std::string& ids, T_Control_Mode mode) {
    const Text_Lines list = Split_Text(ids, ";");
    // Ids are separated by semicolons, and an id that matches no column of the grid is skipped.
    for (const auto& line : list)
        if (O_Column* column = grid.Column_By_Id(line.text)) column->set_Start_Mode(mode);
}

// The delete button of a form's tool bar made unavailable, and its popup item with it.
void disable_delete_button(plat::Form* form) {
    // Forms that are not an o_preForm are left as they are.
    if (auto* pre_form = dynamic_cast<o_preForm*>(form))
        pre_form->Set_Button_Status("SYS_BTN_DELETE", Logic_False);
}

}  // namespace

std::string Control_Text(const O_CustomControl& control) {
    if (auto* data = dynamic_cast<const O_Control*>(&control)) return data->AsText();
    // Controls that are not data controls go through their value object; without one the text
    // reads as empty, and Put_Control_Text drops what it is given.
    const O_Value* value = control.asValue();
    return value ? value->AsText() : std::string();
}

void Put_Control_Text(O_CustomControl& control, std::string_view text) {
    if (auto* data = dynamic_cast<O_Control*>(&control)) {
        data->set_AsText(text);
    } else if (O_Value* value = control.asValue()) {
        value->set_Text(text);
    }
}

std::string Form_ID(const O_CustomControl& control) {
    const std::string& own = control.Stored_Form_ID();
    // The control's own id wins. The dictionary is asked, by module, only when that id is empty,
    // and without a dictionary the empty id is returned, which Open_Control_Form takes as nothing
    // to open.
    if (!Is_Empty_Text(own) || control.Dictionary() == nullptr) return own;
    return control.Dictionary()->Module_Form_Id(control.Module_Id());
}

std::string Search_ID(const O_CustomControl& control) {
    const std::string& own = control.Stored_Search_ID();
    if (!Is_Empty_Text(own) || control.Dictionary() == nullptr) return own;
    return control.Dictionary()->Module_Search_Form_Id(control.Module_Id());
}

void Open_Control_Form(O_CustomControl& control) {
    const std::string form_id = Form_ID(control);
    if (Is_Empty_Text(form_id) || control.Dont_Fire_Form() == Logic_True) return;
    if (control.DoPreValidate() == Logic_False) return;
    const plat::Form* holder = control.Parent_Form();
    // A control lying on the very form it would open does not open it again; names are compared
    // trimmed and upper-cased.
    if (holder != nullptr && Trim_Upper_Text(holder->Name()) == Trim_Upper_Text(form_id)) return;
    const std::string session = control.session_id();
    // The form opens only while the session's current comp id is the one the control works with.
    if (control.Master_Comp_Id() != Get_Session_Comp_Id(session)) return;
    std::string key = Control_Text(control);
    const int answer = Open_Form_By_Form_Id(session, control.Language(), control.Owner_Module_Id(),
                                            key, "", control.Dict_ID(), form_id,
                                            control.Master_Comp_Id(), control.Module_Id());
    // The key goes back into the control only on answer 0 and when the control is editable; a
    // control that is only displayed keeps its text.
    if (answer == 0 && control.Is_Editable() == Logic_True) Put_Control_Text(control, key);
}

void Open_Search_Form(O_CustomControl& control, std::string_view search_form_id,
                      T_Search_Parent_Type parent_kind) {
    plat::Owned<O_Query_Search_Form> form;
    // Candidates are tried in order: the control's stored id, the id passed in, then a default
    // form built from the dictionary. Each later one is used only if no form has come out so far,
    // so an id that yields no form falls through to the next.
    if (!Is_Empty_Text(control.Stored_Search_ID()))
        form = Create_Search_Form_By_Id(control.Stored_Search_ID());
    if (!form && !Is_Empty_Text(search_form_id)) form = Create_Search_Form_By_Id(search_form_id);
    if (!form && control.Dictionary() != nullptr)
        form.reset(Build_Default_Search_Form(control.Dictionary()).release());
    if (!form) {
        Show_Info_Box(control.Language(), Get_AMessage_Text(No_Search_For_Control),
                      Get_LMessage_Text(No_Search_For_Control));
        return;
    }
    // The form lives for this launch alone, shown or not.
    Launch_Search_Form(control, form.get(), parent_kind);
}

void Fire_Edit_Search_Form(O_CustomControl& control, std::string_view search_form_id) {
    Open_Search_Form(control, search_form_id, spControl);
}

void Fire_Column_Search_Form(O_CustomControl& control, std::string_view search_form_id) {
    Open_Search_Form(control, search_form_id, spColumn);
}

void Fire_Search_Form(O_CustomControl& control, T_Search_Parent_Type parent_kind) {
    // Search_ID returns the stored id when there is one, so this argument matters for controls
    // without one, where it brings in the dictionary's id.
    Open_Search_Form(control, Search_ID(control), parent_kind);
}

void Fire_selected_Search_Form(O_CustomControl& control, std::string_view search_form_id) {
    // The chosen id is the only candidate here, with no default form behind it; when it yields no
    // form, Launch_Search_Form receives null and returns without showing anything.
    plat::Owned<O_Query_Search_Form> form = Create_Search_Form_By_Id(search_form_id);
    const bool data_control = dynamic_cast<O_Control*>(&control) != nullptr;
    Launch_Search_Form(control, form.get(), data_control ? spControl : spColumn);
}

void Add_Search_Conditions(O_CustomControl& control, Text_Lines& where_lines) {
    // The alias prefixes the columns in the conditions below, so it has to match the table letter
    // of the query; "A" stands in when the control has none.
    const std::string alias = Is_Empty_Text(control.Table_Letter()) ? "A" : control.Table_Letter();
    O_Dict* dict = control.Dictionary();
    std::string conditions;
    if (dict != nullptr) {
        conditions = dict->Dict_Filter(alias, control.Disable_Prefix());
        std::string search_filter;
        if (dict->DoSearch_Filter(alias, search_filter) == Logic_True)
            and_join(conditions, search_filter);
        if (control.Search_Where_Detailed() == Logic_True && control.max_levels() > 1)
            and_join(conditions, "((" + alias + ".DETAILED = \"1\") OR (" + alias +
                                     ".DETAILED IS NULL) OR (" + alias + ".DETAILED = \"\"))");
        if (control.search_not_held() == Logic_True)
            and_join(conditions, "((" + alias + ".HELD < \"1\")OR (" + alias + ".HELD is NULL))");
    }
    // The first line added carries no joining word and later ones do: conditions "A.X = 1" and an
    // SQL_Where of "A.Y = 2" give the lines "A.X = 1" and "And A.Y = 2", while without the first
    // the second stands alone.
    if (!conditions.empty())
        where_lines.add(where_lines.empty() ? conditions : "AND " + conditions);
    if (!Is_Empty_Text(control.SQL_Where()))
        where_lines.add(where_lines.empty() ? control.SQL_Where() : "And " + control.SQL_Where());
    const Text_Lines& filter = control.SQL_Where_Filter();
    if (!filter.empty()) {
        // The filter lines are copied unchanged, so the joining word gets a line of its own, and
        // only when something precedes it.
        if (!where_lines.empty()) where_lines.add("And");
        for (const auto& line : filter) where_lines.add(line.text);
    }
}

void Launch_Search_Form(O_CustomControl& control, O_Query_Search_Form* form,
                        T_Search_Parent_Type parent_kind) {
    // Cleared before any check, so a refused launch also drops the old filter lines, and those
    // read later by Add_Search_Conditions were set during this launch.
    control.SQL_Where_Filter().clear();
    if (!may_launch(control) || control.DoPreValidate() == Logic_False || form == nullptr) return;
    form->set_session_id(control.session_id());
    form->set_Language(control.Language());
    // The table is looked for in order: the control's master table, the dictionary's table, then
    // the control's own table. If all are null the form is still launched, with a null table and a
    // debug message.
    O_Table_Info* table = control.Master_Table_Info();
    if (table == nullptr && control.Dictionary() != nullptr)
        table = control.Dictionary()->Table_Info();
    if (table == nullptr) table = control.Table_Info();
    form->set_Master_Table_Info(table);
    if (table == nullptr)
        Debug_Message("Master_Table_Info of The control : " + control.Name() +
                      " is not exist to be passed to search form : " + form->Name() +
                      "..... Table_Info is passed!");
    form->set_Parent_Type(parent_kind);
    form->set_Parent_Control(&control);
    plat::Form* holder = control.Parent_Form();
    if (holder == nullptr) return;
    // A holder that is not an O_Form is passed on as a null parent form.
    form->set_Parent_Form(dynamic_cast<O_Form*>(holder));
    form->set_session_id(control.session_id());

    O_Query_Search_Grid& grid = form->Search_grid();
    // Values left from an earlier filling are cleared before the events write theirs.
    if (grid.Control_Filter_Flds().count() > 0) grid.Control_Filter_Flds().clear_data();
    DoSearch_Filter_Event(control, grid.Control_Filter_Flds());
    grid.set_Control_Filter_Event(control.Search_Logic_Event());
    grid.set_Control_Sql_Event(control.Search_SQL_Event());
    // Must come before Add_Search_Conditions: it empties SQL_Where and lets the handler, which
    // receives the control, set it anew for this search.
    DoSearch_Query_Filter_Event(control, grid.Control_Filter_Flds());

    Add_Search_Conditions(control, grid.SQL_Where());

    set_start_modes(grid, control.Search_Hidden_Ctrls(), CONTROL_IS_HIDDEN);
    grid.Adjust_Grid();
    // Applied after the hidden list and the adjustment, so a column named in both lists ends with
    // the edited start mode.
    set_start_modes(grid, control.Search_Visible_Ctrls(), CONTROL_IS_EDITED);
    O_Column* key = grid.Row_Key_Col();
    // Without a row key column the first column takes the control's dictionary id instead.
    if (key == nullptr) key = grid.get_column(0);
    if (key != nullptr) key->set_Dict_ID(control.Dict_ID());
    if (parent_kind == spColumn) form->set_Dict_ID(control.Dict_ID());
    // The button belongs to the form holding the control, not to the search form, and is switched
    // off before the search is shown.
    if (control.is_Form_Key() == Logic_True) disable_delete_button(holder);
    form->Show_Form(Logic_True, Logic_True);
}

void DoSearch_Filter_Event(O_CustomControl& control, O_Flds& flds) {
    if (control.Search_Filter_Event()) control.Search_Filter_Event()(flds);
}

void DoSearch_Query_Filter_Event(O_CustomControl& control, O_Flds& flds) {
    // Emptied even when no handler is set, so a condition from an earlier search does not carry
    // over.
    control.set_SQL_Where("");
    if (control.Search_Query_Filter_Event()) control.Search_Query_Filter_Event()(&control, flds);
}

void Do_Filter_Event(O_CustomControl& control) {
    control.set_Valid_Filter("");
    // A handler replaces the dictionary's filter entirely; if it sets nothing, the valid filter
    // stays empty.
    if (control.valid_Filter_Event()) {
        control.valid_Filter_Event()(&control);
        return;
    }
    std::string filter;
    // The dictionary is asked with an empty alias here, unlike in Add_Search_Conditions, and its
    // filter is kept only when it reports success and the text is not empty.
    if (control.Dictionary() != nullptr &&
        control.Dictionary()->DoSearch_Filter("", filter) == Logic_True && !filter.empty())
        control.set_Valid_Filter(filter);
}

void DoAfter_Select_Search(O_Control& control) {
    if (control.After_Select_Search()) control.After_Select_Search()(&control);
}

}  // namespace qzv
