// The saved-report form and the output form it opens.
#include "reports/engine/desktop/saved_report_form.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "platform/gui/dialogs.h"
#include "reports/engine/report.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// Lets the user pick a stored report by number or a report file on disk, and opens it in a
// separate output form. Design builds the controls and wires their events; a number typed into
// REP_ID is padded and looked up, and REP_FILE later decides whether pictures or the screen report
// are loaded. Show_Saved_Report reads these controls, so they must be filled before it runs. The
// newest output form is watched through free notifications, and its pointer is cleared when it
// goes. Show_Saved_Report_By_Id drives the same steps from code and sets Report_Owner to null
// before the output form is made.
constexpr int Caption_Width = 110;
constexpr int Not_In_Master_File = -1106;

// The output form's buttons that a saved report does not offer.
constexpr const char* Hidden_Report_Buttons[] = {
    "SYS_BTN_SAVE",          "SYS_BTN_EXPORT",       "SYS_BTN_CUSTOMIZE", "SYS_BTN_PRINTPREVIEW",
    "SYS_BTN_PRINT_TO_FILE", "SYS_BTN_CANCELREPORT", "SYS_BTN_HTML",      "SYS_BTN_SEND_EMAIL",
};

// The width given is that of the edit part alone: the caption's 110 is added, so 90 for REP_ID
// makes a control 200 wide. Without a field name the control is left unbound, and the caller sets
// language-dependent names itself.
template <class T>
T* Place_Field(O_Form* form, const char* id, int top, int width, std::string_view a_caption,
               std::string_view l_caption, T_Control_Mode mode, const char* field = "") {
    T* control = Place_Captioned(plat::Make<T>(form), form, id, 16, top, width + Caption_Width,
                                 Caption_Width, a_caption, l_caption, mode);
    if (*field != '\0') {
        control->set_Fld_Name(field);
        control->set_Saved2Disk(true);
    }
    return control;
}

}  // namespace

TSaved_Report_Form::TSaved_Report_Form(plat::Component* owner) : O_PForm(owner) {}

void TSaved_Report_Form::Design() {
    Set_Dialog_Frame(this, "Saved_Report_Form", 480, 330, "التقارير المحفوظة", "The Saved Reports");
    O_PFrmProp* prop = Place_Process_Properties(this, "SAVED_REPORT_FORM");
    prop->set_Master_Table_Info_name("S_SAVED_REPORTS");
    prop->Button_Caption().Assign("طباعة", "Print");
    prop->OnDoIt = [this](plat::Component*) { Show_Saved_Report(); };

    int top = 44;
    F_Rep_Id = Place_Field<O_EDIT>(this, "REP_ID", top, 90, "رقم التقرير", "Report ID",
                                   CONTROL_IS_EDITED, "REPORT_ID");
    F_Rep_Id->set_Dict_ID("S_SAVED_REP");
    F_Rep_Id->set_Tbl_Key_Order(1);
    F_Rep_Id->set_SizeInChar(5);
    F_Rep_Id->set_Button_Visible(true);
    F_Rep_Id->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { REP_ID_Validate(sender, ok); });
    F_Rep_Id->set_Search_Query_Filter_Event(
        [this](O_CustomControl* c, O_Flds&) { c->set_SQL_Where(Company_Condition(true)); });
    // Search and validation take the same restriction in two spellings, so a change to one must be
    // made in the other branch of Company_Condition too.
    F_Rep_Id->set_valid_Filter_Event(
        [this](O_CustomControl* c) { c->set_Valid_Filter(Company_Condition(false)); });
    top += 28;
    auto* name = Place_Field<O_EDIT>(this, "REP_NAME", top, 300, "إسم التقرير", "Report Name",
                                     CONTROL_IS_DISPLAYED_NON_STOP);
    name->set_Fld_Name_Arab("REP_ANAME");
    name->set_Fld_Name_Latin("REP_LNAME");
    name->set_Single_Value(Logic_False);
    name->set_Saved2Disk(true);
    top += 28;
    auto* user = Place_Field<O_EDIT>(this, "USER_ID_CTRL", top, 120, "رقم المستخدم", "User ID",
                                     CONTROL_IS_DISPLAYED_NON_STOP, "USER_ID");
    user->set_Dict_ID("S_USER");
    top += 28;
    auto* user_name = Place_Field<O_EDIT>(this, "USER_NAME_CTRL", top, 300, "إسم المستخدم",
                                          "User Name", CONTROL_IS_DISPLAYED_NON_STOP);
    user_name->set_Fld_Name_Arab("ANAME");
    user_name->set_Fld_Name_Latin("LNAME");
    user_name->set_Single_Value(Logic_False);
    // This must stay the exact id given to the user number control above, since the link between
    // the two is made by text.
    user_name->set_Master_Ctrl_ID("USER_ID_CTRL");
    top += 28;
    auto* date = Place_Field<O_Date_EDIT>(this, "REP_DATE", top, 120, "تاريخ التقرير",
                                          "Report Date", CONTROL_IS_DISPLAYED_NON_STOP, "REP_DATE");
    date->set_Date_Format(DD_MM_YY);
    top += 28;
    Place_Field<O_EDIT>(this, "REP_TIME", top, 120, "الوقت", "Report Time",
                        CONTROL_IS_DISPLAYED_NON_STOP, "REP_TIME");
    top += 28;
    F_Load_From_File = Place_Field<O_CHECKBOX>(this, "LOAD_FROM_FILE", top, 200, "تحميل من ملف",
                                               "Load From File", CONTROL_IS_EDITED);
    F_Load_From_File->set_OnChangeValue([this](plat::Component*) { LOAD_FROM_FILE_Change(); });
    top += 28;
    F_File_Name = Place_Field<O_EDIT>(this, "FILE_NAME", top, 260, "إسم الملف", "File Name",
                                      CONTROL_IS_EDITED);
    F_File_Name->set_Case_Sensitive(Logic_True);
    // Matches the unchecked LOAD_FROM_FILE at start; afterwards LOAD_FROM_FILE_Change keeps the
    // two in step.
    F_File_Name->set_Enabled(false);
    // The left edge is 16 + 110 + 270 = 396, ten past the end of FILE_NAME at 16 + 260 + 110 =
    // 386.
    F_Browse_Btn =
        Place_Dialog_Button(this, "Browse_Btn", 16 + Caption_Width + 270, top, "...", "...");
    F_Browse_Btn->SetBounds(F_Browse_Btn->Left(), top, 30, 22);
    F_Browse_Btn->set_OnClick([this](plat::Component*) { Browse_File(); });
    top += 28;
    // Has no caption, yet its content matters: the text IMG makes Show_Saved_Report load page
    // pictures.
    F_Rep_File = Place_Field<O_EDIT>(this, "REP_FILE", top, 60, "", "",
                                     CONTROL_IS_DISPLAYED_NON_STOP, "REP_FILE");
    F_Prn_Rep_Btn =
        Place_Dialog_Button(this, "Prn_Rep_Btn", 300, top, "طباعة التقرير", "Print report");
    F_Prn_Rep_Btn->set_Visible(false);
    F_Prn_Rep_Btn->set_OnClick([this](plat::Component*) { Show_Saved_Report(); });
}

int TSaved_Report_Form::Activate_Form() {
    const int result = O_PForm::Activate_Form();
    // Done after the inherited activation, so that the activation cannot switch the button back
    // on.
    Set_Button_Status("SYS_BTN_SAVE", Logic_False);
    return result;
}

// The search form prefixes the columns with the table alias A, the validation form uses bare
// names. The blank after the company literal keeps it apart from the And that may follow; a blank
// module leaves the company condition alone.
std::string TSaved_Report_Form::Company_Condition(bool search) {
    const std::string company = Sql_Text_Literal(Get_Session_Comp_Id(session_id()));
    // The module the form was opened for: the table holds the reports of every module.
    const std::string module = form_data().owner_module_id;
    if (search) {
        std::string where = "A.COMP_ID = " + company + " ";
        if (!Trim_View(module).empty()) where += "And  A.MODULE_ID = " + Sql_Text_Literal(module);
        return where;
    }
    std::string filter = "COMP_ID=" + company + " ";
    if (!Trim_View(module).empty()) filter += "And MODULE_ID =" + Sql_Text_Literal(module);
    return filter;
}

void TSaved_Report_Form::REP_ID_Validate(O_Control* sender, T_Logic& ok) {
    const std::string typed = Trim_Text(sender->AsText());
    // An empty number is accepted as it stands, which lets the field be cleared when a file is
    // used instead.
    if (typed.empty()) return;
    // The text is normalised before the lookup: 42 becomes 00042, and the lookup then works on the
    // padded form.
    sender->set_AsText(Pad_Left(std::to_string(Str_To_Int(typed)), "0", 5));
    int result = Valid_Id(F_Rep_Id);
    // The key is not numbered by the form: a number that is not stored is no saved report.
    if (result == 0 && RecExist() != Logic_True) result = Not_In_Master_File;
    if (result != 0) {
        Execute_Error(result);
        ok = Logic_False;
    }
}

void TSaved_Report_Form::LOAD_FROM_FILE_Change() {
    const bool from_file = F_Load_From_File->Checked();
    F_File_Name->set_Enabled(from_file);
    // Choosing a file drops the number. Unchecking keeps the file name, which Show_Saved_Report
    // ignores while the box is off.
    if (from_file) F_Rep_Id->set_AsText("");
}

void TSaved_Report_Form::Browse_File() {
    // The browse button is not disabled with FILE_NAME, so the check is made here.
    if (!F_Load_From_File->Checked()) return;
    plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
    dialog->Filter = "Rpt|*.rpt";
    dialog->InitialDir = Get_Session_Path(session_id());
    if (dialog->Execute()) F_File_Name->set_AsText(dialog->FileName);
}

void TSaved_Report_Form::Show_Saved_Report() {
    const bool pictures = Trim_Text(F_Rep_File->AsText()) == "IMG";
    // The padding is taken off again for loading: 00042 in REP_ID is passed on as 42.
    const std::string number = std::to_string(Str_To_Int(Trim_Text(F_Rep_Id->AsText())));
    auto* form = plat::Make<O_Svd_ROForm>(Report_Owner);
    // An earlier output form is not closed; only its watch ends, because F_RO_Frm follows the
    // latest one.
    if (F_RO_Frm != nullptr) RemoveFreeNotification(F_RO_Frm);
    F_RO_Frm = form;
    FreeNotification(form);
    form->set_session_id(session_id());
    form->set_Owner_Module_Id(Owner_Module_Id());
    form->Title().Assign(Title().AText(), Title().LText());
    // The form frees itself when closed, so the code here must not delete it.
    form->set_release_On_Close(true);
    form->set_WindowState(plat::Window_State::maximized);
    form->Get_Report();
    form->Start_Form(form);
    // The checked box decides, whatever REP_ID or REP_FILE hold.
    if (F_Load_From_File->Checked())
        form->Load_Report_From_File(Trim_Text(F_File_Name->AsText()));
    else
        form->Load_Report(number, pictures ? pdImage : pdScreen);
    // Through Latin to the form's language, so that it repaints in the right one.
    form->set_Language(LATIN);
    form->set_Language(Language());
    form->set_Saved(Logic_True);
    // Each flag is flipped twice and ends as it began, for example false, true, false; what counts
    // is the act of changing it.
    for (int i = 0; i < 2; ++i) {
        form->set_FreeScrollHorz(!form->FreeScrollHorz());
        form->set_FreeScrollVert(!form->FreeScrollVert());
    }
    if (O_ROForm_ToolBar* bar = form->ROForm_ToolBar()) {
        for (const char* id : Hidden_Report_Buttons) bar->Hide_Button(id);
        if (O_EDIT* search = bar->Search_Edit()) search->set_Visible(false);
    }
    form->Show();
}

void TSaved_Report_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // Without this RO_Frm would go on returning a form already freed by its closing.
    if (c == F_RO_Frm) F_RO_Frm = nullptr;
    if (c == F_Rep_Id) F_Rep_Id = nullptr;
}

void Show_Saved_Report_By_Id(std::string_view session_id, T_Language language,
                             std::string_view number) {
    plat::Owned<TSaved_Report_Form> form = Make_Session_Dialog<TSaved_Report_Form>(session_id);
    form->set_Language(language);
    form->Start_Form(form.get());
    // The output form outlives this form, which goes at once.
    form->Report_Owner = nullptr;
    form->REP_ID()->set_AsText(number);
    // Runs the validation wired in Design. A number that fails ends here, and the owned dialog is
    // freed on return without an output form.
    if (form->REP_ID()->DoValidate() != Logic_True) return;
    form->Do_Process(nullptr);
}

}  // namespace qzv
