// The add-to-menu and add-to-dictionary components, and the form's calls of them from its save
// and delete cycles.
#include "ui/forms/add_menu_dict.h"

#include <memory>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/session_dictionaries.h"
#include "shell/desktop/module_menus.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

// The form's control of the name with its screen text moved to its buffer; none without one.
O_Control* Screen_Control(O_Form* form, std::string_view name) {
    O_Control* control = form != nullptr ? form->Get_Control(name) : nullptr;
    // Callers go on to read the buffers, so text still standing only on the screen has to be moved
    // there first.
    if (control != nullptr) control->DoScreen2Buffer();
    return control;
}

// The event's text when it is assigned (emptied before the call), else the property.
std::string Event_Or_Property(const T_Text_Event& event, const std::string& property) {
    // An assigned event replaces the property altogether: a handler that writes nothing gives an
    // empty text, not the property's value.
    if (!event) return property;
    std::string text;
    event(&text);
    return text;
}

}  // namespace

// Adding and deleting both build their ids here, so that a delete aims at the row the add wrote.
// An empty answer means there is no id, and callers then stop.
std::string Added_Sub_Id(std::string_view father_id, std::string_view value) {
    // Sub_Id trims only the joined text: a value with leading blanks would keep them after the
    // "-". A blank value would give the father's own id, whose row must not be touched.
    const std::string trimmed = Trim_Text(value);
    if (trimmed.empty()) return {};
    return Sub_Id(father_id, trimmed, "0");
}

// ---- O_Add_Menu -------------------------------------------------------------------------------

O_Form* O_Add_Menu::owner_form() const { return dynamic_cast<O_Form*>(Owner()); }

O_Control* O_Add_Menu::screen_control(std::string_view name) const {
    return Screen_Control(owner_form(), name);
}

void O_Add_Menu::Add_Form_Data2Menu() {
    O_Form* form = owner_form();
    o_main_menu* menu = Active_Main_Menu();
    // With no owning form or no active menu nothing happens at all, not even the saving of the
    // row.
    if (form == nullptr || menu == nullptr) return;
    const O_Control* id_control = screen_control(Ctrl_Menu_Id);
    const std::string id = id_control ? Added_Sub_Id(Father_Menu_Id, id_control->AsText()) : "";
    // Tested before Create_Menu_Item, so a blank id leaves no half-made item behind.
    if (id.empty()) return;
    O_Menu_Item* item = menu->Create_Menu_Item();
    // With no father id given, the item keeps the one it was created with.
    if (!Father_Menu_Id.empty()) item->FFather_Id = Father_Menu_Id;
    item->set_Id(id);
    if (const O_Control* caption = screen_control(Ctrl_Menu_Caption)) {
        item->set_ACaption(caption->AText());
        item->set_LCaption(caption->LText());
    }
    item->f_form_id = Event_Or_Property(Menu_Form_Id_Event, Menu_Form_ID);
    item->F_Exe_Name = Event_Or_Property(Menu_Exe_Name_Event, Menu_Exe_Name);
    item->F_Form_Param = Event_Or_Property(Menu_Form_Param_Event, Menu_Form_Param);
    item->set_Access_Type(
        Text_To_Access_Type(Event_Or_Property(Menu_Access_Type_Event, Menu_Access_Type)));
    item->FDict_Id = Event_Or_Property(Menu_Dict_Id_Event, Menu_Dict_Id);
    item->set_Enabled(Menu_Active);
    // An item whose father is not in the active menu is not inserted and takes over no flags or
    // permissions, yet its row is still saved below.
    if (O_Menu_Item* father = menu->Get_Menu_Item(item->FFather_Id)) {
        // An item that opens a form takes the father's id as the found father holds it; one
        // without a form keeps the id it was looked up by.
        if (!item->Form_id().empty()) item->FFather_Id = father->Id();
        Take_Father_Menu_Flags(*item, *father);
        father->Insert_Menu(item);
        item->Perm().Assign(father->Perm());
        item->Set_Dict_Prop();
    }
    // Saved last, so the row is written from the item with its final father id and the flags taken
    // from the father.
    Save_Menu_Item_Row(form->session_id(), form->Owner_Module_Id(), *item);
}

void O_Add_Menu::Delete_Form_Data_From_Menu() {
    O_Form* form = owner_form();
    const O_Control* id_control = screen_control(Ctrl_Menu_Id);
    // A control found here also proves that there is a form, as the lookup gives null without one;
    // form needs no test of its own below.
    if (id_control == nullptr) return;
    const std::string id = Added_Sub_Id(Father_Menu_Id, id_control->AsText());
    // This deletes the stored row and does not touch the active menu.
    if (!id.empty()) Delete_Menu_Row(form->session_id(), id);
}

// ---- O_Add_Dict -------------------------------------------------------------------------------

O_Form* O_Add_Dict::owner_form() const { return dynamic_cast<O_Form*>(Owner()); }

O_Control* O_Add_Dict::screen_control(std::string_view name) const {
    return Screen_Control(owner_form(), name);
}

void O_Add_Dict::Add_Form_Data2Dict() {
    O_Form* form = owner_form();
    const O_Control* id_control = screen_control(Ctrl_Dict_Id);
    // No control covers the case of no form as well, so form can be used from here on.
    if (id_control == nullptr) return;
    const std::string value = id_control->AsText();
    const std::string sid = form->session_id();
    const std::string comp_id = form->Comp_Id();
    const O_Dict* main = Get_Loaded_Comp_Dict(sid, comp_id, Main_Dict_Id);
    // The main dictionary must already be loaded for this company: it supplies the father id and
    // the pattern for a new entry.
    if (main == nullptr) return;
    const std::string id = Added_Sub_Id(main->FId, value);
    if (id.empty()) return;
    std::unique_ptr<O_Dict> made;
    O_Dict* dict = Get_Loaded_Comp_Dict(sid, comp_id, id);
    if (dict == nullptr) {
        made = New_Dict();
        // A new entry starts as a full copy of the main one, so settings that no control on the
        // form supplies are inherited. An entry already loaded is changed in place and keeps its
        // own.
        made->Assign(*main);
        dict = made.get();
    }
    // These have to follow the copying, which would otherwise put the main dictionary's own values
    // back over them.
    dict->F_Comp_Id = comp_id;
    dict->F_Master_Dict_Id = main->FId;
    dict->set_Id(id);
    dict->Init_Value().set_AsText(value);
    dict->f_session_id = sid;
    Update_Dict(*dict);
    const std::string module_id = form->Module_Id();
    Save_Dict2Disk(module_id, *dict);
    // The registration answers with an entry, and ownership is given up only when that is the very
    // one made here. With any other answer made still owns the copy and frees it on return. For an
    // entry that was already loaded made is empty and nothing is registered.
    if (made && Register_Session_Dict(sid, module_id, made.get()) == made.get())
        made.release();  // the session's company list holds it now
}

// Each control is optional: a setting whose control is not on the form keeps the value the entry
// already has, for a new entry the one copied from the main dictionary.
void O_Add_Dict::Update_Dict(O_Dict& dict) {
    if (const O_Control* c = screen_control(Ctrl_Dict_Name)) {
        // One control supplies both the name and the caption, in both languages.
        dict.Obj_Name().Assign(c->AText(), c->LText());
        dict.Caption().Assign(c->AText(), c->LText());
    }
    if (const O_Control* c = screen_control(Ctrl_Pad_Zero))
        dict.Format().set_Pad_Zero(c->AsLogic());
    if (const O_Control* c = screen_control(Ctrl_Auto_Num)) dict.set_Auto_Number(c->AsLogic());
    if (const O_Control* c = screen_control(Ctrl_Auto_Type))
        dict.set_Auto_Type(Text_To_Auto_Number_Type(c->AsText()));
    if (const O_Control* c = screen_control(Ctrl_Start_Num)) dict.F_Start_Number = c->AsText();
    if (const O_Control* c = screen_control(Ctrl_Auto_Prefix))
        dict.Format().set_Prefix(c->AsText());
    if (const O_Control* c = screen_control(Ctrl_Auto_Postfix))
        dict.Format().set_Postfix(c->AsText());
    if (const O_Control* c = screen_control(Ctrl_Num_Width)) {
        dict.Format().set_Length(c->AsInt());
        // Read back from the format and not from the control, so the width agrees with the length
        // the format really holds.
        dict.F_Max_Width = dict.Format().Length();
    }
}

void O_Add_Dict::Delete_Form_Data_From_Dict() {
    O_Form* form = owner_form();
    const O_Control* id_control = form != nullptr ? form->Get_Control(Ctrl_Dict_Id) : nullptr;
    if (id_control == nullptr) return;
    // The buffer as it stands: the record was deleted and the form may already show another.
    const std::string id = Added_Sub_Id(Main_Dict_Id, id_control->AsText());
    if (id.empty()) return;
    const std::string sid = form->session_id();
    // The three fields together limit the delete to this entry within one module and one company;
    // the same id elsewhere keeps its row.
    O_Flds keys;
    keys.Add_Text_Fld("MODULE_ID", form->Module_Id());
    keys.Add_Text_Fld("COMP_ID", form->Comp_Id());
    // The row holds the entry's id as the entry keeps it (its "-" made "_").
    keys.Add_Text_Fld("DICT_ID", To_Name_Text(id));
    Delete_Rec(sid, "S_Dict_Tbl", &keys, "");
}

// ---- The form's components --------------------------------------------------------------------

void O_Form::Find_Add_Components() {
    // When the form carries several components of one kind, the last one found is used.
    for (plat::Component* c : Components()) {
        if (auto* add_dict = dynamic_cast<O_Add_Dict*>(c)) F_Add_Dict = add_dict;
        if (auto* add_menu = dynamic_cast<O_Add_Menu*>(c)) F_Add_Menu = add_menu;
    }
}

// The menu is served before the dictionary, and a component the form does not have is skipped. The
// answer is 0 whether or not anything was written, so callers cannot tell from it.
int O_Form::Add_Form_Data2Menu_Dict() {
    if (F_Add_Menu != nullptr) F_Add_Menu->Add_Form_Data2Menu();
    if (F_Add_Dict != nullptr) F_Add_Dict->Add_Form_Data2Dict();
    return 0;
}

int O_Form::Delete_Form_Data_From_Menu_Dict() {
    if (F_Add_Menu != nullptr) F_Add_Menu->Delete_Form_Data_From_Menu();
    if (F_Add_Dict != nullptr) F_Add_Dict->Delete_Form_Data_From_Dict();
    return 0;
}

}  // namespace qzv
