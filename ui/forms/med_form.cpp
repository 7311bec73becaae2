// The middle form layer: creation, the dictionary and master table, and activation.
#include "ui/forms/med_form.h"

#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/db_combo_box.h"
#include "ui/forms/form_definitions.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"

namespace qzv {

namespace {

// Every component the form owns, depth first in component order.
template <class Visit>
void visit_owned(const plat::Component* owner, const Visit& visit) {
    // The list is copied before the walk, so a visit that adds or removes components does not
    // upset the iteration. The copy holds bare pointers, so a visit must not free a component that
    // is still to come.
    for (plat::Component* c : std::vector<plat::Component*>(owner->Components())) {
        visit(c);
        visit_owned(c, visit);
    }
}

}  // namespace

O_MedForm::O_MedForm(plat::Component* owner) : o_preForm(owner) {}

O_MedForm::~O_MedForm() = default;

// The fields are reset before the search, so a form without a property component keeps these
// defaults. The search covers direct components only, and types derived from O_IFFrmProp match
// too.
void O_MedForm::Create() {
    o_preForm::Create();
    Create_Footer_Panel();
    F_Save_changes = ctNone;
    f_force_load_perm = f_distr_is_loaded = f_no_ctrl_attr = false;
    f_no_form_security = f_no_bareed = false;
    f_internal_process = Logic_False;
    F_Ctrls_Attr_Table.reset();
    F_Extra_Master_Tables_Info = std::make_unique<O_Tables_Info>();
    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_IFFrmProp*>(c);
        if (prop == nullptr) continue;
        set_Dict_ID(prop->Dict_ID());
        set_Master_Table_Info(prop->Master_Table_Info());
        // Must follow the setter, which stores the table's own name; written last, the name given
        // by the property component is the one Find_Master_Table_Info looks up.
        F_Master_Table_Info_name = prop->Master_Table_Info_name();
        F_Use_Distr = prop->Use_Distr();
        break;
    }
}

// ---- Dictionary and master table --------------------------------------------------------------

std::string O_MedForm::Dict_ID() const { return FDict_ID; }

void O_MedForm::set_Dict_ID(std::string_view id) { FDict_ID = std::string(id); }

O_Table_Info* O_MedForm::Master_Table_Info() const { return F_Master_Table_Info; }

// A null table clears the pointer but keeps the stored name, so a lookup by name still works
// afterwards.
void O_MedForm::set_Master_Table_Info(O_Table_Info* table) {
    F_Master_Table_Info = table;
    if (table != nullptr) F_Master_Table_Info_name = table->Name();
}

O_Table_Info* O_MedForm::Find_Master_Table_Info() {
    if (Is_Empty_Text(F_Master_Table_Info_name)) return nullptr;
    return Get_Table_Info(session_id(), F_Master_Table_Info_name);
}

// ---- Popup menu and sub-forms -----------------------------------------------------------------

void O_MedForm::Build_Popup_Menu() {
    if (!f_no_ctrl_attr) Add_Attributes_Popup_Items();
}

void O_MedForm::Adjust_Sub_Form_Controls(O_Controls* controls) {
    o_preForm::Adjust_Sub_Form_Controls(controls);
    if (System_Form() == Logic_True) return;
    Reload_User_Ctrl_Attributes();
}

// ---- Activation -------------------------------------------------------------------------------

int O_MedForm::Activate_Form() {
    set_Position(plat::Form_Position::screen_center);
    Reload_User_Ctrl_Attributes();
    if (!Is_Empty_Text(Dict_ID()))
        if (const O_Dict* dict = get_dict(Dict_ID())) {
            // Each language is tested by itself: a title with Arabic text but no Latin text takes
            // only the Latin name from the dictionary.
            if (Is_Empty_Text(Title().AText())) Title().set_AText(dict->Obj_Name().AText());
            if (Is_Empty_Text(Title().LText())) Title().set_LText(dict->Obj_Name().LText());
        }
    // The root activation comes before the definitions are loaded. The second source is tried only
    // when the first answers something other than 0.
    o_preForm::Activate_Form();
    // The definition file may have changed the controls: the user's attributes go on again.
    if (Load_Form_Def_File(*this) == 0 || Load_Form_Def_Other(*this) == 0) Apply_Ctrl_Attrs();
    Reload_Combo_Data();
    Build_Popup_Menu();
    return 0;
}

void O_MedForm::Reload_Combo_Data() {
    std::vector<O_DB_Combo_Column*> columns;
    std::vector<O_DB_ComboBox*> boxes;
    // One walk gathers both kinds before anything loads, because a box may be met before the
    // column that uses it as its editor.
    visit_owned(this, [&](plat::Component* c) {
        if (auto* column = dynamic_cast<O_DB_Combo_Column*>(c)) columns.push_back(column);
        if (auto* box = dynamic_cast<O_DB_ComboBox*>(c)) boxes.push_back(box);
    });
    for (O_DB_ComboBox* box : boxes) {
        bool editor = false;
        // A box that serves as a column's editor is skipped here, since its column is reloaded
        // below. With boxes A, B and C and one column edited by B, A and C load first, then the
        // column.
        for (const O_DB_Combo_Column* column : columns) editor |= column->DB_Editor() == box;
        if (!editor) box->Load_Combo_Data();
    }
    for (O_DB_Combo_Column* column : columns) column->Load_Combo_Data();
}

}  // namespace qzv
