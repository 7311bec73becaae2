// The code edit and the code edit with its name: codes in the dictionary's format, the coded
// password, upper-casing on validation, and the name label filled from the code's record.
#include "ui/controls/code_edits.h"

#include "core/password_texts.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/pictures.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/level_data.h"

namespace qzv {

// ---- O_EDIT -------------------------------------------------------------------------------------

O_EDIT::O_EDIT(plat::Component* owner) : O_PreEDIT(owner) {}

O_EDIT::~O_EDIT() = default;

void O_EDIT::Create() {
    O_PreEDIT::Create();
    // Codes start out case-insensitive, which is what makes DoValidate upper-case them.
    F_Case_Sensitive = Logic_False;
    set_Data_Type(IS_TEXT);
    Show_Text(F_Edit->Engine().Text());
    set_Decimals(0);
    set_SizeInChar(100);
    F_Level_Fld_Name = "ID_LEVEL";
}

void O_EDIT::set_Slave_Ctrls(const Text_Lines& ids) {
    // The old ids are dropped first, so the given list replaces them; only the text of each line
    // is kept.
    F_Slave_Ctrls.clear();
    for (const Text_Line& id : ids) F_Slave_Ctrls.add(id.text);
}

void O_EDIT::Put_Mode(T_Control_Mode mode) {
    // With a client control the mode goes to that control alone, and this edit's own F_Mode stays
    // as it was.
    if (F_Client_Control != nullptr) {
        F_Client_Control->Put_Mode(mode);
        return;
    }
    O_PreEDIT::Put_Mode(mode);
    // A password keeps the case it is typed in.
    if (F_Mode == CONTROL_IS_PASSWORD) set_CharCase(plat::Char_Case::normal);
}

T_Logic O_EDIT::DoValidate() {
    // Codes are upper-cased; a password (coded or not) keeps its case.
    if (F_Case_Sensitive == Logic_False && F_Dict != nullptr && F_Mode != CONTROL_IS_PASSWORD) {
        // Both handlers are set aside while the text is upper-cased, so turning "ab12" into "AB12"
        // does not reach them as a change of value. They are cleared explicitly because a
        // moved-from handler need not be empty, and put back before the inherited validation,
        // which may need them.
        plat::Notify_Event on_change = std::move(F_On_Change);
        plat::Notify_Event on_buffer = std::move(F_On_Change_Buffer);
        F_On_Change = nullptr;
        F_On_Change_Buffer = nullptr;
        set_AsText(Upper_Text(AsText()));
        F_On_Change = std::move(on_change);
        F_On_Change_Buffer = std::move(on_buffer);
    }
    const T_Logic ok = O_PreEDIT::DoValidate();
    // On a data-entry form the validated code's segments then go into the form's additional
    // data.
    if (ok == Logic_True)
        if (auto* form = dynamic_cast<O_DEForm*>(Get_Control_O_Form(this)))
            form->Copy_Segments2Additional(*this);
    return ok;
}

void O_EDIT::Load_From_Dict() {
    O_PreEDIT::Load_From_Dict();
    // Upper case needs a dictionary with table information and a mode other than password. If one
    // of these is lacking, the edit goes back to normal case.
    const bool upper =
        F_Mode != CONTROL_IS_PASSWORD && F_Dict != nullptr && F_Dict->Table_Info() != nullptr;
    set_CharCase(upper ? plat::Char_Case::upper : plat::Char_Case::normal);
}

void O_EDIT::Show_Buffer(T_Language language) {
    (void)language;
    // Cleared at each showing, so that Read_Screen can tell a password typed since then from one
    // merely loaded.
    f_password_typed = false;
    // A stored password is never decoded onto the screen: the edit shows nothing for it.
    if (Coded_Password()) {
        // The coded value is remembered because the empty edit cannot give it back; Read_Screen
        // may need it to restore the secret.
        f_shown_secret = F_LValue->AsText();
        Show_Text("");
        return;
    }
    const std::string text = F_LValue->AsText();
    // Codes of fewer than two levels are shown exactly as stored; the format is applied only to
    // codes with levels.
    Show_Text(max_levels() < 2 ? text : Format().Adjust_Format_Text(text));
}

void O_EDIT::Read_Screen() {
    const std::string typed = Format().Adjust_Format_Text(F_Edit->Engine().Text());
    if (Coded_Password()) {
        // The edit is empty for a stored password, so reading it untouched would replace the
        // secret with the code of an empty text.
        if (!f_password_typed) return;
        // An emptied secret goes back to the value it was shown with.
        const std::string text = Trim_Right(typed);
        // f_shown_secret is already coded and goes back as it is; only newly typed text passes
        // through Code_Text. Typing blanks counts as empty, since the text is trimmed. Without
        // F_Keep_Secret_When_Empty, the code of the empty text is stored.
        F_LValue->set_AsText(text.empty() && F_Keep_Secret_When_Empty ? f_shown_secret
                                                                      : Code_Text(text));
        return;
    }
    F_LValue->set_AsText(typed);
}

void O_EDIT::Edit_Changed() {
    // Changes made while f_showing is set come from the program and do not count as typing.
    if (!f_showing) f_password_typed = true;
    O_PreEDIT::Edit_Changed();
}

void O_EDIT::set_Button_Visible(bool on) {
    O_PreEDIT::set_Button_Visible(on);
    if (F_Button == nullptr) return;
    plat::Bitmap picture;
    // If the picture cannot be loaded, the button keeps the glyph it has.
    if (Load_Bitmap_Resource("SEARCH", picture) == Logic_True) F_Button->set_Glyph(picture);
}

// The empty body keeps the inherited handling of this key from running.
void O_EDIT::Ctrl_Space_Key() {}

void O_EDIT::Shift_Space_Key() {
    // Level data is shown only for a code with more than one level whose F_Key_Order is above
    // zero.
    if (max_levels() > 1 && F_Key_Order > 0) Show_Level_Data(*this);
}

// ---- o_id_edit ----------------------------------------------------------------------------------

o_id_edit::o_id_edit(plat::Component* owner) : O_EDIT(owner) {}

o_id_edit::~o_id_edit() = default;

void o_id_edit::Create() {
    // f_name_label is still null during the inherited Create, so Show_Name, Paint and
    // Adjust_Layout test for it. The width of 250 is set last, when the label exists and can be
    // laid out.
    O_EDIT::Create();
    f_name_width = 100;
    f_name_label = plat::Make<plat::Label>(this);
    f_name_label->set_Parent(this);
    f_name_label->set_AutoSize(false);
    f_name_label->set_Transparent(true);
    f_name_label->set_Alignment(plat::Text_Align::left);
    f_name_label->set_Layout(plat::Text_Layout::center);
    F_name_External_Ctrl_Type = ectNone;
    SetBounds(Left(), Top(), 250, Height());
}

// Field names are kept in upper case, however they are given.
void o_id_edit::set_name_afld_name(std::string_view name) { f_name_afld_name = Upper_Text(name); }

void o_id_edit::set_name_lfld_name(std::string_view name) { f_name_lfld_name = Upper_Text(name); }

void o_id_edit::set_name_width(int width) {
    // A negative width counts as 0, which also stops Paint from framing the name. The edit width
    // is recalculated before the layout, because Adjust_Layout places the label by F_Edit_Width.
    f_name_width = std::max(0, width);
    Recalc_Edit_Width();
    Adjust_Layout();
}

void o_id_edit::set_name_atext(std::string_view text) {
    f_name_values.set_line(0, text);
    Show_Name();
}

void o_id_edit::set_name_ltext(std::string_view text) {
    f_name_values.set_line(1, text);
    Show_Name();
}

std::string o_id_edit::name_astext() const {
    return Language() == Get_Lang1() ? name_atext() : name_ltext();
}

void o_id_edit::set_name_astext(std::string_view text) {
    if (Language() == Get_Lang1())
        set_name_atext(text);
    else
        set_name_ltext(text);
}

void o_id_edit::Show_Name() {
    if (f_name_label == nullptr) return;
    f_name_label->set_Caption(name_astext());
    f_name_label->Invalidate();
}

void o_id_edit::Paint(plat::Canvas& canvas) {
    O_EDIT::Paint(canvas);
    if (f_name_width <= 0 || f_name_label == nullptr) return;
    canvas.brush.Color_ = plat::color::black;
    // Drawn after the inherited painting, so that the frame is not painted over.
    canvas.Frame_Rect(f_name_label->BoundsRect());
}

void o_id_edit::set_Language(T_Language language) {
    O_EDIT::set_Language(language);
    Show_Name();
}

void o_id_edit::Adjust_Layout() {
    O_EDIT::Adjust_Layout();
    if (f_name_label == nullptr || F_Edit == nullptr || F_Edit->Parent() == nullptr) return;
    // With direction 0 the name stands at the left edge; otherwise it follows the edit. For an
    // edit of 100 and a caption of 50, it starts at 150 with the caption beside the edit and at
    // 100 with another alignment.
    int left = 0;
    if (Direction() != 0)
        left = f_caption_align == caside ? F_Edit_Width + F_Caption_Width : F_Edit_Width;
    f_name_label->SetBounds(left, F_Edit->Top(), f_name_width, F_Edit->Height());
}

void o_id_edit::Put_Edit_Width(int width) {
    F_Edit_Width = width;
    // The name gets what caption and edit leave over: 250 wide with a caption of 50 and an edit of
    // 100 leaves 100. An edit too wide for the control leaves 0, never a negative width. The
    // layout is left to the caller.
    f_name_width = std::max(0, Width() - F_Caption_Width - width);
}

void o_id_edit::Init_Data() {
    // The names are emptied before the inherited initialisation, so a name filled in during it is
    // not wiped afterwards.
    f_name_values.set_line(0, "");
    f_name_values.set_line(1, "");
    Show_Name();
    O_EDIT::Init_Data();
}

int o_id_edit::Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which) {
    const int result = O_EDIT::Fill_From_Flds(flds, which);
    // Only a result of 0 fills the name; with another result the name shown stays.
    if (result == 0) Fill_Name_From_Flds(flds);
    return result;
}

T_Logic o_id_edit::DoValidate() {
    const T_Logic ok = O_EDIT::DoValidate();
    // No record is passed, so the name comes from the copy that get_ctrl_flds keeps in
    // f_ctrl_flds.
    if (ok != Logic_False && F_Validate_Foreign == Logic_True) Fill_Name_From_Flds();
    return ok;
}

int o_id_edit::get_ctrl_flds(O_Flds& flds) {
    // Copied before the inherited call, which gets the same list as a changeable reference. The
    // copy thus holds the fields as handed in and serves later calls of Fill_Name_From_Flds
    // without a record.
    f_ctrl_flds->Assign(flds);
    const int result = O_EDIT::get_ctrl_flds(flds);
    if (result == 0) Fill_Name_From_Flds(&flds);
    return result;
}

void o_id_edit::Fill_Name_From_Flds(const O_Flds* flds) {
    if (flds == nullptr) flds = f_ctrl_flds.get();
    std::string a_name = f_name_afld_name, l_name = f_name_lfld_name;
    // Field names set on this control stand when the type is ectFld or there is no dictionary.
    // Otherwise F_External_Ctrl_Type picks the dictionary's fields; level, date and detailed use
    // one field for both languages, so both names get the same text.
    if (F_name_External_Ctrl_Type != ectFld && F_Dict != nullptr) {
        switch (F_External_Ctrl_Type) {
            case ectName:
                a_name = F_Dict->F_Name_AFld_Name;
                l_name = F_Dict->F_Name_LFld_Name;
                break;
            case ectLevel:
                a_name = l_name = F_Dict->F_Level_FLD_NAME;
                break;
            case ectDate:
                a_name = l_name = F_Dict->F_Date_Fld_Name;
                break;
            case ectDetailed:
                a_name = l_name = F_Dict->F_Detailed_Fld_Name;
                break;
            default:
                break;
        }
    }
    if (F_Dict != nullptr) {
        // A name still empty falls back to the dictionary's name field, for each language
        // separately. An ectLevel control whose dictionary has no level field therefore shows the
        // ordinary name.
        if (Is_Empty_Text(a_name)) a_name = F_Dict->F_Name_AFld_Name;
        if (Is_Empty_Text(l_name)) l_name = F_Dict->F_Name_LFld_Name;
    }
    // If no field name was found for a language, its text is left alone rather than emptied.
    if (!Is_Empty_Text(a_name)) set_name_atext(flds->AsText(a_name));
    if (!Is_Empty_Text(l_name)) set_name_ltext(flds->AsText(l_name));
}

}  // namespace qzv
