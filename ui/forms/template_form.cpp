// The template dialog of a data-entry form.
#include "ui/forms/template_form.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_search.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// Shows a small dialog that either marks the record of a data-entry form as a template or fills
// that form with a copy of another record. Show_Template_Form hands over the parent form before
// the start, because FormStart reads the parent's template mark and takes its last key control.
// That key control then lends ID its dictionary, captions and search filters. The chosen radio
// decides whether ID can be typed, what its search offers and what OK does to the parent. The
// parent and its key control are borrowed pointers, and they are dropped together when the parent
// goes.
constexpr int Not_A_Template = -1106;

struct Template_Choice {
    const char* a_caption;
    const char* l_caption;
};

// The position of a row is its Choice value: row 2 is Load_Template and row 3 is Load_General. A
// new choice needs its enum value, its row at the same position and a higher bound in the loop of
// Create.
constexpr Template_Choice Template_Choices[] = {
    {"حفظ", "Save As Template"},
    {"إلغاء", "Unsave Template"},
    {"تحميل", "Load from Template"},
    {"تحميل عام", "Load General"},
};

// The fields of the record state a copy never takes over.
constexpr const char* Record_State_Fields[] = {"POSTED", "HELD", "VOID"};

}  // namespace

TO_Template_Form::TO_Template_Form(plat::Component* owner) : O_Form(owner) {}

// Withdraws the free notification, so that a parent outliving the dialog does not keep a pointer
// to it.
TO_Template_Form::~TO_Template_Form() { set_Parent_Form(nullptr); }

void TO_Template_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "O_Template_Form", 360, 200, "", "");
    Place_Form_Properties(this, "O_TEMPLATE_FORM");
    TEMPLATE_TYPE = plat::Make<o_radiogroupbox>(this);
    TEMPLATE_TYPE->set_Name("TEMPLATE_TYPE");
    TEMPLATE_TYPE->set_Parent(this);
    TEMPLATE_TYPE->set_ID("TEMPLATE_TYPE");
    TEMPLATE_TYPE->SetBounds(10, 10, 340, 110);
    TEMPLATE_TYPE->set_Saved2Table(Logic_False);
    TEMPLATE_TYPE->set_Columns_Count(1);
    for (int i = 0; i < 4; ++i)
        TEMPLATE_TYPE->add_radio(std::to_string(i), Template_Choices[i].a_caption,
                                 Template_Choices[i].l_caption);
    TEMPLATE_TYPE->set_OnChangeBuffer([this](plat::Component*) { Set_Id_Mode(); });
    ID = Place_Dialog_Edit(this, "ID", 130, "", "", CONTROL_IS_EDITED);
    ID->set_SizeInChar(40);
    ID->set_Tbl_Key_Order(1);
    // Valid_Template_Id gives an error number, and Execute_Error turns it into the logic value the
    // control expects.
    ID->set_OnValidate(
        [this](O_Control*, T_Logic& ok) { ok = Execute_Error(Valid_Template_Id()); });
    // The key control is read when the search runs, not when the handler is set: at this point
    // FormStart has not chosen it yet. The search of ID thus passes through the same filter events
    // as the parent's own key.
    ID->set_Search_Filter_Event([this](O_Flds& flds) {
        if (f_key_control != nullptr) DoSearch_Filter_Event(*f_key_control, flds);
    });
    ID->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds& flds) {
        if (f_key_control != nullptr) DoSearch_Query_Filter_Event(*f_key_control, flds);
        // Set anew for each search, since the condition changes with the chosen radio.
        sender->set_SQL_Where(Id_Search_Condition());
    });
    OK_Btn = Place_Dialog_Button(this, "OK_Btn", 60, 165, "موافق", "&OK");
    OK_Btn->set_OnClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    O_UserBtn2 = Place_Dialog_Button(this, "O_UserBtn2", 200, 165, "ألغاء", "Cancel");
    O_UserBtn2->set_OnClick([this](plat::Component* sender) { O_UserBtn2Click(sender); });
    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
}

// The key control belongs to the previous parent, so it is forgotten here and stays null until
// FormStart takes one from the new parent.
void TO_Template_Form::set_Parent_Form(O_Form* form) {
    if (f_parent_form != nullptr) RemoveFreeNotification(f_parent_form);
    f_parent_form = form;
    f_key_control = nullptr;
    if (form != nullptr) FreeNotification(form);
}

void TO_Template_Form::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove || c != f_parent_form) return;
    f_parent_form = nullptr;
    f_key_control = nullptr;
}

void TO_Template_Form::FormStart(plat::Component*) {
    set_Load_From_Template(Logic_True);
    if (f_parent_form == nullptr) return;
    TEMPLATE_TYPE->set_RadioChecked(f_parent_form->Is_Template() == Logic_True ? Save_As_Template
                                                                               : Unsave_Template);
    const std::vector<O_CustomControl*> keys = f_parent_form->Form_Key_Controls();
    // With several key controls, the last one is the code being chosen; of keys A, B and C, ID
    // stands for C.
    f_key_control = keys.empty() ? nullptr : keys.back();
    if (f_key_control != nullptr) {
        ID->set_Dict_ID(f_key_control->Dict_ID());
        ID->Load_From_Dict();
        // Assigned after Load_From_Dict, so that the key control's captions stand over those of
        // the dictionary.
        ID->Caption().Assign(f_key_control->Caption().AText(), f_key_control->Caption().LText());
    }
    Set_Id_Mode();
}

int TO_Template_Form::Chosen() const { return TEMPLATE_TYPE->RadioChecked(); }

void TO_Template_Form::Set_Id_Mode() {
    const int choice = Chosen();
    ID->Force_Mode(choice == Load_Template || choice == Load_General ? CONTROL_IS_EDITED
                                                                     : CONTROL_IS_DISPLAYED);
}

std::string TO_Template_Form::Id_Search_Condition() const {
    std::string condition = f_key_control != nullptr ? f_key_control->SQL_Where() : std::string();
    if (Chosen() != Load_Template) return condition;
    const std::string alias =
        f_parent_form != nullptr ? f_parent_form->Template_Alias() : std::string();
    const std::string field = Is_Empty_Text(alias) ? "IS_TEMPLATE" : alias + ".IS_TEMPLATE";
    const std::string is_template = field + " = " + Sql_Text_Literal("1");
    return Is_Empty_Text(condition) ? is_template : condition + " and " + is_template;
}

// The search condition only narrows the list offered, and a code can also be typed, so the
// template mark is checked again on the row that the key check has read.
int TO_Template_Form::Valid_Template_Id() {
    O_Flds row;
    if (const int error = Valid_Foreign_Key_Id(ID, Logic_True, Logic_True, Logic_False, &row, "");
        error != 0)
        return error;
    if (Chosen() == Load_Template && row.get_text("IS_TEMPLATE") != "1") return Not_A_Template;
    return 0;
}

void TO_Template_Form::OK_BtnClick(plat::Component*) {
    if (f_parent_form != nullptr) {
        switch (Chosen()) {
            case Save_As_Template:
                f_parent_form->set_Is_Template(Logic_True);
                break;
            case Unsave_Template:
                f_parent_form->set_Is_Template(Logic_False);
                break;
            case Load_Template:
            case Load_General:
                Load_Into_Parent();
                break;
            default:
                break;
        }
    }
    Close();
}

void TO_Template_Form::Load_Into_Parent() {
    O_Form& parent = *f_parent_form;
    parent.set_Load_From_Template(Logic_True);
    // The parent's own record loads go on as usual however the load ends.
    struct Load_End {
        O_Form& form;
        ~Load_End() { form.set_Load_From_Template(Logic_False); }
    } end{parent};
    // The cast gives null both for a missing key control and for one that is no O_Control; in
    // either case the parent's data stays as it was.
    auto* key = dynamic_cast<O_Control*>(f_key_control);
    if (key == nullptr) return;
    key->set_AsText(ID->AsText());
    // The parent validates the code as its own key, while the load mark set above is on.
    if (key->DoValidate() != Logic_True) return;
    if (Valid_current_Control() != Logic_True) return;
    // The code of the source record is cleared, so that the copy does not keep it. This has to
    // wait until validation has used the code.
    key->Init_Data();
    parent.Init_New_Form_data();
    parent.Init_Form_Mode();
    // A parent without one of these fields gives a null control, and that field is passed over.
    for (const char* field : Record_State_Fields)
        if (O_Control* control = parent.Get_Control_By_Fld_Name(field)) control->Init_Data();
    parent.do_after_template_load();
    // The source may itself be a template, so the mark is cleared last, after the hook has run.
    parent.set_Is_Template(Logic_False);
}

void TO_Template_Form::O_UserBtn2Click(plat::Component*) { Close(); }

void O_Form::do_after_template_load() {
    if (After_Template_Load) After_Template_Load(this);
}

void Show_Template_Form(O_DEForm& form) {
    auto dialog = Make_Session_Dialog<TO_Template_Form>(form.session_id());
    dialog->set_Parent_Form(&form);
    dialog->set_Language(form.Language());
    dialog->Start_Form(dialog.get());
    dialog->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
