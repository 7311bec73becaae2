// The report query form: its tool bar, the binding of its report form and the fire commands.
#include "reports/engine/desktop/rq_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_fields.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/abort_printing.h"
#include "reports/engine/desktop/customize_form.h"
#include "reports/engine/desktop/dict_fields_form.h"
#include "reports/engine/desktop/page_setup_form.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/dict_field_sets.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/report.h"
#include "reports/engine/rq_form_support.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/choose_save_id.h"
#include "ui/forms/extra_query_data.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// "Operation Done Successfully".
constexpr int Rq_Operation_Done = -2002;

// The printable page of the program's printer in screen pixels; nothing while no printer but
// the PDF file printer is there.
T_Page_Length Default_Printer_Page_Size() {
    // The PDF file printer is always passed over, so a list holding nothing else gives the empty
    // size. Prepare_Run then finds no positive height and leaves the report's height alone.
    bool installed = false;
    for (const std::string& name : plat::Printer::Printers())
        if (name != plat::Printer::pdf_printer) installed = true;
    if (!installed) return {};
    const plat::Printer& printer = Program_Printer();
    T_Printer_Page_Metrics metrics;
    metrics.page_width = printer.PageWidth();
    metrics.page_height = printer.PageHeight();
    // The printer gives a single resolution, which serves for both axes.
    metrics.printer_ppi_x = printer.PixelsPerInch();
    metrics.printer_ppi_y = printer.PixelsPerInch();
    return Printer_Page_Size(metrics, Screen_PPI_X(), Screen_PPI_Y());
}

}  // namespace

O_RQForm::O_RQForm(plat::Component* owner) : O_Form(owner) {}

O_RQForm::~O_RQForm() {
    // The report form is not freed here and may live on, so its pointer back to this form is
    // cleared to keep it from dangling.
    if (F_ROForm != nullptr) F_ROForm->RQForm = nullptr;
}

// Builds the parts the other methods rely on, and the order matters: the tool bar comes before its
// events, and the filter data before Refresh_Filter_Button, which reads it. F_Rep_Config and
// F_PageSetup are used later without a null test, so page setup and printing need Create to have
// run.
void O_RQForm::Create() {
    // The access type makes the permissions the form's defaults build.
    set_Access_Type(REPORT_ACCESS);
    O_Form::Create();
    set_Form_Type(ftRQ_Form);
    F_PageSize = Default_Printer_Page_Size();

    F_ToolBar = plat::Make<O_RQForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);

    F_Extra_Query_Data = std::make_unique<TQ_Extra_Query_Data>();
    F_Extra_Query_Data->set_session_id(session_id());
    F_Extra_Query_Data->Start();
    F_Rep_Config = plat::Make<TRep_Config>(this, session_id(), Owner_Module_Id());

    F_ToolBar->assign_btn_event("SYS_BTN_DISPLAY", [this](plat::Component*) { Fire_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINT",
                                [this](plat::Component*) { Fire_Report_Direct_To_Printer(); });
    F_ToolBar->assign_btn_event("SYS_BTN_EXPORT",
                                [this](plat::Component*) { Fire_Report_Direct_To_Excel(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PAGESETUP", [this](plat::Component*) { Page_Setup(); });
    F_ToolBar->assign_btn_event("SYS_BTN_CUSTOMIZE",
                                [this](plat::Component*) { Customize_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_VALIDATE_FORM",
                                [this](plat::Component*) { Validate_Form(); });
    F_ToolBar->assign_btn_event("SYS_BTN_ADD_COLUMNS", [this](plat::Component*) { Add_Columns(); });
    F_ToolBar->assign_btn_event("SYS_BTN_EXTRA_OBJ_FILTER",
                                [this](plat::Component*) { Show_Extra_Obj_Filter(); });

    // Only the first property component counts, because of the break. It supplies the id of the
    // report form that GetROForm opens and the handlers called around a run; without one, these
    // members keep the values they had.
    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_RQFrmProp*>(c);
        if (prop == nullptr) continue;
        F_ROForm_Id = prop->ROForm_Id();
        Before_Fire_Report = prop->Before_Fire;
        after_Fire_Report = prop->after_Fire;
        F_Sum_Rep_Columns = prop->Sum_Rep_Columns();
        OnClear = prop->OnClear;
        break;
    }
    F_ToolBar->assign_btn_event("SYS_BTN_CLEAR_FORM",
                                [this](plat::Component*) { Do_Clear_Form(); });
    Refresh_Filter_Button();
    // Hidden until Load_Dict_Fields, called from Start_Form, finds at least one field set.
    F_ToolBar->Hide_Button("SYS_BTN_ADD_COLUMNS");

    F_PageSetup = plat::Make<TPAGESETUP>(this);
}

// Both helpers are made in Create, hence the tests: an id set earlier reaches only the base form,
// and Create then passes session_id() on to them. A later change has to be handed to each one
// here.
void O_RQForm::set_session_id(std::string_view id) {
    O_Form::set_session_id(id);
    if (F_Extra_Query_Data) F_Extra_Query_Data->set_session_id(id);
    if (F_Rep_Config != nullptr) F_Rep_Config->set_session_id(id);
}

void O_RQForm::Start_Form(plat::Component* sender) {
    O_Form::Start_Form(sender);
    // Comes after the base start, so that any field set added during it is already listed when the
    // button is shown or hidden.
    Load_Dict_Fields();
}

// The filter dictionaries are emptied before the base activation and Add_Filter_Dicts comes last,
// so a second activation starts from an empty list instead of adding to the former one. The steps
// after the base call run whatever it returned, and its result is passed on.
int O_RQForm::Activate_Form() {
    Clear_Filter_Dict();
    const int result = O_Form::Activate_Form();
    // The upper-case name is the same key that Load_Dict_Fields and Add_Columns use, so all three
    // must keep the same spelling.
    Dict_Selected_Fields().Form_Id = Upper_Text(Name());
    Load_Rep_Defaults();
    Add_Filter_Dicts();
    return result;
}

void O_RQForm::DeActivate_Form() {
    O_Form::DeActivate_Form();
    if (F_ROForm != nullptr && Report_Closed == Logic_False) Close_ROForm(*F_ROForm);
}

void O_RQForm::Close_ROForm(O_ROForm& form) {
    // A form that frees itself on closing goes only later: it is let go now, so that no
    // command binds it meanwhile.
    if (form.release_On_Close() && F_ROForm == &form) {
        // Both ends of the link are cleared together. A kept F_ROForm would be written through by
        // the destructor after the form is gone, and a kept RQForm would point to a query form
        // that no longer knows it. A form that does not free itself stays bound and is reused by
        // GetROForm.
        form.RQForm = nullptr;
        F_ROForm = nullptr;
    }
    form.Close();
}

void O_RQForm::Build_Popup_Menu() {
    O_Form::Build_Popup_Menu();
    Add_Popup_separator("SEPARATOR_RQ_05");
    Add_Popup_Menu_secured(
        "SAVE_FORM_CONTENT", "", [this](plat::Component*) { Save_Form_Contents(""); }, nullptr,
        Logic_False, "Save Form Content", "حفظ بيانات الشاشة");
    Add_Popup_Menu_secured(
        "LOAD_FORM_CONTENT", "", [this](plat::Component*) { Load_Saved_Form_Contents(""); },
        nullptr, Logic_False, "Load Form Content", "تحميل بيانات الشاشة");
    Add_Popup_Menu_secured(
        "REMOVE_FORM_CONTENT", "",
        [this](plat::Component*) {
            Delete_Saved_Form_Contents(session_id(), Upper_Text(Name()), Language());
        },
        nullptr, Logic_False, "Remove Saved Form Content", "مسح بيانات الشاشة المحفوظة");
    Add_Popup_separator("SEPARATOR_RQ_03");
    // The item is touched only if the call returned one. Its check mark takes Show_Comp_Logo as it
    // stands while the menu is built.
    if (o_popup_menu_item* logo = Add_Popup_Menu_secured(
            "SHOW_REP_IMAGE", "",
            [this](plat::Component*) {
                Show_Comp_Logo = Show_Comp_Logo == Logic_True ? Logic_False : Logic_True;
            },
            nullptr, Logic_False, "Show Comp. Logo", "إظهار شعار الشركة"))
        logo->set_Checked(Show_Comp_Logo == Logic_True);
    Add_Popup_separator("SEPARATOR_RQ_04");
    struct Config_Entry {
        const char* id;
        const char* l_caption;
        const char* a_caption;
    };
    static constexpr Config_Entry entries[] = {
        {"SAVE_NEW", "Save New", "حفظ جديد"},
        {"SAVE", "Save", "حفظ "},
        {"SAVE_DEFAULTS", "Save As Default", "حفظ قياسي"},
        {"LOAD", "Load", "تحميل"},
        {"LOAD_DEFAULT", "Load Default", "تحميل قياسى"},
        {"CLEAR_REP_DEF", "Clear", "إعادة"},
    };
    for (const Config_Entry& e : entries) {
        // The id doubles as the command word that Config_Command compares, so a renamed row needs
        // the same change there. The handler keeps its own copy of the text.
        const std::string command = e.id;
        Add_Popup_Menu_secured(
            e.id, "", [this, command](plat::Component*) { Config_Command(command); }, nullptr,
            Logic_False, e.l_caption, e.a_caption);
    }
}

// Works on the bound report form, so nothing happens before GetROForm has bound one or after
// Close_ROForm has let it go. A word that matches no branch is ignored.
void O_RQForm::Config_Command(const std::string& command) {
    O_ROForm* form = F_ROForm;
    if (form == nullptr) return;
    if (command == "SAVE_NEW") {
        // Resetting the id is the only difference from SAVE. CLEAR_REP_DEF resets it in the same
        // way but saves and loads nothing.
        form->set_Rep_Config_Id("");
        form->Save_Rep_Config();
    } else if (command == "SAVE") {
        form->Save_Rep_Config();
    } else if (command == "SAVE_DEFAULTS") {
        form->Save_Default_Rep_Config();
    } else if (command == "LOAD") {
        form->Load_Rep_Config();
    } else if (command == "LOAD_DEFAULT") {
        form->Load_Rep_Defaults();
    } else if (command == "CLEAR_REP_DEF") {
        form->set_Rep_Config_Id("");
    }
}

void O_RQForm::Add_Filter_Dict_Id(std::string_view dict_id, std::string_view alias,
                                  std::string_view trans_table) {
    F_Extra_Query_Data->Add_Selected_Dict_Id(dict_id, alias, trans_table);
    Refresh_Filter_Button();
}

void O_RQForm::Clear_Filter_Dict() {
    F_Extra_Query_Data->Clear_Selected_Dict();
    Refresh_Filter_Button();
}

void O_RQForm::Refresh_Filter_Button() {
    // Create makes the tool bar before the filter data, and the data is used below without a test,
    // so this must not be called between those two steps.
    if (F_ToolBar == nullptr) return;
    if (F_Extra_Query_Data->Selected_Dicts().empty())
        F_ToolBar->Hide_Button("SYS_BTN_EXTRA_OBJ_FILTER");
    else
        F_ToolBar->Show_Button("SYS_BTN_EXTRA_OBJ_FILTER");
}

void O_RQForm::Show_Extra_Obj_Filter() {
    // The dialog is modal, so the conditions are read only after it has closed. They replace
    // F_Extra_Obj_SQL as a whole, and Hand_Lines_To carries the text to the report form at the
    // next run.
    TQ_Extra_Query_Data& filter = *F_Extra_Query_Data;
    filter.set_Language(Language());
    filter.Adjust_Filter_Dict();
    filter.Show_Modal();
    const bool lang1 = Language() == Get_Lang1();
    Text_Lines condition;
    // Each condition carries its SQL in two forms. Two conditions give two lines, both ASql when
    // the form's language equals Get_Lang1() and both LSql otherwise.
    for (const T_Condition_Entry& entry : filter.Conditions())
        condition.add(lang1 ? entry.ASql : entry.LSql);
    F_Extra_Obj_SQL = Extra_Obj_Condition(condition);
}

void O_RQForm::fill_Advanced_filter_list(const Text_Lines& dict_ids) {
    F_Advanced_Filter_Dicts = dict_ids;
}

// ---- Dictionary field sets

O_Dict_Selected_Fields& O_RQForm::Dict_Selected_Fields() {
    // Made at the first call, so callers get a reference and need no null test, even before
    // Create.
    if (!F_Dict_Selected_Fields)
        F_Dict_Selected_Fields = std::make_unique<O_Dict_Selected_Fields>();
    return *F_Dict_Selected_Fields;
}

void O_RQForm::Add_Dict_Fields(std::string_view dict_id, std::string_view grid_alias,
                               T_Logic grouping, std::string_view alias) {
    // A set is kept as one line of text. The button is not touched here: sets added after
    // Load_Dict_Fields show it only when that method runs again.
    F_Dict_Fields_Sets.add(Dict_Field_Set_Text(dict_id, grid_alias, grouping, alias));
}

void O_RQForm::Clear_Dict_Fields_List() {
    // The sets and the selection made from them are emptied together, so that no chosen field
    // remains from a set that is gone.
    F_Dict_Fields_Sets.clear();
    Dict_Selected_Fields().Clear();
}

void O_RQForm::Load_Dict_Fields() {
    // The selection is restored before the tool bar test, so it is there even when no tool bar
    // exists yet.
    Restore_Dict_Selection(session_id(), Upper_Text(Name()), F_Dict_Fields_Sets,
                           Dict_Selected_Fields());
    if (F_ToolBar == nullptr) return;
    if (F_Dict_Fields_Sets.empty())
        F_ToolBar->Hide_Button("SYS_BTN_ADD_COLUMNS");
    else
        F_ToolBar->Show_Button("SYS_BTN_ADD_COLUMNS");
}

void O_RQForm::Add_Columns() {
    Choose_Dict_Fields(session_id(), Owner_Module_Id(), Upper_Text(Name()), F_Dict_Fields_Sets,
                       Dict_Selected_Fields(), Language());
}

// ---- Page setup, customisation and the configuration

void O_RQForm::set_PageSize(const T_Page_Length& size) {
    // The size is kept even with no report form bound, and Prepare_Run applies it to one bound
    // later. Only the height is passed to a report.
    F_PageSize = size;
    if (F_ROForm != nullptr)
        if (O_Report* report = F_ROForm->Report()) report->set_ReportHeight(size.height);
}

void O_RQForm::Page_Setup() {
    TPAGESETUP& setup = *F_PageSetup;
    // The same dialog object serves each call, so an earlier acceptance would still stand and make
    // a cancelled dialog look accepted.
    setup.Accepted = false;
    setup.Set_Page_data(F_Rep_Config, Count_Rep_Rows == Logic_True, Print_Grp_Rows == Logic_True);
    setup.Set_Language(Language());
    setup.ShowModal();
    if (!setup.Accepted) return;
    const T_Page_Setup chosen = setup.Setup();
    Count_Rep_Rows = Bool_To_Logic(chosen.count_rep_rows);
    Print_Grp_Rows = Bool_To_Logic(chosen.print_grp_rows);
    // Goes through the setter and not straight to the member, so that a report already bound gets
    // the new height at once.
    set_PageSize(setup.Page_Size_Pixels);
}

void O_RQForm::Customize_Report() {
    if (F_ROForm == nullptr) return;
    // The result is not used: unlike the report form's own Customize_Report, this does not run the
    // report again.
    Run_Report_Customize(*F_ROForm, session_id(), Language());
}

void O_RQForm::Load_Rep_Defaults() {
    if (F_ROForm != nullptr) F_ROForm->Load_Rep_Defaults();
}

// ---- Binding the report form and firing it

O_ROForm* O_RQForm::GetROForm() {
    // A bound form is kept and only given the wanted id when the names differ; case is ignored, so
    // "Rep1" and "REP1" count as the same.
    if (F_ROForm != nullptr) {
        if (Upper_Text(F_ROForm->Name()) != Upper_Text(F_ROForm_Id)) F_ROForm->set_Id(F_ROForm_Id);
    } else {
        // Asked before Get_Form_By_Id, since afterwards a form that was open already cannot be
        // told from one made by that call, and only the latter may be freed below.
        const bool was_open = Find_Open_PreForm(F_ROForm_Id) != nullptr;
        plat::Form* form = Get_Form_By_Id(F_ROForm_Id);
        if (form == nullptr) return nullptr;
        auto* report_form = dynamic_cast<O_ROForm*>(form);
        if (report_form == nullptr) {
            // Another kind of form is dropped; one made here would be left behind unseen.
            if (!was_open) form->Free();
            return nullptr;
        }
        F_ROForm = report_form;
        F_ROForm->RQForm = this;
    }
    // These steps run for a form already bound as well, so changes of session, filter, title or
    // module since the last call reach it.
    F_ROForm->set_session_id(session_id());
    Hand_Lines_To(*F_ROForm);
    F_ROForm->Title().Assign(Title().AText(), Title().LText());
    F_ROForm->set_Owner_Module_Id(Owner_Module_Id());
    return F_ROForm;
}

void O_RQForm::Hand_Lines_To(O_ROForm& form) const {
    // With the extra conditions switched off, an empty list is handed over instead of skipping the
    // call; otherwise the lines of an earlier run would stay on the report form.
    form.set_Extra_Where(extra_where_off == Logic_False ? F_Extra_Where : Text_Lines());
    form.set_Extra_Rep_Filter(F_Extra_Rep_Filter);
    form.set_Extra_Obj_SQL(F_Extra_Obj_SQL);
}

O_ROForm* O_RQForm::Form_To_Fire() {
    // The control being edited is validated before the report form is fetched. Callers get the
    // same null for a failed validation as for a form that could not be had, and simply stop.
    if (Valid_current_Control() == Logic_False) return nullptr;
    return GetROForm();
}

void O_RQForm::Prepare_Run(O_ROForm& form) {
    form.set_WindowState(plat::Window_State::normal);
    // GetROForm has handed these over already, but on the display and print paths the
    // Before_Fire_Report handler runs in between and may have changed them. Start_Form comes last,
    // so the form starts with the final values.
    Hand_Lines_To(form);
    form.Title().Assign(Title().AText(), Title().LText());
    form.Set_Lang(Language());
    // Without a measured or chosen page size the height is not positive, and the report keeps its
    // own.
    if (F_PageSize.height > 0)
        if (O_Report* report = form.Report()) report->set_ReportHeight(F_PageSize.height);
    form.Start_Form(&form);
}

void O_RQForm::Fire_Report() {
    O_ROForm* form = Form_To_Fire();
    if (form == nullptr) return;
    Display_Report(*form, true);
}

void O_RQForm::Fire_Selected_Report(std::string_view report_form_id) {
    if (Valid_current_Control() == Logic_False) return;
    if (F_ROForm != nullptr) {
        O_ROForm* old = F_ROForm;
        // Both pointers are cleared before the old form is freed, so that neither form reaches the
        // other while it goes. With F_ROForm null, GetROForm fetches the newly named form instead
        // of renaming the old one.
        F_ROForm = nullptr;
        old->RQForm = nullptr;
        old->Free();
    }
    F_ROForm_Id = Upper_Text(report_form_id);
    O_ROForm* form = GetROForm();
    if (form == nullptr) return;
    Display_Report(*form, false);
}

void O_RQForm::Display_Report(O_ROForm& form, bool dock) {
    if (dock) form.Assign_Form2Tab();
    form.set_WindowState(plat::Window_State::normal);
    form.Title().Assign(Title().AText(), Title().LText());
    form.Set_Lang(Language());
    // The handler may set this flag to stop the run. It is reset first, as a refusal from an
    // earlier run would otherwise block this one.
    Dont_Fire = Logic_False;
    if (Before_Fire_Report) Before_Fire_Report(this);
    if (Dont_Fire == Logic_True) return;
    Prepare_Run(form);
    // Read after Before_Fire_Report, so that handler can still choose the mode, but before the
    // run, so a change made in after_Fire_Report has no effect this time.
    const bool modal = Report_is_Modal == Logic_True;
    form.Show();
    form.Fire_Report(pdScreen);
    if (after_Fire_Report) after_Fire_Report(this);
    if (!modal) {
        form.Show();
        return;
    }
    // The form was shown normally for the run, so it is hidden before ShowModal puts it up again.
    form.Hide();
    form.ShowModal();
}

void O_RQForm::Fire_Report_Direct_To_Printer() {
    if (plat::Printer::Printers().empty()) {
        Show_Info_Box(Language(), "No Installed Printers", "No Installed Printers");
        return;
    }
    if (Valid_current_Control() == Logic_False) return;
    plat::Printer& printer = Program_Printer();
    const std::vector<std::string> printers = plat::Printer::Printers();
    // A printer name that is missing or no longer in the list only brings a message. The run goes
    // on, since the dialog below lets the user choose the target.
    if (printer.PrinterName().empty() ||
        std::find(printers.begin(), printers.end(), printer.PrinterName()) == printers.end())
        Show_Info_Box(Language(), "No Default Printer", "No Default Printer");
    O_ROForm* form = GetROForm();
    if (form == nullptr || form->Report() == nullptr) return;

    // The pages in the configuration's orientation; the print dialog: the printer, or the PDF
    // file printer and the file it writes.
    printer.set_Landscape(F_Rep_Config->Page_Orientation() == poLandscape);
    const std::optional<T_Printer_Selection> target = Ask_Print_Target();
    // Leaving the dialog without a choice ends here, before a handler has been called or the
    // current printer changed.
    if (!target) return;
    const bool to_file = target->port == Print_File_Port;
    Dont_Fire = Logic_False;
    if (Before_Fire_Report) Before_Fire_Report(this);
    if (Dont_Fire == Logic_True) return;

    // Read before Set_Current_Printer below, as afterwards it would give the target itself. It is
    // put back only when printing to a file.
    const T_Printer_Selection former = Get_Current_Printer();
    try {
        Prepare_Run(*form);
        // The target and the title are set before Begin_Print_Doc, so that the document is opened
        // on the chosen printer and under the report's title.
        Set_Current_Printer(*target);
        printer.Title = Title().Get(Language());
        if (Begin_Print_Doc())
            Print_Under_Abort_Dialog(*form);
        else
            Show_Info_Box(Language(), "ERROR...", "ERROR...");
        if (to_file) Set_Current_Printer(former);
    } catch (const std::exception&) {
        // An exception from Print_Under_Abort_Dialog has already caused one abort there before
        // being thrown again, so Abort_Printing has to bear a second call.
        Abort_Printing();
        if (to_file) Set_Current_Printer(former);
        Show_Info_Box(Language(), "ERROR...", "ERROR...");
    }
    // The default printer again, whatever happened.
    Set_Current_Printer({plat::Printer::Default_Printer(), {}, {}});
}

void O_RQForm::Print_Under_Abort_Dialog(O_ROForm& form) {
    plat::Owned<TABORT_PRINTING> status(plat::Make<TABORT_PRINTING>(this));
    status->Set_Language(Language());
    status->Show();
    // Lets the waiting messages be handled once, so that the dialog can appear before the report
    // run takes over the thread.
    if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
    try {
        form.Fire_Report(pdPrinter);
        if (after_Fire_Report) after_Fire_Report(this);
        form.Release_Report();
        // May unbind the form and lets a self-freeing one go, so form must not be used after this
        // line.
        Close_ROForm(form);
    } catch (...) {
        // The document is aborted and the dialog closed before the exception goes on to the
        // caller, which shows the error and restores the printer.
        Abort_Printing();
        status->Close();
        throw;
    }
    // Looked at only after the run: if the user has aborted, the whole document is dropped instead
    // of ended.
    if (status->Aborted)
        Abort_Printing();
    else
        End_Print_Doc();
    status->Close();
}

// The report is run first and the file name asked for afterwards. Neither Before_Fire_Report nor
// after_Fire_Report is called on this path.
void O_RQForm::Fire_Report_Direct_To_Excel() {
    O_ROForm* form = Form_To_Fire();
    if (form == nullptr || form->Report() == nullptr) return;
    try {
        Prepare_Run(*form);
        form->Fire_Report(pdExcel);
        const std::string file =
            Ask_Output_File(Language() == LATIN ? "Exporting Report To Excel"
                                                : "إرسال التقرير إلى الجدول الإلكتروني",
                            "Excel|*.xlsx", "xlsx", "Untitled.xlsx");
        std::string error;
        // An empty name means no file was chosen. The export is skipped without a message, but the
        // report is still released and the form closed below.
        if (!file.empty()) {
            if (!form->Export_To_Xlsx(file, error))
                Show_Info_Box(Language(), "ERROR in Exporting To Excel ...",
                              "ERROR in Exporting To Excel ...");
            else
                Show_Msg_No(Language(), Rq_Operation_Done);
        }
        form->Release_Report();
        Close_ROForm(*form);
    } catch (const std::exception&) {
        Show_Info_Box(Language(), "ERROR in Exporting To Excel ...",
                      "ERROR in Exporting To Excel ...");
    }
}

}  // namespace qzv
