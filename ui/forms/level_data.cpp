// The level-data dialog of a levelled code.
#include "ui/forms/level_data.h"

#include <algorithm>

#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/control_search.h"

namespace qzv {

namespace {

constexpr int Invalid_Data = -1108;

O_Format& no_format() {
    static O_Format format;
    return format;
}

}  // namespace

TLevel_Data::TLevel_Data(plat::Component* owner) : O_Form(owner) {}

TLevel_Data::~TLevel_Data() { set_Parent_Ctrl(nullptr); }

void TLevel_Data::set_Parent_Ctrl(O_CustomControl* control) {
    if (f_parent_ctrl != nullptr) RemoveFreeNotification(f_parent_ctrl);
    f_parent_ctrl = control;
    if (control != nullptr) FreeNotification(control);
}

void TLevel_Data::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op == plat::Operation::remove && c == f_parent_ctrl) f_parent_ctrl = nullptr;
}

O_Format& TLevel_Data::format() const {
    return f_parent_ctrl ? f_parent_ctrl->Format() : no_format();
}

void TLevel_Data::Copy_Ctrl2Form() {
    if (f_parent_ctrl == nullptr) return;
    O_Format& f = format();
    const std::string code = Control_Text(*f_parent_ctrl);
    Level = std::max(2, f.Get_Level(code));
    Father_Id = f.Level_Text(code, Level - 1);
    Prepare_Level_Id();
    const int width = f.Level_Width(Level);
    Id_In_Level = Copy_Text(code, f.Level_Length(Level) - width + 1, width);
}

void TLevel_Data::Prepare_Level_Id() {
    const int levels = format().Max_levels();
    Id_In_Level_Size = Level >= 1 && Level <= levels ? format().Level_Width(Level) : 20;
}

void TLevel_Data::Copy_Form2Ctrl() {
    if (f_parent_ctrl == nullptr) return;
    O_Format& f = format();
    std::string code = f.Get_Net_Text(Father_Id) + f.Separator() + Id_In_Level;
    const std::string empty_code = f.Adjust_Format_Text("");
    const int built = Text_Length(code);
    if (Text_Length(empty_code) > built) code += Copy_Text(empty_code, built + 1, -1);
    Put_Control_Text(*f_parent_ctrl, code);
}

int TLevel_Data::Valid_Father_Id() {
    const int father_level = format().Get_Level(Father_Id);
    if (father_level >= format().Max_levels()) return Invalid_Data;
    Level = father_level + 1;
    Prepare_Level_Id();
    Id_In_Level.clear();
    return 0;
}

int TLevel_Data::Valid_Level() {
    if (Level > format().Max_levels()) return Invalid_Data;
    Prepare_Level_Id();
    return 0;
}

std::string TLevel_Data::Father_Search_Filter() const {
    std::string filter = "DETAILED = " + Sql_Text_Literal("0");
    const O_Dict* dict = f_parent_ctrl ? f_parent_ctrl->Dictionary() : nullptr;
    if (Level > 1 && dict != nullptr && !Is_Empty_Text(dict->F_Level_FLD_NAME))
        filter += " And " + dict->F_Level_FLD_NAME + " = " + std::to_string(Level - 1);
    return filter;
}

void Show_Level_Data(O_CustomControl& control) {
    plat::Owned<TLevel_Data> form{plat::Make<TLevel_Data>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(control.session_id());
    form->set_Parent_Ctrl(&control);
    form->set_Dict_ID(control.Dict_ID());
    form->set_Language(control.Language());
    form->Start_Form(form.get());
    form->Copy_Ctrl2Form();
    form->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
