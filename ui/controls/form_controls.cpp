// A root form's field-bound controls: the list kept by component notification, lookups by id,
// dictionary and field name, the record image of the controls and back, switching groups of
// controls by id, the named extra values, and embedding sub-forms whose controls count as the
// host's own, and the activation of the form's grids.
#include <algorithm>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/root_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Drops every entry that is the component; compares addresses only, so that a control being
// destroyed can still leave the list.
void Drop_From(O_Controls& controls, const plat::Component* c) {
    // Walks from the end, because deleting an entry moves the later ones down; going forward would
    // skip the entry after each deletion.
    for (int i = controls.count() - 1; i >= 0; --i)
        if (static_cast<const plat::Component*>(controls.Get_Index(i)) == c)
            controls.delete_item(i);
}

}  // namespace

void U_Abs_form::Note_Form_Control(plat::Component* c, plat::Operation op) {
    if (op == plat::Operation::insert) {
        // Components that are not O_Control are ignored, and the index test keeps a control from
        // being listed twice. An insert reaches this form's list only; hosts receive controls
        // through Add_Sub_Form.
        if (auto* control = dynamic_cast<O_Control*>(c))
            if (F_Form_Controls->indexof(control) < 0) F_Form_Controls->add(control);
        return;
    }
    // Every operation other than insert is taken as a removal. The whole chain of hosts has to be
    // climbed, since a pointer left in any of their lists would dangle once the component is gone.
    Drop_From(*F_Form_Controls, c);
    // A control of an embedded form leaves the hosts' lists too.
    for (U_Abs_form* host = F_Sub_Form_Parent; host != nullptr; host = host->F_Sub_Form_Parent)
        Drop_From(*host->F_Form_Controls, c);
}

// ---- Lookups --------------------------------------------------------------------------------

O_Control* U_Abs_form::Get_Control(std::string_view id) const {
    // An empty id finds nothing, so it can never pick out a control that has no name.
    if (id.empty()) return nullptr;
    return F_Form_Controls->Get_Control(id);
}

O_Control* U_Abs_form::Get_Control_By_Dict(std::string_view comp_id, std::string_view dict_id,
                                           T_Logic Main_Cont) const {
    for (int i = 0; i < F_Form_Controls->count(); ++i) {
        O_Control* c = F_Form_Controls->Get_Index(i);
        if (!Same_Text(c->Dict_ID(), dict_id) || !Same_Text(c->Master_Comp_Id(), comp_id)) continue;
        // Any value but Logic_False limits the search to saved controls. With two controls on the
        // same dictionary entry, the first one not saved, the second is returned; with Logic_False
        // the first one is.
        if (Main_Cont != Logic_False && !c->Saved2Disk()) continue;
        return c;
    }
    return nullptr;
}

O_Control* U_Abs_form::Get_Control_By_Fld_Name(std::string_view name) const {
    for (int i = 0; i < F_Form_Controls->count(); ++i) {
        O_Control* c = F_Form_Controls->Get_Index(i);
        // External controls are passed over even when their field name matches. For the others
        // either language's name will do, and the first match in list order wins.
        if (c->External_Ctrl()) continue;
        if (Same_Text(c->Fld_Name_Arab(), name) || Same_Text(c->Fld_Name_Latin(), name)) return c;
    }
    return nullptr;
}

// Asks each grid in list order and returns the first column found, so an id used in two grids
// answers with the earlier grid's column.
O_Column* U_Abs_form::Get_Column(std::string_view id) const {
    for (int i = 0; i < F_Form_Controls->count(); ++i)
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(F_Form_Controls->Get_Index(i)))
            if (O_Column* col = grid->get_column_by_id(id)) return col;
    return nullptr;
}

O_CustomControl* U_Abs_form::Get_CustomControl(std::string_view id) const {
    // A control hides a grid column of the same id, because columns are searched only when no
    // control answers.
    if (O_Control* c = Get_Control(id)) return c;
    return Get_Column(id);
}

int U_Abs_form::fill_custom_controls(O_CustomControl_List& list) const {
    for (int i = 0; i < F_Form_Controls->count(); ++i) {
        O_Control* c = F_Form_Controls->Get_Index(i);
        // Each grid is followed directly by its own columns. The list is added to, not emptied
        // first, so a caller that reuses one keeps its earlier entries.
        list.add(c);
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(c))
            for (O_Column* col : grid->Cols()) list.add(col);
    }
    return 0;
}

// ---- Values and record images ---------------------------------------------------------------

int U_Abs_form::copy_flds2Controls_data(const O_Flds& flds) {
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        O_Control* c = Get_Control(fld->Fld_Name());
        if (c == nullptr) continue;
        // The field's type chooses the setter here, whereas copy_Controls_data2Flds goes by the
        // control's type. Fields without a control of that name are skipped.
        if (fld->Data_Type() == IS_NUMBER)
            c->set_AsNum(fld->AsNum());
        else
            c->set_AsText(fld->AsText());
    }
    return 0;
}

int U_Abs_form::copy_Controls_data2Flds(O_Flds& flds) {
    for (int i = 0; i < F_Form_Controls->count(); ++i) {
        // Listed controls that are not O_Basic_Control are left out of the image.
        auto* c = dynamic_cast<O_Basic_Control*>(F_Form_Controls->Get_Index(i));
        if (c == nullptr) continue;
        // A field already there is reused, so copying twice into the same set updates the values
        // instead of adding fields again. A new field takes the control's data type.
        O_Fld* fld = flds.Fld_By_Name(c->Name());
        if (fld == nullptr) fld = flds.Add_empty_Fld(c->Name(), c->Data_Type());
        if (c->Data_Type() == IS_NUMBER)
            fld->set_AsNum(c->AsNum());
        else
            fld->set_AsText(c->AsText());
    }
    return 0;
}

void U_Abs_form::Copy_Form2Flds(O_Flds& arab_flds, O_Flds& latin_flds) {
    for (int i = 0; i < F_Form_Controls->count(); ++i) {
        O_Control* c = F_Form_Controls->Get_Index(i);
        const std::string fld_name = c->Fld_Name();
        if (!c->Saved2Disk() || fld_name.empty()) continue;
        const std::string master = c->Master_FldName();
        const std::string master_latin = c->Master_FldName_Latin();
        // Many controls can share the S_PARAM column, each keeping its text there under its master
        // name: master "COLOR" with the text "RED" is put as parameter COLOR inside S_PARAM.
        // Without a master name the control is stored like an ordinary field below.
        if (Same_Text(fld_name, "S_PARAM") && (!master.empty() || !master_latin.empty())) {
            const std::string text = c->AsText();
            if (!master.empty()) arab_flds.put_text_param("S_PARAM", master, text);
            // A control that is not single-valued writes the same text a second time under its
            // Latin master name, into the same set of fields.
            if (c->Single_Value() == Logic_False && !master_latin.empty())
                arab_flds.put_text_param("S_PARAM", master_latin, text);
            continue;
        }
        // Brings what is on the screen into the buffers first; the values taken below would
        // otherwise miss the latest typing.
        c->DoScreen2Buffer();
        const std::string arab_name = c->Fld_Name_Arab();
        const std::string latin_name = c->Fld_Name_Latin();
        // Two different names mean two columns, each filled from its own language's buffer: NAME_A
        // from the first language, NAME_L from the second. With one shared name there is a single
        // column, filled from the buffer of the control's current language, and the Latin set gets
        // nothing.
        if (!Same_Text(arab_name, latin_name)) {
            arab_flds.Add_Fld(arab_name, c->Get_Buffer(Get_Lang1()));
            latin_flds.Add_Fld(latin_name, c->Get_Buffer(Get_Lang2()));
        } else {
            arab_flds.Add_Fld(arab_name, c->Get_Buffer(c->Language()));
        }
    }
}

void U_Abs_form::Form2Flds(O_Flds& flds) {
    flds.clear_data();
    O_Flds latin_flds;
    Copy_Form2Flds(flds, latin_flds);
    // The two sets are kept apart while they are filled and joined only here, so the caller gets
    // one set for both languages.
    flds.Add_Flds(latin_flds);
}

void U_Abs_form::set_action_ctrl_list(const std::vector<std::string>& ids,
                                      t_control_action_type action, T_Logic value) {
    // Only Logic_True switches on; any other value switches the chosen property off. Ids without a
    // control are skipped, so one list can serve forms that lack some of them.
    const bool on = value == Logic_True;
    for (const std::string& id : ids) {
        O_Control* c = Get_Control(id);
        if (c == nullptr) continue;
        switch (action) {
            case catSaved:
                c->set_Saved2Disk(on);
                break;
            case catSaveEmpty:
                c->set_Save_Empty(on);
                break;
            case catEnabled:
                on ? c->Enable_Ctrl() : c->Disable_Ctrl();
                break;
            case catVisible:
                // Making a control visible runs its Init_Mode, so its mode is set up again, not
                // just its visibility.
                on ? c->Init_Mode() : c->Hide_Ctrl();
                break;
        }
    }
}

// ---- Extra values ---------------------------------------------------------------------------

void U_Abs_form::set_extra_value(std::string_view name, std::string_view text) {
    F_extra_values.add_param_text(name, text);
}

// The whole name is compared: a lookup of QTY must not answer the line of QTY_2.
std::string U_Abs_form::get_extra_value(std::string_view name) const {
    return F_extra_values.get_param_exact_text(name);
}

void U_Abs_form::set_extra_asnum(std::string_view name, long double number) {
    // Numbers share the store with texts, so setting a number under a name replaces or meets the
    // text kept there, and get_extra_value can read it as text.
    set_extra_value(name, Num_To_Str(number));
}

long double U_Abs_form::get_extra_asnum(std::string_view name) const {
    return Text_To_Num(get_extra_value(name));
}

// ---- Sub-forms ------------------------------------------------------------------------------

void o_preForm::Add_Control(O_Control* control) {
    if (control != nullptr && F_Form_Controls->indexof(control) < 0) F_Form_Controls->add(control);
}

void o_preForm::Add_Sub_Form(o_preForm* form) {
    if (form == nullptr) return;
    // A form already embedded is left alone, so its parent link and module ids are not set again.
    if (std::find(F_Sub_Forms_List.begin(), F_Sub_Forms_List.end(), form) != F_Sub_Forms_List.end())
        return;
    F_Sub_Forms_List.push_back(form);
    // This link is what lets Note_Form_Control remove a destroyed sub-form control from this
    // form's list as well.
    form->set_Sub_Form_Parent(this);
    // Takes the controls listed at this moment, including those the form has gathered from its own
    // sub-forms: 3 of its own and 2 from an inner form bring 5 into this list.
    for (int i = 0; i < form->Form_Controls().count(); ++i)
        Add_Control(form->Form_Controls().Get_Index(i));
    if (form->System_Form() == Logic_False) form->Adjust_Sub_Form_Controls(&form->Form_Controls());
    // The host's module ids replace whatever the sub-form had before.
    form->set_Owner_Module_Id(Owner_Module_Id());
    form->set_Module_Id(Module_Id());
}

void o_preForm::Remove_Sub_Form(o_preForm* form) {
    const auto it = std::find(F_Sub_Forms_List.begin(), F_Sub_Forms_List.end(), form);
    if (it == F_Sub_Forms_List.end()) return;
    F_Sub_Forms_List.erase(it);
    // From here on the sub-form no longer reports destroyed controls to this form, so its controls
    // must leave the list below or their pointers could outlive them. The sub-form itself is not
    // freed and keeps its own list.
    form->set_Sub_Form_Parent(nullptr);
    for (int i = 0; i < form->Form_Controls().count(); ++i)
        F_Form_Controls->Remove(form->Form_Controls().Get_Index(i));
}

// Returns a copy of the pointers, so the caller may walk it while the form's list changes; the
// controls themselves still belong elsewhere.
std::vector<plat::Control*> o_preForm::Listed_Form_Controls() const {
    std::vector<plat::Control*> controls;
    for (int i = 0; i < F_Form_Controls->count(); ++i)
        controls.push_back(F_Form_Controls->Get_Index(i));
    return controls;
}

// Builds a new set on each call and hands it to the caller; later edits on the form do not reach
// it.
std::unique_ptr<O_Flds> o_preForm::Controls_As_Flds() {
    auto flds = std::make_unique<O_Flds>();
    copy_Controls_data2Flds(*flds);
    return flds;
}

// ---- Control texts --------------------------------------------------------------------------

std::string o_preForm::Get_Control_atext(std::string_view id) const {
    if (O_Control* c = Get_Control(id)) return c->AText();
    // With no control of that id the form's parameter of the same name answers. Both language
    // variants read the same parameter, so the language makes no difference there.
    return F_form_param_list.get_param_text(id);
}

std::string o_preForm::Get_Control_ltext(std::string_view id) const {
    if (O_Control* c = Get_Control(id)) return c->LText();
    return F_form_param_list.get_param_text(id);
}

std::string o_preForm::Get_Control_astext(std::string_view id) const {
    // Any language other than the first takes the Latin text.
    return Language() == Get_Lang1() ? Get_Control_atext(id) : Get_Control_ltext(id);
}

// ---- Grids ----------------------------------------------------------------------------------

void o_preForm::Activate_Grids() {
    // A grid's activation may add controls to the list: walk a copy.
    std::vector<O_Custom_Grid*> grids;
    for (int i = 0; i < F_Form_Controls->count(); ++i)
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(F_Form_Controls->Get_Index(i)))
            grids.push_back(grid);
    // Works on the grids found above; a grid that joins the list during this loop is not activated
    // by it.
    for (O_Custom_Grid* grid : grids) grid->Activate_Grid();
}

}  // namespace qzv
