// The additional-data form: building its controls and handing them to the data-entry form.
#include "ui/forms/additional_data.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/control_search.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/combo_loading.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Serves as the control's name and id and also as its field name in both languages.
constexpr std::string_view Alternate_Id = "S_ALTERNATE_ID";
constexpr std::string_view Fixed_Top = "PARAM_FIXED_TOP";
constexpr std::string_view Fixed_Left = "PARAM_FIXED_LEFT";

// The data-entry form keeps its additional-data form through this link, which owns it.
class Additional_Data_Link : public DE_Additional_Data {
public:
    // The form is made without an owner component, so F_Form alone decides how long it lives.
    // Session and form parent are set here, before any forwarded call, because the dictionary
    // lookups need the session and Parent_DEForm reads the form parent.
    explicit Additional_Data_Link(O_DEForm& parent)
        : F_Form(plat::Make<TAdditional_Data>(nullptr)) {
        F_Form->set_session_id(parent.session_id());
        F_Form->set_Form_Parent(&parent);
    }
    void set_Language(T_Language language) override { F_Form->Set_Lang(language); }
    std::string Dict_ID() const override { return F_Form->Dict_ID(); }
    void set_Dict_ID(std::string_view id) override { F_Form->set_Dict_ID(id); }
    void add_additional_ctrls() override { F_Form->add_additional_ctrls(); }
    o_preForm* Controls_Form() override { return F_Form.get(); }
    plat::Tab_Sheet* Additional_tab() const override { return F_Form->Additional_tab(); }
    void set_Additional_tab(plat::Tab_Sheet* tab) override { F_Form->set_Additional_tab(tab); }
    void adjust_tab_controls() override { F_Form->adjust_tab_controls(); }
    void adjust_to_form() override { F_Form->adjust_to_form(); }

private:
    plat::Owned<TAdditional_Data> F_Form;
};

// A new data control of the form, named and identified by the id, bound to the field of that
// name in both languages.
int Param_Or(const O_CustomControl& control, std::string_view name, int otherwise) {
    // Presence of the parameter decides, not its value, so a fixed place of 0 counts as given.
    return control.is_param_exist(name) ? control.get_param_int(name) : otherwise;
}

}  // namespace

std::unique_ptr<DE_Additional_Data> Make_Additional_Data(O_DEForm& form) {
    return std::make_unique<Additional_Data_Link>(form);
}

TAdditional_Data::TAdditional_Data(plat::Component* owner) : O_Form(owner) {}

TAdditional_Data::~TAdditional_Data() {
    // Takes the form off its parent's list of sub-forms, so that the parent keeps no pointer to a
    // destroyed form.
    if (o_preForm* parent = Sub_Form_Parent()) parent->Remove_Sub_Form(this);
}

void TAdditional_Data::Create() {
    O_Form::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

void TAdditional_Data::Design() {
    set_Name("TAdditional_Data");
    // The property component is owned by the form and goes with it. Free_Built_Ctrls frees
    // components that are O_CustomControl and leaves other kinds in place.
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("ADDITIONAL_DATA");
    prop->Caption().Assign("البيانات الإضافية", "Additional Data");
}

void TAdditional_Data::set_Dict_ID(std::string_view id) {
    if (id != Dict_ID()) O_Form::set_Dict_ID(id);
}

int TAdditional_Data::Extra_ControlCount() const { return Form_Controls().count(); }

// Null both without a form parent and when that parent is another kind of form, so callers test
// the result before using it.
O_DEForm* TAdditional_Data::Parent_DEForm() const { return dynamic_cast<O_DEForm*>(Form_Parent()); }

O_CustomControl* TAdditional_Data::Name_Ctrl_Of(const O_CustomControl* code) const {
    // The search goes from code edit to name edit; passing a name edit finds nothing.
    // adjust_to_form walks the same pairs in the other direction.
    for (const auto& [control, name] : F_Name_Ctrls)
        if (control == code) return name;
    return nullptr;
}

void TAdditional_Data::Free_Built_Ctrls() {
    // The parent lets go of the controls first, while they still exist.
    if (O_DEForm* parent = Parent_DEForm()) parent->Remove_Extra_Controls_from_tab_page();
    F_Name_Ctrls.clear();
    std::vector<plat::Component*> built;
    // The controls are collected before any is freed, since freeing a component changes the list
    // this loop walks.
    for (plat::Component* c : Components())
        if (dynamic_cast<O_CustomControl*>(c) != nullptr) built.push_back(c);
    for (plat::Component* c : built) c->Free();
}

// A full rebuild, which may be run again: the running position and the order go back to their
// start and the earlier controls are freed before new ones are made. Controls are laid out in the
// order they are built: alternate code, added objects, then additional fields.
void TAdditional_Data::add_additional_ctrls() {
    F_Top = Start_Top;
    F_Left = Start_Left;
    F_Ctrl_Order = 0;
    Free_Built_Ctrls();
    if (Dict_Has_Extra_Data(Dict_ID()) == Logic_True) Add_Extra_Obj_Ctrls();
    // Runs whatever the registry said about the dictionary, because this step asks it about the
    // form's own name instead.
    Add_Dict_Field_Ctrls();
    O_DEForm* parent = Parent_DEForm();
    if (Extra_ControlCount() == 0) {
        if (parent != nullptr) parent->Hide_Button("SYS_BTN_EXTRA_DATA");
        return;
    }
    Start_Form(this);
    if (parent != nullptr) parent->adjust_additional_form();
    Fit_Form_Width();
    Adjust_Slave_Ctrls();
}

void TAdditional_Data::Add_Extra_Obj_Ctrls() {
    // The alternate-code edit takes order 1 when it is made, so the first added object then
    // becomes 2, otherwise 1.
    F_Ctrl_Order = Add_Alternate_Id_Ctrl() ? 1 : 0;
    const std::string where = "COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id())) +
                              " And DICT_ID = " + Sql_Text_Literal(Dict_ID()) +
                              " And OBJ_ADD = " + Sql_Text_Literal("1");
    O_Data_Table rows;
    // A failed read leaves the form without added objects, but an alternate-code edit made above
    // stays.
    if (Select_All_To_Data_Table(session_id(), "S_EXTRA_DATA_CONFIG_TBL", "", rows, where) != 0)
        return;
    for (int row = 0; row < rows.Rows_Count(); ++row) Add_Extra_Obj_Ctrl(*rows.Row_As_Flds(row));
}

bool TAdditional_Data::Add_Alternate_Id_Ctrl() {
    O_Dict* dict = Get_Dict_By_Id(session_id(), Dict_ID());
    if (dict == nullptr || dict->F_Has_Alternate == Logic_False) return false;
    auto* edit = New_Data_Ctrl<O_EDIT>(*this, Alternate_Id);
    edit->set_Dict_ID(Dict_ID());
    edit->set_Fld_Name_Arab(Alternate_Id);
    edit->set_Fld_Name_Latin(Alternate_Id);
    edit->set_Saved2Disk(true);
    edit->Caption().Assign("الرقم البديل", "Alternate ID");
    edit->set_Caption_Width(Caption_Width);
    // Width and height must be set before place(), which moves a control but keeps its size. The
    // width covers caption and edit together: 100 + 180 = 280.
    edit->SetBounds(F_Left, F_Top, Caption_Width + Edit_Width, Ctrl_Height);
    edit->Load_From_Dict();
    // The button is shown when there is a search to open, that is, when Search_ID gives a
    // non-empty id.
    edit->set_Button_Visible(!Search_ID(*edit).empty());
    // Comes before place(), so that the name edit already exists and is moved together with its
    // code edit.
    Prepare_Code_Ctrl(*edit);
    place(*edit, ClientHeight());
    return true;
}

O_CustomControl* TAdditional_Data::Add_Extra_Obj_Ctrl(const O_Flds& row) {
    O_Dict* dict = Get_Dict_By_Id(session_id(), Trim_Text(row.AsText("RELATED_DICT")));
    if (dict == nullptr) return nullptr;
    // The related dictionary's field name, upper-cased, becomes the control's name, its id and its
    // field in both languages.
    const std::string id = Upper_Text(dict->ADD_Fld_name());
    O_CustomControl* control = nullptr;
    O_EDIT* code = nullptr;
    int height = Ctrl_Height;
    // A SHOW_TYPE of TEXT gives a combo box whatever the dictionary's data type is; other values
    // let the data type choose the control. With a combo box `code` stays null, so the code-edit
    // preparation further down is skipped.
    if (Same_Text(Trim_Text(row.AsText("SHOW_TYPE")), "TEXT")) {
        control = New_Data_Ctrl<O_ComboBox>(*this, id);
    } else {
        control = New_Typed_Ctrl(dict->Data_Type(), id, true, code, height);
    }
    control->set_Fld_Name_Arab(id);
    control->set_Fld_Name_Latin(id);
    control->set_Dict_ID(dict->Id());
    control->set_SizeInChar(20);
    control->set_Saved2Disk(true);
    control->set_Caption_Width(Caption_Width);
    control->SetBounds(F_Left, F_Top, Caption_Width + Edit_Width, height);
    control->Load_From_Dict();
    // A segment is shown, not edited: the mode stays through the form's clearing.
    if (row.Name_AsLogic("OBJ_SEGMENT") == Logic_True) {
        control->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        control->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    if (auto* list = dynamic_cast<O_ComboBox*>(control);
        list != nullptr && !dict->AFld_Name().empty()) {
        // The list is limited to the session's company and to the values that dict->Key_Flds gives
        // for the leading key fields.
        std::string filter = "COMP_ID = " + Sql_Text_Literal(Get_Session_Comp_Id(session_id()));
        const std::unique_ptr<O_Flds> keys = dict->Key_Flds("");
        // The last key field gets no condition, so the list is not narrowed to a single value of
        // it. Three key fields add conditions on the first two; with one key field, or none, the
        // company condition stands alone.
        for (int i = 0; keys && i + 1 < keys->count(); ++i)
            filter +=
                " And  " + keys->Get(i)->Fld_Name() + " = " + Sql_Text_Literal(keys->Fld_AsText(i));
        Load_Combo_From_Table(*list, dict->Table_Info(), dict->AFld_Name(), dict->F_Name_AFld_Name,
                              dict->F_Name_LFld_Name, filter);
    }
    if (code != nullptr) {
        code->set_Button_Visible(!Search_ID(*code).empty());
        Prepare_Code_Ctrl(*code);
    }
    // Counts controls that were really made; a row with an unknown dictionary has returned earlier
    // and leaves no gap in the order.
    ++F_Ctrl_Order;
    place(*control, ClientHeight());
    return control;
}

O_CustomControl* TAdditional_Data::New_Typed_Ctrl(T_Data_Type type, std::string_view id,
                                                  bool with_buttons, O_EDIT*& code, int& height) {
    // `height` changes for a memo and `code` is set for a code edit; otherwise both keep what the
    // caller put in, so the caller must initialise them. A code edit ignores with_buttons: its
    // button depends on the search id, which the caller checks after loading the dictionary.
    switch (type) {
        case IS_DATE: {
            auto* date = New_Data_Ctrl<O_Date_EDIT>(*this, id);
            date->set_Date_Type_Original(Logic_True);
            if (with_buttons) date->set_Button_Visible(true);
            return date;
        }
        case IS_NUMBER: {
            auto* number = New_Data_Ctrl<O_Num_EDIT>(*this, id);
            if (with_buttons) number->set_Button_Visible(true);
            return number;
        }
        case IS_MEMO:
            height = Memo_Height;
            return New_Data_Ctrl<O_MEMO>(*this, id);
        case IS_LOGIC:
            return New_Data_Ctrl<O_CHECKBOX>(*this, id);
        default:
            return code = New_Data_Ctrl<O_EDIT>(*this, id);
    }
}

void TAdditional_Data::Prepare_Code_Ctrl(O_CustomControl& code) {
    // Without a dictionary there is nothing to search or validate against, and Add_Name_Ctrl below
    // then makes no name edit either.
    if (code.Dictionary() != nullptr) {
        code.set_Search_Where_Detailed(Logic_True);
        if (auto* control = dynamic_cast<O_Control*>(&code))
            control->set_OnValidate(
                [this](O_Control* sender, T_Logic& ok) { Valid_Extra_Ctrl(sender, ok); });
        code.set_Valid_Filter("COMP_ID =" + Sql_Text_Literal(Get_Session_Comp_Id(session_id())));
        // The handler is assigned but leaves the filter fields it receives untouched.
        code.set_Search_Filter_Event([](O_Flds&) {});
        code.set_ShowHint(true);
    }
    Add_Name_Ctrl(code);
}

O_CustomControl* TAdditional_Data::Add_Name_Ctrl(O_CustomControl& code) {
    O_Dict* dict = code.Dictionary();
    if (dict == nullptr || dict->F_Name_AFld_Name.empty()) return nullptr;
    // The name derives from the code edit's name, which must therefore be set already: ITEM gives
    // ITEM_NAME.
    auto* name = New_Data_Ctrl<O_Text_EDIT>(*this, Upper_Text(code.Name() + "_NAME"));
    // The tag lets adjust_tab_controls skip name edits as entries of their own; they travel with
    // their code edit instead.
    name->set_Tag(Name_Tag);
    name->set_Caption_Width(0);
    name->SetBounds(code.Left() + code.Width() + Ctrl_Gap, code.Top(), Edit_Width, Ctrl_Height);
    name->Caption().Assign("وصف " + code.Ctrl_Caption(Get_Lang1()),
                           code.Ctrl_Caption(Get_Lang2()) + " Descr.");
    name->set_External_Ctrl_Type(ectName);
    // The link to the code edit is by name, not by pointer; the pointer pair is kept separately in
    // F_Name_Ctrls for the layout.
    name->set_Master_Ctrl_ID(code.Name());
    name->set_Single_Value(Logic_False);
    // The name is shown for the code and is not part of the saved record.
    name->set_Saved2Disk(false);
    name->Put_Mode(CONTROL_IS_DISPLAYED);
    name->set_Language(Language());
    F_Name_Ctrls.emplace_back(&code, name);
    return name;
}

void TAdditional_Data::Valid_Extra_Ctrl(O_Control* sender, T_Logic& ok) {
    // An earlier rejection is kept as it stands, and a text that has not changed is not looked up
    // again.
    if (ok != Logic_True || sender == nullptr || !sender->last_validate_text_changed()) return;
    O_Dict* dict = sender->Dictionary();
    if (dict == nullptr || dict->Table_Info() == nullptr) return;
    // The result of the lookup in the dictionary's table, passed through execute_error, replaces
    // `ok`.
    ok = sender->execute_error(Valid_Foreign_Id(sender, Logic_True, nullptr));
}

void TAdditional_Data::Fit_Form_Width() {
    // F_Left is the column where the running position stands, so the width follows the number of
    // columns. In the second column F_Left is 310: a client width below 670 becomes 690, while 670
    // or more is left alone.
    if (ClientWidth() < F_Left + 360) set_ClientWidth(F_Left + 380);
}

void TAdditional_Data::place(plat::Control& control, int client_height) {
    const int height = control.Height();
    // A control at the top of a column stays there even when it is taller than the client area;
    // otherwise it would open a further column without fitting any better. With a client height of
    // 100, controls 20 high go to 15, 40 and 65; the next would reach 110 from 90, so it starts at
    // 15 in the column 300 further right.
    if (F_Top != Start_Top && F_Top + height > client_height) {
        F_Top = Start_Top;
        F_Left += Column_Step;
    }
    control.SetBounds(F_Left, F_Top, control.Width(), height);
    // A paired name edit follows its code edit and does not advance the running position itself.
    if (auto* custom = dynamic_cast<O_CustomControl*>(&control))
        if (O_CustomControl* name = Name_Ctrl_Of(custom))
            name->SetBounds(F_Left + control.Width() + Ctrl_Gap, F_Top, name->Width(),
                            name->Height());
    F_Top += height + Ctrl_Gap;
}

void TAdditional_Data::adjust_tab_controls() {
    O_DEForm* parent = Parent_DEForm();
    // The language is taken over even when there is no tab page to fill.
    if (parent != nullptr) Set_Lang(parent->Language());
    if (F_Additional_tab == nullptr) return;
    F_Top = Start_Top;
    F_Left = Start_Left;
    for (int i = 0; i < Form_Controls().count(); ++i) {
        O_Control* control = Form_Controls().Get_Index(i);
        if (control == nullptr || control->Tag() == Name_Tag) continue;
        // Changes where the control is shown; it remains a component of this form, which still
        // frees it on a rebuild.
        control->set_Parent(F_Additional_tab);
        O_CustomControl* name = Name_Ctrl_Of(control);
        if (name != nullptr) name->set_Parent(F_Additional_tab);
        // The position before place(). When place() opens a new column the control ends up
        // elsewhere, the comparison below sees a difference, and the same bounds are simply set
        // once more.
        const int top = F_Top, left = F_Left;
        place(*control, F_Additional_tab->ClientHeight());
        // A fixed place wins; the running position still advances.
        const int fixed_top = Param_Or(*control, Fixed_Top, control->Top());
        const int fixed_left = Param_Or(*control, Fixed_Left, control->Left());
        if (fixed_top != top || fixed_left != left) {
            control->SetBounds(fixed_left, fixed_top, control->Width(), control->Height());
            if (name != nullptr)
                name->SetBounds(fixed_left + control->Width() + Ctrl_Gap, fixed_top, name->Width(),
                                name->Height());
        }
        control->set_Language(Language());
        if (name != nullptr) name->set_Language(Language());
    }
}

void TAdditional_Data::adjust_to_form() {
    O_DEForm* parent = Parent_DEForm();
    if (parent == nullptr) return;
    Set_Lang(parent->Language());
    // Read before any control moves to the parent, so these controls do not count towards its
    // lowest edge.
    int top = parent->max_bottom() + 10;
    for (int i = 0; i < Form_Controls().count(); ++i) {
        O_Control* control = Form_Controls().Get_Index(i);
        if (control == nullptr) continue;
        control->set_Parent(parent);
        O_CustomControl* master = nullptr;
        for (const auto& [code, name] : F_Name_Ctrls)
            if (name == control) master = code;
        if (master != nullptr) {
            // A name edit beside its code edit, on the side the language reads to.
            const int left = Language() != Get_Lang1()
                                 ? master->Left() + master->Width() + Ctrl_Gap
                                 : master->Left() - control->Width() - Ctrl_Gap;
            control->SetBounds(Param_Or(*control, Fixed_Left, left),
                               Param_Or(*control, Fixed_Top, master->Top()), control->Width(),
                               control->Height());
        } else {
            control->SetBounds(Param_Or(*control, Fixed_Left, Start_Left),
                               Param_Or(*control, Fixed_Top, top), control->Width(),
                               control->Height());
            // Name edits share their code edit's row and do not advance `top`; a control with a
            // fixed place still does.
            top += 25;
        }
        control->set_Language(Language());
    }
    // The parent grows when needed and is not shrunk.
    if (parent->ClientHeight() < top) parent->set_ClientHeight(top + 20);
}

void TAdditional_Data::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // When either control of a pair goes, the whole pair is dropped, so the layout methods do not
    // follow a pointer to a freed control.
    std::erase_if(F_Name_Ctrls, [c](const auto& pair) {
        return static_cast<plat::Component*>(pair.first) == c ||
               static_cast<plat::Component*>(pair.second) == c;
    });
    // The tab page belongs to someone else and may go first; once the pointer is null,
    // adjust_tab_controls stops before laying anything out.
    if (c == F_Additional_tab) F_Additional_tab = nullptr;
}

}  // namespace qzv
