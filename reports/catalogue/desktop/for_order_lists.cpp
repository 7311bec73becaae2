// The "for" choice with its grouping order, and the groups of the report that follow it.
#include "reports/catalogue/desktop/for_order_lists.h"

#include <algorithm>
#include <utility>

#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

// Runs the "for" choice of a query form together with the list of grouping entries, and sets up
// the report groups that follow them. Start binds the controls, fills the entries and makes the
// first For_Change, which points the code range at the chosen dictionary and then puts the chosen
// entry in its place in the lists. The buttons move entries between the available and the order
// list, whose sequence gives the grouping levels. Combo positions index F_Entries, so the two are
// always filled together. The free functions after the class serve code edits and the report side.
T_For_Order_Lists::T_For_Order_Lists(T_For_Order_Settings settings)
    : F_Settings(std::move(settings)) {}

// The handlers keep this object and the form by pointer or reference, so both must live as long as
// the controls can fire.
void T_For_Order_Lists::Start(TQ_Declared_Pair& form) {
    F_Form = &form;
    const T_For_Order_Settings& s = F_Settings;
    F_Combo = dynamic_cast<O_ComboBox*>(form.Criteria(s.For_Combo));
    if (!s.Order_Panel.empty()) {
        // The lists come either from one order panel, which owns both, or from two separate list
        // boxes. F_Panel stays the switch between the two ways in the later methods.
        F_Panel = dynamic_cast<o_panel_order_list*>(form.Part(s.Order_Panel));
        if (F_Panel != nullptr) {
            F_Obj_List = F_Panel->order_list();
            F_Order_List = F_Panel->select_list();
            Bind_Panel();
        }
    } else {
        F_Obj_List = dynamic_cast<O_ListBox*>(form.Criteria(s.Obj_List));
        F_Order_List = dynamic_cast<O_ListBox*>(form.Criteria(s.Order_List));
    }
    F_From = form.Criteria(s.From_Code);
    F_To = form.Criteria(s.To_Code);
    // Without the combo and both lists the buttons, the range checks and the combo get no
    // handlers. The range edits are already known by then.
    if (F_Combo == nullptr || F_Obj_List == nullptr || F_Order_List == nullptr) return;

    const std::pair<const std::string*, void (T_For_Order_Lists::*)()> buttons[] = {
        {&s.Sel_Btn, &T_For_Order_Lists::Sel},
        {&s.Sel_All_Btn, &T_For_Order_Lists::Sel_All},
        {&s.Un_Sel_Btn, &T_For_Order_Lists::Un_Sel},
        {&s.Un_Sel_All_Btn, &T_For_Order_Lists::Un_Sel_All},
        {&s.Up_Btn, &T_For_Order_Lists::Up},
        {&s.Down_Btn, &T_For_Order_Lists::Down}};
    // The member pointer is copied into the handler because the array is local to this call. A
    // button the form does not have is skipped.
    for (const auto& button_action : buttons)
        if (o_button* button = form.Button(*button_action.first))
            button->set_OnClick(
                [this, action = button_action.second](plat::Component*) { (this->*action)(); });
    Bind_Code_Range_Names(form, s.From_Code, s.To_Code, s.From_Name, s.To_Name);

    Fill_Entries();
    // Adding items chooses the last one; the form starts with the first or with none.
    F_Combo->set_Selected_Item(s.Choose_First && !F_Entries.empty() ? 0 : -1);
    // Attached only after the entries are filled and the first choice is made, so For_Change does
    // not run on half-filled lists; the call below makes the first pass.
    F_Combo->set_OnChangeValue([this](plat::Component*) { For_Change(); });
    // Forgets the entry placed by an earlier start; otherwise Place_For_Entry would try to take it
    // back from the new lists.
    F_Last_Rep_Type.clear();
    For_Change();
}

void T_For_Order_Lists::Bind_Panel() {
    F_Panel->set_max_selection(F_Settings.Max_Order);
    // Steps in for the "DEL" mark alone. It answers 1 when the row concerned is the chosen "for"
    // entry, the same entry that Take_Back refuses to move.
    F_Panel->btn_click_before_event = [this](o_panel_order_list*, const std::string& mark,
                                             int& result) {
        if (mark != "DEL") return;
        const T_Order_Entry* chosen = Chosen();
        const int count = F_Order_List->Items_Count();
        // No selection counts as the first row; the later test against the count covers an empty
        // list.
        const int index = std::max(F_Order_List->Selected_Item(), 0);
        if (chosen != nullptr && !chosen->Dict_Id.empty() && index < count &&
            Same_Text(F_Order_List->Get_Buffer_Item(index), chosen->Dict_Id))
            result = 1;
    };
}

T_Order_Entry T_For_Order_Lists::Entry_Of(const O_Dict& dict) const {
    // The caller's Entry_Field decides the code field when it is given; otherwise the dictionary's
    // own field name is used.
    return {dict.Id(),
            F_Settings.Entry_Field ? F_Settings.Entry_Field(dict) : Dict_Item_Fld_Name(dict, 0, ""),
            {dict.Obj_Name().AText(), dict.Obj_Name().LText()}};
}

// The two targets take their arguments in a different order: the panel has the id and field first
// and Latin before Arabic, the list box has Arabic and Latin first.
void T_For_Order_Lists::Add_Obj_Item(const T_Order_Entry& entry) {
    if (F_Panel != nullptr)
        F_Panel->Add_raw_element(entry.Dict_Id, entry.Field, nullptr, entry.Text.L, entry.Text.A);
    else
        F_Obj_List->Add_raw_Item(entry.Text.A, entry.Text.L, entry.Dict_Id, entry.Field);
}

// Rebuilds the combo, the available list and F_Entries from the settings. Pointers obtained from
// Chosen before this call are no longer valid after it.
void T_For_Order_Lists::Fill_Entries() {
    F_Entries.clear();
    F_Combo->set_Items_Count(0);
    if (F_Panel != nullptr) {
        F_Panel->clear_order_list();
        F_Panel->clear_select_list();
    } else {
        F_Obj_List->Clear_list();
        F_Order_List->Clear_list();
    }
    const std::string session = F_Form->session_id();
    // An id without a dictionary is skipped in the combo and in F_Entries alike, so their
    // positions stay equal.
    for (const std::string& id : F_Settings.Dicts)
        if (const O_Dict* dict = Get_Dict_By_Id(session, id))
            Add_Entry(*dict, Entry_Of(*dict).Field);
    // These dictionaries can be used for ordering only; they do not enter the combo.
    for (const std::string& id : F_Settings.Obj_Dicts)
        if (const O_Dict* dict = Get_Dict_By_Id(session, id)) Add_Obj_Item(Entry_Of(*dict));
    // The field of these entries is taken with 1 as the second argument, and Entry_Field is not
    // consulted.
    if (!F_Settings.Distr_Module.empty()) {
        O_module_Dict_List distr;
        Get_Distr_Dicts(session, F_Settings.Distr_Module, distr);
        for (int i = 0; i < distr.count(); ++i)
            if (const O_Dict* dict = distr.Get_Item(i))
                Add_Entry(*dict, Dict_Item_Fld_Name(*dict, 1, ""));
    }
    // The "none" entry has an empty dictionary id, which the other methods take as no grouping and
    // no range. It comes last and is not offered for ordering.
    if (F_Settings.None_Entry) {
        F_Entries.push_back({"", "", {"بدون", "None"}});
        F_Combo->Add_Item("", "", "بدون", "None");
    }
    if (F_Panel != nullptr)
        F_Panel->Refresh_Lists();
    else
        F_Obj_List->Refresh_Lists();
}

void T_For_Order_Lists::Add_Entry(const O_Dict& dict, std::string field) {
    T_Order_Entry entry{
        dict.Id(), std::move(field), {dict.Obj_Name().AText(), dict.Obj_Name().LText()}};
    F_Combo->Add_Item(entry.Dict_Id, entry.Field, entry.Text.A, entry.Text.L);
    // Without a separate set of ordering dictionaries, the "for" entries themselves are offered
    // for ordering.
    if (F_Settings.Obj_Dicts.empty()) Add_Obj_Item(entry);
    // Done last, because the entry is moved away and the lines above still read it.
    F_Entries.push_back(std::move(entry));
}

// Gives -1 for a missing combo, no choice or a position outside the entries. With three entries, 2
// is returned as it is, and 3 becomes -1.
int T_For_Order_Lists::Chosen_Index() const {
    const int index = F_Combo != nullptr ? F_Combo->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(F_Entries.size()) ? index : -1;
}

// Points into F_Entries and is valid until the entries are filled again. Null means no choice,
// while the "none" entry is a real one with an empty id.
const T_Order_Entry* T_For_Order_Lists::Chosen() const {
    const int index = Chosen_Index();
    return index >= 0 ? &F_Entries[index] : nullptr;
}

std::vector<T_Order_Entry> T_For_Order_Lists::Order_Entries() const {
    std::vector<T_Order_Entry> entries;
    if (F_Order_List == nullptr) return entries;
    // Read in list order, which Up and Down change: the first item becomes the outermost level.
    // The buffer item holds the dictionary id and the Latin buffer item the field.
    for (int i = 0; i < F_Order_List->Items_Count(); ++i)
        entries.push_back({F_Order_List->Get_Buffer_Item(i),
                           F_Order_List->Get_Buffer_Latin_Item(i),
                           {F_Order_List->Get_AItem(i), F_Order_List->Get_LItem(i)}});
    return entries;
}

std::string T_For_Order_Lists::Range_Dict() const {
    return F_From != nullptr ? Trim_Text(F_From->Dict_ID()) : std::string();
}

// The field the edit holds is used only while its dictionary is loaded.
std::string T_For_Order_Lists::Range_Field() const {
    return F_From != nullptr && Range_Has_Dict() ? F_From->Master_FldName() : std::string();
}

std::string T_For_Order_Lists::Chosen_Field() const {
    const T_Order_Entry* chosen = Chosen();
    if (chosen == nullptr || chosen->Dict_Id.empty()) return {};
    // The range edit's field goes before the entry's own, which serves as the fallback.
    std::string fld = Range_Field();
    return fld.empty() ? chosen->Field : fld;
}

T_Sql_Fragment T_For_Order_Lists::Chosen_Range_Filter(const TQ_Declared_Pair& form) const {
    const std::string fld = Chosen_Field();
    if (fld.empty()) return {};
    // Chosen is not null here, since Chosen_Field is empty without a chosen entry. The column is
    // the dictionary id and the field joined by a dot.
    return Code_Range_Filter(Chosen()->Dict_Id + "." + fld, form.Criteria_Text("FROM_ID"),
                             form.Criteria_Text("TO_ID"));
}

// True once the range edit has a loaded dictionary; May_Select uses this as the sign that a "for"
// choice was made.
bool T_For_Order_Lists::Range_Has_Dict() const {
    return F_From != nullptr && F_From->Dictionary() != nullptr;
}

int T_For_Order_Lists::Index_Of(const O_ListBox& list, const std::string& dict_id) {
    for (int i = 0; i < list.Items_Count(); ++i)
        if (Same_Text(list.Get_Buffer_Item(i), dict_id)) return i;
    return -1;
}

void T_For_Order_Lists::For_Change() {
    const T_Order_Entry* chosen = Chosen();
    if (chosen == nullptr) return;
    // The range is rebound and the entry placed before the caller's handler runs, so the handler
    // sees the new state. The "none" entry passes through as well, with an empty id; with no
    // choice at all nothing happens.
    Rebind_Range(chosen->Dict_Id);
    Place_For_Entry();
    if (F_Settings.On_For_Change) F_Settings.On_For_Change(*chosen);
}

void Rebind_Code_Edit(O_Control& edit, const std::string& dict_id) {
    edit.set_Dict_ID(dict_id);
    // Both field names are blanked before the forced load, so that those of the previous
    // dictionary do not remain.
    edit.set_Fld_Name("");
    edit.set_Master_FldName("");
    edit.force_Load_From_Dict();
    // A code entered for the previous dictionary has no meaning in the new one.
    edit.Clear_Data();
    // Without a dictionary there is nothing to choose from, so the edit only displays.
    edit.Put_Mode(dict_id.empty() ? CONTROL_IS_DISPLAYED_NON_STOP : CONTROL_IS_EDITED);
}

void T_For_Order_Lists::Rebind_Range(const std::string& dict_id) {
    for (O_Control* edit : {F_From, F_To})
        if (edit != nullptr) Rebind_Code_Edit(*edit, dict_id);
    // The names belong to the codes just cleared, so they go too.
    for (const std::string* id : {&F_Settings.From_Name, &F_Settings.To_Name})
        if (O_Control* name = F_Form->Criteria(*id)) name->Clear_Data();
}

namespace {

// The names of the code edit's code shown in the name display (none for an empty id).
void Show_Code_Names(TQ_Declared_Pair& form, const O_Control& code, const std::string& name_id) {
    O_Control* name = name_id.empty() ? nullptr : form.Criteria(name_id);
    if (name == nullptr) return;
    std::string lname, aname;
    // The lookup hands back the Latin name before the Arabic one, the reverse of the order in
    // which they are shown below.
    Get_Dict_Code_Names(form.session_id(), Trim_Text(code.Dict_ID()), Trim_Text(code.AsText()),
                        lname, aname);
    name->Get_Buffer(ARABIC)->set_AsText(aname);
    name->Get_Buffer(LATIN)->set_AsText(lname);
}

}  // namespace

void Bind_Code_Range_Names(TQ_Declared_Pair& form, const std::string& from_code,
                           const std::string& to_code, const std::string& from_name,
                           const std::string& to_name) {
    // The name id is copied into the handler, since the strings passed in need not outlive this
    // call; the form is held by reference.
    const auto bind = [&form](const std::string& code_id, const std::string& name_id, bool first) {
        O_Control* code = form.Criteria(code_id);
        if (code == nullptr) return;
        code->set_OnValidate([&form, name_id, first](O_Control* sender, T_Logic& ok) {
            ok = Logic_True;
            // With no dictionary, as after the "none" choice, any text is accepted and the names
            // are left alone.
            if (sender->Dictionary() == nullptr) return;
            // The lower end goes through the form's check for a first id, the upper end through
            // the one for a last id. The names are then refreshed whatever the outcome.
            ok = form.Execute_Error(first ? form.Valid_first_Id(sender, Logic_True)
                                          : form.Valid_last_Id(sender, Logic_True));
            Show_Code_Names(form, *sender, name_id);
        });
    };
    bind(from_code, from_name, true);
    bind(to_code, to_name, false);
}

// Unlike the range version it checks nothing: the value is always accepted and only the name
// display is refreshed.
void Bind_Code_Name(TQ_Declared_Pair& form, const std::string& code_id,
                    const std::string& name_id) {
    O_Control* code = form.Criteria(code_id);
    if (code == nullptr) return;
    code->set_OnValidate([&form, name_id](O_Control* sender, T_Logic& ok) {
        ok = Logic_True;
        Show_Code_Names(form, *sender, name_id);
    });
}

// Withdraws the entry placed for the previous "for" choice and puts the new one in its place.
// F_Last_Rep_Type remembers which one that was, as the combo already shows the new choice.
void T_For_Order_Lists::Place_For_Entry() {
    if (F_Panel != nullptr) {
        // The available list keeps its items: the "for" entry is copied to the chosen ones.
        if (!F_Last_Rep_Type.empty()) F_Order_List->Delete_Item_by_id(F_Last_Rep_Type);
        const T_Order_Entry* chosen = Chosen();
        F_Last_Rep_Type = chosen != nullptr ? chosen->Dict_Id : std::string();
        // The copy is made only when the entry is among the available ones, as a "for" dictionary
        // need not be offered for ordering.
        if (!F_Last_Rep_Type.empty() && Index_Of(*F_Obj_List, F_Last_Rep_Type) >= 0)
            F_Panel->copy_selected_item(F_Last_Rep_Type);
        F_Panel->Refresh_Lists();
        return;
    }
    if (!F_Last_Rep_Type.empty()) {
        // If the same entry was chosen again, Take_Back leaves it where it is; it is then not
        // found among the available ones below and so keeps its place.
        const int last = Index_Of(*F_Order_List, F_Last_Rep_Type);
        if (last >= 0) Take_Back(last);
    }
    const T_Order_Entry* chosen = Chosen();
    F_Last_Rep_Type = chosen != nullptr ? chosen->Dict_Id : std::string();
    if (F_Last_Rep_Type.empty()) return;
    if (!F_Settings.For_In_Order) {
        // A grouping entry that has become the "for" one leaves the order list; kept there, it
        // could not be taken back while chosen.
        const int held = Index_Of(*F_Order_List, F_Last_Rep_Type);
        if (held < 0) return;
        // The move takes the selected item, so the wanted one has to be selected first.
        F_Order_List->set_Selected_Item(held);
        Move_List_Item_To(*F_Order_List, *F_Obj_List);
        return;
    }
    const int index = Index_Of(*F_Obj_List, F_Last_Rep_Type);
    if (index < 0) return;
    F_Obj_List->set_Selected_Item(index);
    Move_List_Item_To(*F_Obj_List, *F_Order_List);
}

// Returns an entry to the available list and reports whether it moved; an index outside the list
// changes nothing.
bool T_For_Order_Lists::Take_Back(int index) {
    const int count = F_Order_List->Items_Count();
    if (index < 0 || index >= count) return false;
    const T_Order_Entry* chosen = Chosen();
    if (chosen != nullptr && !chosen->Dict_Id.empty() &&
        Same_Text(F_Order_List->Get_Buffer_Item(index), chosen->Dict_Id)) {
        // The "for" entry stays and the selection steps on, wrapping at the end: with three items,
        // 0 passes to 1 and 2 passes to 0. Un_Sel_All depends on this step to get past it.
        F_Order_List->set_Selected_Item(index + 1 < count ? index + 1 : 0);
        return false;
    }
    F_Order_List->set_Selected_Item(index);
    Move_List_Item_To(*F_Order_List, *F_Obj_List);
    return true;
}

// Refuses ordering until the range has a dictionary, and lets the caller's handler tell the user
// about it.
bool T_For_Order_Lists::May_Select() const {
    if (F_Obj_List == nullptr) return false;
    if (Range_Has_Dict()) return true;
    if (F_Settings.On_No_For_Choice) F_Settings.On_No_For_Choice();
    return false;
}

void T_For_Order_Lists::Sel() {
    if (!May_Select()) return;
    // A maximum of zero or less sets no limit here.
    if (F_Settings.Max_Order > 0 && F_Order_List->Items_Count() >= F_Settings.Max_Order) return;
    if (!F_Settings.For_In_Order) {
        // The "for" entry stays out: the selection passes to the next entry instead.
        const T_Order_Entry* chosen = Chosen();
        const int selected = F_Obj_List->Selected_Item();
        const int count = F_Obj_List->Items_Count();
        if (chosen != nullptr && selected >= 0 && selected < count &&
            Same_Text(F_Obj_List->Get_Buffer_Item(selected), chosen->Dict_Id)) {
            // Wraps like Take_Back: with four items, 3 passes to 0. Nothing is moved by this call;
            // the next one moves the newly selected entry.
            F_Obj_List->set_Selected_Item(selected + 1 < count ? selected + 1 : 0);
            return;
        }
    }
    Move_List_Item_To(*F_Obj_List, *F_Order_List);
}

void T_For_Order_Lists::Sel_All() {
    if (!May_Select()) return;
    // The moves work on the selected item, so one is selected before the loop when there is none.
    const int selected = F_Obj_List->Selected_Item();
    if (selected < 0 || selected >= F_Obj_List->Items_Count()) F_Obj_List->set_Selected_Item(0);
    // With the "for" entry kept out it stays behind in the object list: stop once it is the
    // only one left rather than passing over it for ever.
    const int stays = !F_Settings.For_In_Order && Chosen() != nullptr &&
                              Index_Of(*F_Obj_List, Chosen()->Dict_Id) >= 0
                          ? 1
                          : 0;
    // Ends when the available list is down to what stays or the order list is full. Sel may spend
    // a round on passing the "for" entry, which is why the loop tests counts and does not count
    // moves.
    while (F_Obj_List->Items_Count() > stays && F_Order_List->Items_Count() < F_Settings.Max_Order)
        if (F_Settings.For_In_Order)
            Move_List_Item_To(*F_Obj_List, *F_Order_List);
        else
            Sel();
}

void T_For_Order_Lists::Un_Sel() {
    if (F_Order_List == nullptr) return;
    // With nothing selected the index is negative, and Take_Back ignores it.
    Take_Back(F_Order_List->Selected_Item());
}

void T_For_Order_Lists::Un_Sel_All() {
    if (F_Order_List == nullptr || F_Order_List->Items_Count() == 0) return;
    F_Order_List->set_Selected_Item(0);
    const T_Order_Entry* chosen = Chosen();
    // The chosen "for" entry cannot be taken back, so the loop must not wait for an empty list.
    // Three entries with one of them chosen allow at most 2 * 3 + 1 = 7 rounds.
    const int keep = chosen != nullptr && !chosen->Dict_Id.empty() ? 1 : 0;
    // Each round moves an entry or passes the chosen one; two rounds per entry always suffice.
    for (int rounds = 2 * F_Order_List->Items_Count() + 1;
         F_Order_List->Items_Count() > keep && rounds > 0; --rounds) {
        const int selected = F_Order_List->Selected_Item();
        Take_Back(selected >= 0 ? selected : 0);
    }
}

void T_For_Order_Lists::Up() {
    if (F_Order_List == nullptr) return;
    const int index = F_Order_List->Selected_Item();
    // The first entry has nowhere to go, and no selection fails the same test.
    if (index < 1 || index >= F_Order_List->Items_Count()) return;
    F_Order_List->Swap_Items(index, index - 1);
    // The selection follows the moved entry, so pressing the button again carries the same one
    // further.
    F_Order_List->set_Selected_Item(index - 1);
}

void T_For_Order_Lists::Down() {
    if (F_Order_List == nullptr) return;
    const int index = F_Order_List->Selected_Item();
    // Refuses the last entry as well as a missing selection.
    if (index < 0 || index + 1 >= F_Order_List->Items_Count()) return;
    F_Order_List->Swap_Items(index, index + 1);
    F_Order_List->set_Selected_Item(index + 1);
}

// ---- The report side.

void Bind_Order_Groups(o_rep_table& table, const std::vector<std::string>& group_ids,
                       const std::string& none_group, int entries,
                       std::function<std::string(int index)> key_of,
                       std::function<std::string(int index, T_Language side)> caption_of) {
    // The position of a group's id in group_ids is its level, which is also the index handed to
    // the callbacks. A group found neither there nor as the "none" group is left unchanged.
    for (int g = 0; g < table.Group_Count(); ++g) {
        O_Rep_Group* group = table.Get_Group(g);
        if (!none_group.empty() && Same_Text(group->Id(), none_group)) {
            // Stands in when there is no grouping entry at all, and is hidden as soon as there is
            // one.
            group->set_Item_Mode(entries == 0 ? imVisible : imHidden);
            continue;
        }
        int index = -1;
        for (int i = 0; i < static_cast<int>(group_ids.size()); ++i)
            if (Same_Text(group->Id(), group_ids[i])) index = i;
        if (index < 0) continue;
        // Levels without an entry are hidden: with two entries, positions 0 and 1 show and the
        // rest disappear.
        if (index >= entries) {
            group->set_Item_Mode(imHidden);
            continue;
        }
        group->set_Item_Mode(imVisible);
        // The callbacks and the index are captured by value because these events fire while the
        // report prints, after this function has returned.
        group->Group_Print_Event = [key_of, index](O_Flds& keys) {
            keys.put_text("GROUP_KEY", key_of(index));
        };
        group->Get_Data_Arab_Event = [caption_of, index](std::string& value) {
            value = caption_of(index, ARABIC);
        };
        group->Get_Data_Latin_Event = [caption_of, index](std::string& value) {
            value = caption_of(index, LATIN);
        };
    }
}

void Draw_Order_Group_Footers(o_rep_table& table, const std::string& none_group) {
    table.Group_Footer_Draw = Logic_True;
    // Only summed columns have a total to show in the footer.
    for (O_Rep_Column* column : table.Columns())
        if (column->Summed == Logic_True) column->Group_Footer_Draw = Logic_True;
    for (int g = 0; g < table.Group_Count(); ++g) {
        O_Rep_Group* group = table.Get_Group(g);
        group->Footer_Draw = Logic_True;
        // This group does not stand for a grouping value, so it keeps its footer but prints no
        // header.
        if (Same_Text(group->Id(), none_group)) group->Header_Draw = Logic_False;
    }
}

void Caption_Code_Range(O_Rep_Label_Item& item, const std::string& from, const std::string& to) {
    // Both ends go to the helper that words the caption, while the value printed after it is the
    // lower end.
    const T_Pair_Text caption = Code_Range_Caption(from, to);
    item.Caption.Assign(caption.A + " : " + from, caption.L + " : " + from);
}

// The list is built once and returned by reference. Its length is the deepest grouping that
// Bind_Entry_Groups can serve.
const std::vector<std::string>& Order_Group_Ids() {
    static const std::vector<std::string> ids = {"GROUP_00", "GROUP_01", "GROUP_02", "GROUP_03",
                                                 "GROUP_04"};
    return ids;
}

void Start_For_Report(TR_Declared_Pair& report, const TQ_Declared_Pair& form) {
    if (O_Rep_Label_Item* from = report.Header_Item("FROM_ID"))
        Caption_Code_Range(*from, form.Criteria_Text("FROM_ID"), form.Criteria_Text("TO_ID"));
    // Takes the title from the form control that Set_Report_Title fills, one buffer for each
    // language.
    if (O_Rep_Label_Item* title = report.Header_Item("REPORT_TITLE"))
        if (const O_Control* rep_title = form.Criteria("REP_TITLE"))
            title->Caption.Assign(rep_title->Get_Buffer(ARABIC)->AsText(),
                                  rep_title->Get_Buffer(LATIN)->AsText());
    // Replaces the report's extra condition with an empty one.
    report.set_Extra_Where(Text_Lines());
}

// Does nothing on a form without the title control.
void Set_Report_Title(TQ_Declared_Pair& form, const T_Pair_Text& title) {
    if (O_Control* control = form.Criteria("REP_TITLE")) {
        control->Get_Buffer(ARABIC)->set_AsText(title.A);
        control->Get_Buffer(LATIN)->set_AsText(title.L);
    }
}

void Bind_Entry_Groups(o_rep_table& table, const std::string& none_group,
                       const std::vector<T_Order_Entry>& entries,
                       std::function<std::string(int index)> key_of,
                       std::function<std::string(int index, T_Language side)> caption_of) {
    const std::vector<std::string>& ids = Order_Group_Ids();
    for (int g = 0; g < table.Group_Count(); ++g) {
        O_Rep_Group* group = table.Get_Group(g);
        // Gives each level its entry's dictionary; both limits are tested, so entries beyond the
        // last group id are passed over.
        for (std::size_t i = 0; i < entries.size() && i < ids.size(); ++i)
            if (Same_Text(group->Id(), ids[i])) group->Dict_Master_Id = entries[i].Dict_Id;
    }
    Draw_Order_Group_Footers(table, none_group);
    // Comes last, as it decides which of the prepared groups are visible for this number of
    // entries.
    Bind_Order_Groups(table, ids, none_group, static_cast<int>(entries.size()), std::move(key_of),
                      std::move(caption_of));
}

}  // namespace qzv
