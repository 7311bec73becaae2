// The start of the report output form: binding to its query form and laying its report out.
#include "reports/engine/desktop/ro_form.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/sessions.h"
#include "data/users_groups.h"
#include "dictionary/system_table_utils.h"
#include "output/desktop/report_preprint_form.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/keys.h"
#include "platform/gui/panel.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/abort_printing.h"
#include "reports/engine/desktop/caption_dialog.h"
#include "reports/engine/desktop/choose_rep_config.h"
#include "reports/engine/desktop/draw_report.h"
#include "reports/engine/desktop/print_preview.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/rep_column_layouts.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_template.h"
#include "reports/engine/report_xlsx_export.h"
#include "reports/engine/ro_form_rules.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_definitions.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

// Builds no controls: the tool bar and status bar come in Create(), which is why methods that can
// run earlier, such as Set_Lang and Resize, test them for null.
O_ROForm::O_ROForm(plat::Component* owner) : O_Form(owner) {}

O_ROForm::~O_ROForm() {
    // The query form hears of this form's end here, so RQForm must be null or still point to a
    // living form.
    if (RQForm != nullptr) RQForm->Init_ROForm();
}

void O_ROForm::Create() {
    // The base form is created first, then the tool bar, as every button below is bound through
    // it. The handlers capture this without owning it, which holds because the bar is made with
    // the form as its owner.
    O_Form::Create();
    set_Form_Type(ftRO_Form);
    set_KeyPreview(true);
    F_ToolBar = plat::Make<O_ROForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);
    F_ToolBar->assign_btn_event("SYS_BTN_FIRST", [this](plat::Component*) { First_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PREV", [this](plat::Component*) { Prev_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_NEXT", [this](plat::Component*) { Next_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_LAST", [this](plat::Component*) { Last_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINTPREVIEW",
                                [this](plat::Component*) { Print_Preview(); });
    F_ToolBar->assign_btn_event("SYS_BTN_REFRESH_REP",
                                [this](plat::Component*) { Refresh_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINT", [this](plat::Component*) { Print_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_CANCELREPORT",
                                [this](plat::Component*) { Cancel_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINT_TO_FILE",
                                [this](plat::Component*) { Print_To_File(); });
    F_ToolBar->assign_btn_event("SYS_BTN_ZOOM_IN", [this](plat::Component*) { Zoom_In(); });
    F_ToolBar->assign_btn_event("SYS_BTN_ZOOM_OUT", [this](plat::Component*) { Zoom_Out(); });
    Bind_Saving_Buttons();
    // The zoom buttons are bound but hidden. Set_Zoom_Buttons goes on setting their state, so
    // showing them needs no other change here.
    F_ToolBar->Hide_Button("SYS_BTN_ZOOM_IN");
    F_ToolBar->Hide_Button("SYS_BTN_ZOOM_OUT");
    if (O_EDIT* search = F_ToolBar->Search_Edit())
        if (plat::Speed_Button* button = search->Button())
            button->OnClick = [this](plat::Component*) { Search_Report(); };
    if (O_EDIT* go_page = F_ToolBar->go_page_Edit()) {
        go_page->set_User_Button_Click([this](plat::Component*) { Go_To_Page(); });
        // The entry is always accepted: Go_To_Page ignores a number outside the report, and the
        // operator can still leave the field.
        go_page->set_OnValidate([this](O_Control*, T_Logic& ok) {
            Go_To_Page();
            ok = Logic_True;
        });
    }
    for (plat::Component* c : Components())
        if (auto* prop = dynamic_cast<O_ROFrmProp*>(c)) {
            (void)prop;
            break;
        }
    F_Status_Bar = plat::Make<plat::Panel>(this);
    F_Status_Bar->set_Parent(this);
    F_Status_Bar->set_Height(20);
    F_Status_Bar->set_Align(plat::Align::bottom);
    F_Status_Bar->set_BevelOuter(plat::Bevel::lowered);
    F_Status_Bar->set_Alignment(plat::Text_Align::left);
}

// ---- The report on the screen

O_DrawReport* O_ROForm::Make_View() {
    // Makes a view owned by the form and wires its events, but neither places it nor adds it to
    // F_DrawnReports; the caller does both.
    auto* view = plat::Make<O_DrawReport>(this);
    view->set_Parent(this);
    view->set_Zoom_Percent(F_ZoomPercent);
    view->On_Look_Changed = [this] {
        O_Report* shown = Report();
        if (shown == nullptr) return;
        // Read before the new layout, because Generate_Report ends a screen run by showing page 0.
        // Without it every change of look would send the operator back to the start.
        const int page_shown = shown->Current_Page();
        Generate_Report(pdScreen);
        Show_Page(page_shown);
    };
    view->On_Config_Command = [this](std::string_view id) { Run_Canvas_Command(id); };
    // Capturing the raw view pointer is sound because the handler belongs to that same view and
    // goes with it.
    view->On_Scrolled = [this, view](plat::Scroll_Kind bar, int delta) {
        if (bar == plat::Scroll_Kind::horizontal)
            HScrolled(*view, delta);
        else
            VScrolled(*view, delta);
    };
    // A view added while a report is already on show gets that report at once, as happens when the
    // grid grows.
    if (O_Report* report = Report()) view->set_Report(report);
    return view;
}

void O_ROForm::Show_On_Canvas(O_Report& report, int page) {
    // A form that has no views yet gets a single one, filling the work area. After that the same
    // views are used for each run.
    if (F_DrawnReports.empty()) {
        F_DrawnReports.push_back(Make_View());
        Arrange_Report_Views();
    }
    F_DrawReport = F_DrawnReports.front();
    report.set_Current_Page(page);
    // The views offer the internal mail while the session has it.
    const bool with_mail = Bareed_Table_Exists(session_id()) == 0;
    for (O_DrawReport* view : F_DrawnReports) {
        view->Report_Caption = Title().Get(Language());
        view->Build_Popup_Menu(with_mail, Current_User().Is_Admin() == Logic_True, Language());
        view->set_Report(&report);
    }
    // The ranges are computed after the views have their report, as they come from its size and
    // the zoom. This also takes the views back to the start of the page.
    ReAdjustHorzScrollBars();
    ReAdjustVertScrollBars();
    Set_Pages_Buttons();
}

void O_ROForm::Show_Page(int page) {
    O_Report* report = Report();
    if (report == nullptr || F_DrawnReports.empty()) return;
    // The number is not checked here. Go_To_Page checks its own, and Set_Pages_Buttons turns off
    // the buttons that would lead past either end.
    report->set_Current_Page(page);
    for (O_DrawReport* view : F_DrawnReports) view->Invalidate();
    Set_Pages_Buttons();
}

void O_ROForm::First_Page() { Show_Page(0); }

void O_ROForm::Last_Page() {
    if (O_Report* report = Report()) Show_Page(report->PageCount() - 1);
}

void O_ROForm::Next_Page() {
    if (O_Report* report = Report()) Show_Page(report->Current_Page() + 1);
}

void O_ROForm::Prev_Page() {
    if (O_Report* report = Report()) Show_Page(report->Current_Page() - 1);
}

void O_ROForm::Set_Pages_Buttons() {
    const O_Report* report = Report();
    const int page = report != nullptr ? report->Current_Page() : 0;
    const int count = report != nullptr ? report->PageCount() : 0;
    // Pages count from 0. On page 2 of 3 the test 2 < 2 fails, so next and last go off while first
    // and previous stay on. Without a report or pages, 0 < -1 and 0 > 0 both fail and all four are
    // off.
    F_ToolBar->Status_Btn("SYS_BTN_LAST", Bool_To_Logic(page < count - 1));
    F_ToolBar->Status_Btn("SYS_BTN_NEXT", Bool_To_Logic(page < count - 1));
    F_ToolBar->Status_Btn("SYS_BTN_FIRST", Bool_To_Logic(page > 0 && count > 0));
    F_ToolBar->Status_Btn("SYS_BTN_PREV", Bool_To_Logic(page > 0 && count > 0));
    Update_Status_Bar(page);
}

namespace {

// No printer installed, or none validly selected: the operator is told; false.
bool Printer_Ready(T_Language language) {
    const std::vector<std::string> printers = plat::Printer::Printers();
    if (printers.empty()) {
        Show_Info_Box(language, "No Installed Printers", "No Installed Printers");
        return false;
    }
    const std::string& name = Program_Printer().PrinterName();
    // A selected name that is no longer among the installed printers is treated like no selection
    // at all.
    if (name.empty() || std::find(printers.begin(), printers.end(), name) == printers.end()) {
        Show_Info_Msg(language, "No Default Printer", "No Default Printer");
        return false;
    }
    return true;
}

}  // namespace

void O_ROForm::Print_Preview() {
    O_Report* report = Report();
    if (report == nullptr || !Printer_Ready(Language())) return;
    plat::Owned<O_PrnPrev> preview(plat::Make<O_PrnPrev>(nullptr));
    // The Owned pointer frees the preview at the end of this method, so closing the window must
    // not free it too.
    preview->set_release_On_Close(false);
    preview->Preview_Report(report, Language());
    preview->ShowModal();
}

void O_ROForm::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    O_Form::KeyDown(key, shift);
    const unsigned modifiers = shift & plat::shift::keys;
    // Page up and page down stop here whatever modifiers are held: alone or with Ctrl they go to
    // the tool bar, with others they do nothing. Setting the key to 0 marks it as used.
    if (key == plat::vk::prior || key == plat::vk::next) {
        if (modifiers == 0 || modifiers == plat::shift::ctrl) F_ToolBar->Page_Key(key, shift);
        key = 0;
        return;
    }
    if (F_DrawnReports.empty()) return;
    // The arrows scroll the first view while only one column or one row of views has room.
    int wide = 0;
    int high = 0;
    // The first MReports() views are the top row, so this counts the columns that have any width.
    for (int c = 0; c < MReports() && c < static_cast<int>(F_DrawnReports.size()); ++c)
        if (F_DrawnReports[static_cast<std::size_t>(c)]->Width() > 0) ++wide;
    for (int r = 0; r < NReports(); ++r) {
        // The first view of row r has index r * MReports(): with four columns the rows start at 0,
        // 4, 8 and 12.
        const auto i = static_cast<std::size_t>(r * MReports());
        if (i < F_DrawnReports.size() && F_DrawnReports[i]->Height() > 0) ++high;
    }
    // With several columns and several rows in sight the arrows are left alone, and the key keeps
    // its value for whoever handles it next.
    if (wide > 1 && high > 1) return;
    O_DrawReport& first = *F_DrawnReports.front();
    switch (key) {
        case plat::vk::left:
            first.Scroll_Step(plat::Scroll_Kind::horizontal, plat::Scroll_Code::line_up, 0);
            break;
        case plat::vk::right:
            first.Scroll_Step(plat::Scroll_Kind::horizontal, plat::Scroll_Code::line_down, 0);
            break;
        case plat::vk::up:
            first.Scroll_Step(plat::Scroll_Kind::vertical, plat::Scroll_Code::line_up, 0);
            break;
        case plat::vk::down:
            first.Scroll_Step(plat::Scroll_Kind::vertical, plat::Scroll_Code::line_down, 0);
            break;
        default:
            return;
    }
    key = 0;
}

void O_ROForm::Run_Canvas_Command(std::string_view command) {
    // Commands that change the configuration or the items run on to the last line, which lays the
    // report out again. Those that return early, such as sending mail, an abandoned load or an
    // unknown command, leave the report as it stands.
    TRep_Config* config = Rep_Config_Class();
    if (command == "_REP_SAVE_NEW") {
        // An empty id is what makes Save_Rep_Config ask for a caption and treat the configuration
        // as a new one.
        set_Rep_Config_Id("");
        Save_Rep_Config();
    } else if (command == "_REP_SAVE_DEF") {
        Save_Default_Rep_Config();
    } else if (command == "_REP_SAVE_NORMAL") {
        Save_Rep_Config();
    } else if (command == "_REP_DELETE") {
        // Only a configuration with an id has something stored to delete; the one in memory is
        // reset in either case.
        if (!Trim_View(config->Rep_Id()).empty()) config->Del_From_Disk();
        config->Init_Data();
    } else if (command == "_REP_LOAD_NORMAL") {
        if (Load_Rep_Config() != Logic_True) return;
    } else if (command == "_REP_BAREED_SEND") {
        Bareed_Send();
        return;
    } else if (command == "_REP_LOAD_DEF") {
        Load_Rep_Defaults();
    } else if (command == "_REP_RESTORE") {
        config->Init_Data();
        config->Load_System_Config();
        // Items can sit at any depth below the form, so the walk calls itself for each component.
        // It is a std::function because a plain lambda could not name itself.
        std::function<void(plat::Component&)> restore = [&](plat::Component& owner) {
            for (plat::Component* c : owner.Components()) {
                if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c)) item->Init_Item();
                restore(*c);
            }
        };
        restore(*this);
    } else {
        return;
    }
    // Make_View gives each view the same handler, so calling the one of the first view is enough.
    // It lays the report out once and returns to the page that was on show.
    if (F_DrawReport != nullptr && F_DrawReport->On_Look_Changed) F_DrawReport->On_Look_Changed();
}

int O_ROForm::Activate_Form() {
    Apply_Sum_Rep_Columns();
    const int result = O_Form::Activate_Form();
    // The definition file is read after the base activation and the fitting comes last, so that
    // the fitting measures the form as both have left it.
    Load_Form_Def_File(*this);
    // The query form follows this form's state through this flag: cleared here, set again in
    // DeActivate_Form.
    if (RQForm != nullptr) RQForm->Report_Closed = Logic_False;
    Fit_Form_To_Report();
    return result;
}

void O_ROForm::Apply_Sum_Rep_Columns() {
    T_Logic flag = Logic_False;
    // When Sum_Columns_Flag finds no setting to apply, tables and columns keep the footers they
    // were designed with. Otherwise one flag turns them all on or off.
    if (RQForm == nullptr || !Sum_Columns_Flag(RQForm->Sum_Rep_Columns(), flag)) return;
    O_Report* report = Report();
    if (report == nullptr) return;
    for (plat::Component* c : report->Components()) {
        auto* table = dynamic_cast<o_rep_table_abs*>(c);
        if (table == nullptr) continue;
        table->Rep_Footer_Draw = flag;
        table->Group_Footer_Draw = flag;
        table->Footer_Draw = flag;
        for (O_Rep_Column* c : table->Columns()) {
            // Only number columns sum; running totals keep their own setting.
            auto* column = dynamic_cast<O_Rep_Num_Column*>(c);
            if (column == nullptr || column->Accumlated != Logic_False) continue;
            column->Footer_Draw = flag;
            column->Group_Footer_Draw = flag;
            column->Prn_Page_Sum = flag;
            column->Prn_Rep_Sum = flag;
            column->Summed = flag;
        }
    }
}

void O_ROForm::Fit_Form_To_Report() {
    O_Report* report = Report();
    if (report == nullptr) return;
    int avail_w = 0;
    int avail_h = 0;
    if (plat::WinControl* parent = Parent()) {
        avail_w = parent->ClientWidth();
        avail_h = parent->ClientHeight();
        set_Height(avail_h);
    } else {
        avail_w = plat::Screen::Instance().Width();
        avail_h = plat::Screen::Instance().Height();
        set_Height(avail_h - 80);
    }
    // A form narrower than the report grows to fit it, and a wider one stretches the report. With
    // 1920 available and a report of 1000, a client width of 800 becomes 1050; a client width of
    // 1200 makes the form 1920 and the report 1870. A fixed width skips both.
    if (f_fixed_width == Logic_False) {
        if (ClientWidth() < report->ReportWidth()) {
            set_ClientWidth(report->ReportWidth() + 50);
            if (Width() > avail_w) set_Width(avail_w);
        } else if (report->ReportWidth() + 50 < avail_w) {
            set_Width(avail_w);
            report->set_ReportWidth(Width() - 50);
        }
    }
    // Centres the form in the parent or on the screen. On a screen of 1080 the height is 1000, so
    // the top comes to 40.
    set_Top((avail_h - Height()) / 2);
    set_Left((avail_w - Width()) / 2);
}

void O_ROForm::Do_Close_Query(plat::Component* sender, bool& can_close) {
    // Window messages run while a report is laid out, so a close request can arrive in the middle
    // of it. It is refused before the base form is asked, since closing would release the report
    // still being built.
    if (const O_Report* report = Report();
        report != nullptr && report->Process_Status() == InProcessing) {
        can_close = false;
        return;
    }
    O_Form::Do_Close_Query(sender, can_close);
}

void O_ROForm::Set_Lang(T_Language language) {
    if (language == Language()) return;
    O_Form::Set_Lang(language);
    // The language the form took (a one-language form keeps its own).
    if (O_Report* report = Report()) report->set_Language(Language());
    // Besides the buttons this rewrites the status text in the new language. The bar is still null
    // when the language is set before Create().
    if (F_ToolBar != nullptr) Set_Pages_Buttons();
    Reset_Views_Direction();
    // Made again in the new language on their next use.
    Free_Menus();
}

void O_ROForm::DeActivate_Form() {
    O_Form::DeActivate_Form();
    // The pages are given up when the form closes, not when it is destroyed, so a form kept for
    // later holds none. The next run lays the report out from the start.
    Release_Report();
    if (RQForm != nullptr) RQForm->Report_Closed = Logic_True;
}

O_Report* O_ROForm::Report() const {
    // Looks for the first report among the form's direct components at each call and keeps no
    // pointer, so the answer can be null and callers test it.
    for (plat::Component* c : Components())
        if (auto* report = dynamic_cast<O_Report*>(c)) return report;
    return nullptr;
}

TRep_Config* O_ROForm::Rep_Config_Class() {
    // The query form's configuration comes first, so both forms work on the same settings. Without
    // a query form one is made at the first call, owned by this form and kept for later calls.
    if (RQForm != nullptr) return &RQForm->Rep_Config_Class();
    if (F_Rep_Config == nullptr)
        F_Rep_Config = plat::Make<TRep_Config>(this, session_id(), Owner_Module_Id());
    return F_Rep_Config;
}

T_Logic O_ROForm::Load_Rep_Defaults() {
    TRep_Config* config = Rep_Config_Class();
    config->Init_Data();
    // The name is put in upper case here, in both saves and in the choice of a configuration, so
    // that all of them look under the same key.
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    const T_Logic loaded = config->Load_Default_Config();
    if (loaded == Logic_True) Copy_Rep_Config2Report();
    return loaded;
}

void O_ROForm::Copy_Rep_Config2Report() {
    const TRep_Config* config = Rep_Config_Class();
    std::vector<O_Rep_Custom_Item*> items;
    std::function<void(plat::Component&)> collect = [&](plat::Component& owner) {
        for (plat::Component* c : owner.Components()) {
            if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c)) items.push_back(item);
            collect(*c);
        }
    };
    // The items are gathered before any is changed, so nothing done to an item can disturb a
    // component list while it is being walked.
    collect(*this);
    for (O_Rep_Custom_Item* item : items) {
        config->Set_Item(*item, epItem);
        // Items whose visibility is fixed still take their other settings from Set_Item above, but
        // a stored mode can neither hide nor show them.
        if (item->Item_Mode() == imAlwaysHidden || item->Item_Mode() == imAlwaysVisible) continue;
        const int row = config->Get_Item_Row(item->Name());
        // An item the configuration has no row for keeps its present visibility.
        if (row < 0) continue;
        // Only "H" hides an item; any other stored value, an empty one included, shows it.
        if (config->Rep_Details().Get_Col("ITEM_MODE")->Get_AsText(row) == "H")
            item->Hide_Item();
        else
            item->Show_Item();
    }
}

int O_ROForm::Save_Default_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    // Stored under the form's module, whatever the configuration was made for.
    config->set_Owner_Module_Id(Owner_Module_Id());
    // This mark is what sets a default apart from a normal save, which writes "0". No caption is
    // asked for on this path.
    config->Put("DEFAULT_REP", "1");
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    return config->Save2Disk();
}

int O_ROForm::Save_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    // Without an id this is a new configuration and needs a caption. A blank answer gives up with
    // 0 before anything is put or stored; a given one serves both languages.
    if (Trim_View(config->Rep_Id()).empty()) {
        const std::string caption = Ask_Rep_Config_Caption(session_id(), Language());
        if (Trim_View(caption).empty()) return 0;
        config->Put("REP_ACAPTION", caption);
        config->Put("REP_LCAPTION", caption);
    }
    config->Put("DEFAULT_REP", "0");
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    return config->Save2Disk();
}

T_Logic O_ROForm::Load_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    const T_Language language = RQForm != nullptr ? RQForm->Language() : Language();
    const std::string id =
        Choose_Rep_Config(session_id(), config->GetOwner_Module_Id(), Upper_Text(Name()), language);
    if (id.empty()) return Logic_False;
    // The id must be in place before Disk2Class_By_Key, which reads the stored configuration by
    // that key. Only after a successful read do the settings reach the report's items.
    config->set_Rep_Id(id);
    if (config->Disk2Class_By_Key() != Logic_True) return Logic_False;
    Copy_Rep_Config2Report();
    return Logic_True;
}

std::string O_ROForm::Rep_Config_Id() { return Rep_Config_Class()->Rep_Id(); }

void O_ROForm::set_Rep_Config_Id(std::string_view id) { Rep_Config_Class()->set_Rep_Id(id); }

T_Logic O_ROForm::Count_Rep_Rows() const {
    return RQForm != nullptr ? RQForm->Count_Rep_Rows : Logic_False;
}

void O_ROForm::Release_Report() {
    if (O_Report* report = Report()) {
        report->ReleaseReport();
        report->Clear_Pages();
    }
}

bool O_ROForm::Export_To_Xlsx(const std::string& path, std::string& error) {
    const O_Report* report = Report();
    // Without a report the answer is false and error stays untouched, so a caller can't count on
    // finding a text in it.
    if (report == nullptr) return false;
    return Export_Report_To_Xlsx(*report, path, error);
}

void O_ROForm::Generate_Report(T_Printing_Device device) {
    O_Report* report = Report();
    if (report == nullptr) return;
    // Everything the layout reads is handed to the report first: configuration, margins, columns,
    // criteria and callbacks. FireReport then does the work, and whatever points to locals of this
    // method is taken back.
    TRep_Config* config = Rep_Config_Class();
    // Asked at every use: the query form's configuration goes with the query form, and the
    // report form may outlive it.
    report->Rep_Config_Class = [this] { return Rep_Config_Class(); };
    report->set_Page_Margins({config->pxLeft_Margin(), config->pxTop_Margin(),
                              config->pxRight_Margin(), config->pxBottom_Margin()});
    report->Count_Rep_Rows = Count_Rep_Rows();
    report->Print_Grp_Rows = RQForm != nullptr ? RQForm->Print_Grp_Rows : Logic_False;
    report->Opened_From_Query_Form = RQForm != nullptr;
    // The column layout the query form names shows exactly its columns in the first table.
    report->Selected_Columns = [this] {
        return Selected_Rep_Columns(session_id(), Name(),
                                    RQForm != nullptr ? RQForm->selected_columns_id : "");
    };
    // Must come before FireReport, so that hidden items and changed settings count in this layout
    // and not only in the next.
    Copy_Rep_Config2Report();
    // Every run prints in the form's language, whatever language the report was made in.
    if (Language() != LANG_NONE) report->set_Language(Language());
    // On the printer the elements go straight onto the job's pages.
    std::unique_ptr<Report_Printer_Painter> printer_pages;
    // Pages are painted straight to the printer only while a print job is already open; otherwise
    // the report gets no printer canvas here.
    if (device == pdPrinter && Program_Printer().Printing()) {
        plat::Printer& printer = Program_Printer();
        printer_pages = std::make_unique<Report_Printer_Painter>(printer);
        report->set_Printer_Canvas(printer_pages.get(), printer.PageWidth(), printer.PageHeight());
    }
    // The criteria as the queries' parameter fields: each control's value under its name.
    O_Flds params;
    if (RQForm != nullptr) RQForm->copy_Controls_data2Flds(params);
    assign_open_query_params_flds(params);
    report->set_session_id(session_id());
    report->set_Module_Id(Owner_Module_Id());
    report->Extra_Where_Lines = &F_Extra_Where;
    report->Extra_Filter_Lines = &F_Extra_Rep_Filter;
    // This holds a reference to the local fields, so it has to be cleared again before the method
    // returns.
    report->Fill_Query_Params = [&params](T_Language, O_Flds& fields) {
        fields.Copy_Flds_Data(params);
    };
    // The page views of the form repaint as the report grows and when its page changes.
    const auto repaint_views = [this] {
        for (plat::Component* c : Components())
            if (auto* view = dynamic_cast<O_DrawReport*>(c)) view->Invalidate();
    };
    report->Paint_In_Views = [repaint_views](const O_Element&) { repaint_views(); };
    report->Client_Width = [this] { return ClientWidth(); };
    report->Report_Changed = [repaint_views](const O_Element*) { repaint_views(); };
    // The driving query takes the criteria as the tables' queries do, fragments included.
    if (report->Query != nullptr) report->Query->set_Query_Flds(&params);
    for (plat::Component* c : report->Components())
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c); table != nullptr && table->Query)
            table->Query->set_Query_Flds(&params);
    // Cancel_Report sets this flag. Cleared here, a stop asked for in an earlier run does not end
    // the new one.
    report->Stop_Requested = false;
    report->ReleaseReport();
    report->FireReport(device);
    // The parameter fields and the printer's pages live only while the report is laid out.
    report->Fill_Query_Params = nullptr;
    // printer_pages is freed when this method ends, so the report must let go of it first.
    report->set_Printer_Canvas(nullptr, 0, 0);
    // Only a screen run touches the views, and it starts them at page 0; a caller that wants
    // another page asks for it afterwards.
    if (device == pdScreen) Show_On_Canvas(*report, 0);
    // A query that could not be opened left its rows out: the operator is told (also while the
    // form's start holds boxes back), the report would otherwise look merely empty.
    if (report->Query_Error() != 0) Show_Unheld_Error_Msg(Language(), report->Query_Error());
}

int O_ROForm::Load_Report_Form_Template(std::string_view file_name) {
    O_Report_Template_Hooks hooks;
    // The hooks receive the SQL found in the template and give it a query connected to the
    // session's system database. They are used only during the Load_Report_Template call below.
    hooks.Report_SQL = [this](const Text_Lines& sql) {
        // One query serves the report and is used again when another template is loaded.
        if (!F_Template_Report_Query) F_Template_Report_Query = std::make_unique<O_Query>();
        F_Template_Report_Query->set_db_info(Get_Sys_DB_Info(session_id()));
        F_Template_Report_Query->set_SQL(sql);
    };
    hooks.Table_SQL = [this](o_rep_table_abs& table, const Text_Lines& sql) {
        if (table.Query == nullptr) {
            // The table gets a bare pointer while the form owns the query through this list, so an
            // entry must not be removed as long as its table exists. A table that already has a
            // query keeps it and only takes the new connection and SQL.
            F_Template_Queries.push_back(std::make_unique<O_Query>());
            table.Query = F_Template_Queries.back().get();
        }
        table.Query->set_db_info(Get_Sys_DB_Info(session_id()));
        table.Query->set_SQL(sql);
    };
    Load_Report_Template(file_name, *this, hooks);
    return 0;
}

// ---- Running

void O_ROForm::Fire_Report(T_Printing_Device device) {
    // The cancel button is on only for the length of the run. It can be pressed then because
    // pending window messages run while the report is laid out.
    F_ToolBar->Status_Btn("SYS_BTN_CANCELREPORT", Logic_True);
    F_IS_CANCEL_NOW = false;
    // The first screen run turns the single column into a grid of 4 by 4, which is 16 views. This
    // comes before the layout, so that Show_On_Canvas finds all of them when it hands out the
    // report.
    if (device == pdScreen && MReports() == 1) {
        set_MReports(4);
        set_NReports(4);
    }
    F_Report_Fired_Before = Logic_True;
    // Generate_Report releases the pages before every run, so that a run from the query form
    // with the report form still open shows the new criteria.
    Generate_Report(device);
    F_ToolBar->Status_Btn("SYS_BTN_CANCELREPORT", Logic_False);
    Set_Zoom_Buttons();
    // Runs after the layout because it needs the new scroll ranges to find the side where reading
    // starts.
    if (device == pdScreen) Reset_Views_Direction();
}

void O_ROForm::Refresh_Report() {
    O_Report* report = Report();
    // The button can be pressed in the middle of a layout. Going on would release the very pages
    // being built, so the request is dropped.
    if (report != nullptr && report->Process_Status() == InProcessing) return;
    Release_Report();
    Fire_Report(pdScreen);
}

void O_ROForm::Cancel_Report() {
    if (Ask_Confirm_Caption_Msg(Language(), "S_STOP_REP", "هل تريد الإيقاف ؟",
                                "Do you want to stop?") != Logic_True)
        return;
    F_IS_CANCEL_NOW = true;
    // Nothing is torn down here. The flag only tells the running layout to stop, and Fire_Report
    // then finishes in its usual way.
    if (O_Report* report = Report()) report->Stop_Requested = true;
}

// ---- The page-view grid

plat::Rect O_ROForm::Work_Area() const {
    // The client area less the visible tool bar above and status bar below: a client of 0 to 600
    // with a bar ending at 40 and a status bar starting at 580 leaves 40 to 580. In a very low
    // window the bottom is raised to the top, so the height is never negative.
    plat::Rect area = ClientRect();
    if (plat::WinControl* bar = Panel(); bar != nullptr && bar->Visible())
        area.Top = std::max(area.Top, bar->Top() + bar->Height());
    if (F_Status_Bar != nullptr && F_Status_Bar->Visible())
        area.Bottom = std::min(area.Bottom, F_Status_Bar->Top());
    if (area.Bottom < area.Top) area.Bottom = area.Top;
    return area;
}

void O_ROForm::set_MReports(int m) {
    // From 1 to 5 columns are allowed, and m columns need m - 1 splitters. The present count
    // returns at once, which saves rebuilding the grid.
    if (m < 1 || m > 5 || m == MReports()) return;
    // New splitters start at the left edge, from where the operator drags them into the grid.
    const int left = ClientRect().Left;
    while (static_cast<int>(F_MReports.size()) > m - 1) F_MReports.pop_back();
    while (static_cast<int>(F_MReports.size()) < m - 1) F_MReports.push_back(left);
    // Surplus views go from the end of the list, each freed and then dropped so that no dead
    // pointer stays. The first view always survives, as the grid never has fewer than one cell.
    while (static_cast<int>(F_DrawnReports.size()) > m * NReports()) {
        F_DrawnReports.back()->Free();
        F_DrawnReports.pop_back();
    }
    while (static_cast<int>(F_DrawnReports.size()) < m * NReports())
        F_DrawnReports.push_back(Make_View());
    F_DrawReport = F_DrawnReports.empty() ? nullptr : F_DrawnReports.front();
    // View i stands in column i % m and row i / m, so a new m moves existing views to other cells.
    // That is why all ranges and bounds are computed again.
    ReAdjustHorzScrollBars();
    ReAdjustVertScrollBars();
    Arrange_Report_Views();
}

void O_ROForm::set_NReports(int n) {
    if (n < 1 || n > 5 || n == NReports()) return;
    // Row splitters start below the tool bar and not at the client's top, where the bar would
    // cover them. The rest works as for columns.
    const int top = Work_Area().Top;
    while (static_cast<int>(F_NReports.size()) > n - 1) F_NReports.pop_back();
    while (static_cast<int>(F_NReports.size()) < n - 1) F_NReports.push_back(top);
    while (static_cast<int>(F_DrawnReports.size()) > MReports() * n) {
        F_DrawnReports.back()->Free();
        F_DrawnReports.pop_back();
    }
    while (static_cast<int>(F_DrawnReports.size()) < MReports() * n)
        F_DrawnReports.push_back(Make_View());
    F_DrawReport = F_DrawnReports.empty() ? nullptr : F_DrawnReports.front();
    ReAdjustHorzScrollBars();
    ReAdjustVertScrollBars();
    Arrange_Report_Views();
}

void O_ROForm::Arrange_Report_Views() {
    if (F_DrawnReports.empty()) return;
    const plat::Rect area = Work_Area();
    // A single view has no splitters to measure from and takes the whole work area.
    if (F_DrawnReports.size() == 1) {
        F_DrawnReports.back()->SetBounds(area.Left, area.Top, area.Width(), area.Height());
    } else {
        const int m = MReports();
        const int n = NReports();
        for (std::size_t i = 0; i < F_DrawnReports.size(); ++i) {
            // The list runs row by row: with four columns, view 6 stands in column 2 of row 1.
            const int c = static_cast<int>(i) % m;
            const int r = static_cast<int>(i) / m;
            const T_View_Span h = View_Span(F_MReports, c, m, area.Left, area.Right);
            const T_View_Span v = View_Span(F_NReports, r, n, area.Top, area.Bottom);
            // Splitters lying on each other or at an edge can leave a cell no room. Its size is
            // held at 0, and KeyDown then does not count it as visible.
            F_DrawnReports[i]->SetBounds(h.from, v.from, std::max(0, h.to - h.from),
                                         std::max(0, v.to - v.from));
        }
    }
    if (plat::WinControl* bar = Panel()) bar->Realign();
}

void O_ROForm::ReAdjustHorzScrollBars() {
    const O_Report* report = Report();
    const int m = MReports();
    for (std::size_t i = 0; i < F_DrawnReports.size(); ++i) {
        O_DrawReport& view = *F_DrawnReports[i];
        const bool row0 = static_cast<int>(i) / m == 0;
        // The range is the report's width at the present zoom: 800 at 150 percent gives 1200.
        // Unless free scrolling is on, only the top row gets one; a range of 0 marks the views
        // that follow.
        const int range = report != nullptr && (F_HorzFreeScroll || row0)
                              ? report->NetReportWidth() * F_ZoomPercent / 100
                              : 0;
        view.set_Range(plat::Scroll_Kind::horizontal, range);
        // Arabic reports are read from the right, so they start at the far end: a range of 1200 in
        // a view 500 wide gives position 700. The range has to be set before the position.
        if (range > 0)
            view.set_Position(plat::Scroll_Kind::horizontal,
                              Language() == ARABIC ? range - view.ClientWidth() : 0);
    }
    Follow_Bottom_Views();
}

void O_ROForm::Follow_Bottom_Views() {
    const auto m = static_cast<std::size_t>(MReports());
    // Starts at the second row, and i % m names the top view of the same column: with four
    // columns, view 6 takes the position of view 2.
    for (std::size_t i = m; i < F_DrawnReports.size(); ++i)
        F_DrawnReports[i]->Follow_Position(
            plat::Scroll_Kind::horizontal,
            F_DrawnReports[i % m]->Shown_Position(plat::Scroll_Kind::horizontal));
}

void O_ROForm::ReAdjustVertScrollBars() {
    const O_Report* report = Report();
    const int m = MReports();
    for (std::size_t i = 0; i < F_DrawnReports.size(); ++i) {
        O_DrawReport& view = *F_DrawnReports[i];
        const bool col0 = static_cast<int>(i) % m == 0;
        // Here the first column holds the range, and the other views in its row follow it. Every
        // view returns to the top of the page, in either language.
        const int range = report != nullptr && (F_VertFreeScroll || col0)
                              ? report->ReportHeight() * F_ZoomPercent / 100
                              : 0;
        view.set_Range(plat::Scroll_Kind::vertical, range);
        if (range > 0) view.set_Position(plat::Scroll_Kind::vertical, 0);
        view.Follow_Position(plat::Scroll_Kind::vertical, 0);
    }
}

void O_ROForm::set_FreeScrollHorz(bool on) {
    F_HorzFreeScroll = on;
    ReAdjustHorzScrollBars();
}

void O_ROForm::set_FreeScrollVert(bool on) {
    F_VertFreeScroll = on;
    ReAdjustVertScrollBars();
}

namespace {
int view_index(const std::vector<O_DrawReport*>& views, const O_DrawReport& view) {
    const auto it = std::find(views.begin(), views.end(), &view);
    // Gives -1 for a view outside the grid, which the scroll handlers take as nothing to do.
    return it == views.end() ? -1 : static_cast<int>(it - views.begin());
}
// Views without a range of their own follow by their position alone, with no scroll bar.
void follow(O_DrawReport& view, plat::Scroll_Kind bar, int position) {
    if (view.Range(bar) == 0)
        view.Follow_Position(bar, position);
    else
        view.set_Position(bar, position);
    view.Invalidate();
}
}  // namespace

void O_ROForm::HScrolled(O_DrawReport& view, int delta) {
    (void)delta;
    // With free scrolling each view moves alone. Otherwise the views below in the same column take
    // over the new position, which is read from the view, so delta is not needed. With four
    // columns and four rows, view 1 moves views 5, 9 and 13.
    if (F_HorzFreeScroll) return;
    const int i = view_index(F_DrawnReports, view);
    if (i < 0) return;
    const int m = MReports();
    const int position = view.Position(plat::Scroll_Kind::horizontal);
    for (int k = 1; k < NReports(); ++k) {
        const auto j = static_cast<std::size_t>(i + k * m);
        if (j < F_DrawnReports.size())
            follow(*F_DrawnReports[j], plat::Scroll_Kind::horizontal, position);
    }
}

void O_ROForm::VScrolled(O_DrawReport& view, int delta) {
    (void)delta;
    // The same for a row, starting from its first view, which holds the vertical range: with four
    // columns, view 4 moves views 5, 6 and 7.
    if (F_VertFreeScroll) return;
    const int i = view_index(F_DrawnReports, view);
    if (i < 0) return;
    const int position = view.Position(plat::Scroll_Kind::vertical);
    for (int k = 1; k < MReports(); ++k) {
        const auto j = static_cast<std::size_t>(i + k);
        if (j < F_DrawnReports.size())
            follow(*F_DrawnReports[j], plat::Scroll_Kind::vertical, position);
    }
}

void O_ROForm::Reset_Views_Direction() {
    // The menus are built again for the language, and each view goes back to the side where
    // reading starts. Without views the mail table is not looked up.
    const bool with_mail = !F_DrawnReports.empty() && Bareed_Table_Exists(session_id()) == 0;
    for (O_DrawReport* view : F_DrawnReports) {
        view->Build_Popup_Menu(with_mail, Current_User().Is_Admin() == Logic_True, Language());
        const int range = view->Range(plat::Scroll_Kind::horizontal);
        view->set_Position(plat::Scroll_Kind::horizontal,
                           Language() == ARABIC ? range - view->ClientWidth() : 0);
    }
    // Comes last, since it copies the top row's positions that the loop has just set.
    Follow_Bottom_Views();
}

// ---- Splitter drags

void O_ROForm::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    O_Form::MouseDown(button, shift, x, y);
    if (MReports() <= 1 && NReports() <= 1) return;
    // Each press starts afresh. The two tests below can both succeed where a column splitter
    // crosses a row splitter, and then both are dragged.
    F_OkToDrag = dtNone;
    if (const int m = Splitter_At(F_MReports, x); m > 0) {
        F_Oldm = m;
        F_Oldx = x;
        // Splitter_At counts from 1, hence m - 1. The offset is how far into the bar the mouse
        // took hold: a bar at 200 gripped at 203 gives 3, which keeps it from jumping to the
        // pointer.
        F_xOffset = x - F_MReports[static_cast<std::size_t>(m - 1)];
        F_OkToDrag = dtHorz;
    }
    if (const int n = Splitter_At(F_NReports, y); n > 0) {
        F_Oldn = n;
        F_Oldy = y;
        F_yOffset = y - F_NReports[static_cast<std::size_t>(n - 1)];
        F_OkToDrag = F_OkToDrag == dtHorz ? dtBoth : dtVert;
    }
    if (F_OkToDrag != dtNone) Invalidate();
}

void O_ROForm::MouseMove(plat::Shift_State shift, int x, int y) {
    O_Form::MouseMove(shift, x, y);
    // During a drag only the remembered mouse position changes, and Paint shows the bar there. The
    // splitters and views stay where they are until MouseUp.
    if (F_OkToDrag != dtNone) {
        if (F_OkToDrag != dtVert) F_Oldx = x;
        if (F_OkToDrag != dtHorz) F_Oldy = y;
        Invalidate();
        return;
    }
    const bool on_col = MReports() > 1 && Splitter_At(F_MReports, x) > 0;
    const bool on_row = NReports() > 1 && Splitter_At(F_NReports, y) > 0;
    set_Cursor(on_col && on_row ? plat::Cursor::cross
               : on_col         ? plat::Cursor::size_we
               : on_row         ? plat::Cursor::size_ns
                                : plat::Cursor::default_cursor);
}

void O_ROForm::MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    O_Form::MouseUp(button, shift, x, y);
    if (F_OkToDrag == dtNone) return;
    const plat::Rect client = ClientRect();
    // Now the new place is written to the splitter list, for one direction or both. The views take
    // their new bounds from it at the end.
    if (F_OkToDrag == dtHorz || F_OkToDrag == dtBoth)
        Drop_Splitter(F_MReports, F_Oldm, x, F_xOffset, client.Left, client.Right);
    if (F_OkToDrag == dtVert || F_OkToDrag == dtBoth)
        Drop_Splitter(F_NReports, F_Oldn, y, F_yOffset, client.Top, client.Bottom);
    // Cleared before the repaint, so that the next Paint no longer draws the dragged bar.
    F_OkToDrag = dtNone;
    Invalidate();
    Arrange_Report_Views();
}

void O_ROForm::Paint(plat::Canvas& canvas) {
    O_Form::Paint(canvas);
    const plat::Rect area = Work_Area();
    const auto bar = [&canvas](const plat::Rect& r, bool vertical) {
        canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
        canvas.brush = {plat::color::silver, plat::Brush_Style::solid};
        canvas.Rectangle(r);
        // Two thin lines inside the silver bar give it a raised look: a bar at 200 has a grey line
        // at 201 and a white one at 203.
        const int a = (vertical ? r.Left : r.Top) + 1;
        const int b = (vertical ? r.Left : r.Top) + 3;
        canvas.pen.Color_ = plat::color::gray;
        if (vertical) {
            canvas.Move_To(a, r.Top);
            canvas.Line_To(a, r.Bottom);
        } else {
            canvas.Move_To(r.Left, a);
            canvas.Line_To(r.Right, a);
        }
        canvas.pen.Color_ = plat::color::white;
        if (vertical) {
            canvas.Move_To(b, r.Top);
            canvas.Line_To(b, r.Bottom);
        } else {
            canvas.Move_To(r.Left, b);
            canvas.Line_To(r.Right, b);
        }
    };
    if (MReports() > 1)
        for (const int x : F_MReports) bar({x, area.Top, x + Splitter_Size, area.Bottom}, true);
    if (NReports() > 1)
        for (int& y : F_NReports) {
            // The reference writes the correction back to the list: a row splitter that has come
            // to lie above the work area, as when the tool bar grows, is brought down to its top.
            if (y < area.Top) y = area.Top;
            bar({area.Left, y, area.Right, y + Splitter_Size}, false);
        }
    // The bars being dragged.
    canvas.brush = {plat::color::gray, plat::Brush_Style::solid};
    // The bar is drawn at the mouse less the grip: with the mouse at 250 and an offset of 3 it
    // starts at 247.
    if (F_OkToDrag == dtHorz || F_OkToDrag == dtBoth)
        canvas.Fill_Rect(
            {F_Oldx - F_xOffset, area.Top, F_Oldx - F_xOffset + Splitter_Size, area.Bottom});
    if (F_OkToDrag == dtVert || F_OkToDrag == dtBoth)
        canvas.Fill_Rect(
            {area.Left, F_Oldy - F_yOffset, area.Right, F_Oldy - F_yOffset + Splitter_Size});
}

void O_ROForm::Resize() {
    O_Form::Resize();
    // The status bar is placed first, because Work_Area takes the bottom of the grid from its top.
    if (F_Status_Bar != nullptr)
        F_Status_Bar->SetBounds(0, ClientHeight() - F_Status_Bar->Height(), ClientWidth(),
                                F_Status_Bar->Height());
    Arrange_Report_Views();
}

// ---- Zoom, status, search

void O_ROForm::Set_Views_Zoom() {
    // Each view gets the report again after its zoom changes, and the ranges follow because they
    // are scaled by the same percentage. A zoom therefore also returns the views to the start of
    // the page.
    for (O_DrawReport* view : F_DrawnReports) {
        view->set_Zoom_Percent(F_ZoomPercent);
        if (O_Report* report = Report()) view->set_Report(report);
    }
    ReAdjustHorzScrollBars();
    ReAdjustVertScrollBars();
}

void O_ROForm::Zoom_In() {
    const int zoom = Zoom_In_Step(F_ZoomPercent);
    // An unchanged step means the limit is reached, so the views keep their scroll position.
    if (zoom == F_ZoomPercent) return;
    F_ZoomPercent = zoom;
    Set_Views_Zoom();
    Set_Zoom_Buttons();
}

void O_ROForm::Zoom_Out() {
    const int zoom = Zoom_Out_Step(F_ZoomPercent);
    if (zoom == F_ZoomPercent) return;
    F_ZoomPercent = zoom;
    Set_Views_Zoom();
    Set_Zoom_Buttons();
}

void O_ROForm::Set_Zoom_Buttons() {
    F_ToolBar->Status_Btn("SYS_BTN_ZOOM_OUT", Bool_To_Logic(F_ZoomPercent > Zoom_Min));
    F_ToolBar->Status_Btn("SYS_BTN_ZOOM_IN", Bool_To_Logic(F_ZoomPercent < Zoom_Max));
}

void O_ROForm::Update_Status_Bar(int page) {
    const O_Report* report = Report();
    if (F_Status_Bar != nullptr)
        F_Status_Bar->set_Caption(
            Page_Status_Text(Language(), page, report != nullptr ? report->PageCount() : 0));
}

std::string O_ROForm::Status_Text() const {
    return F_Status_Bar != nullptr ? F_Status_Bar->Caption() : std::string();
}

void O_ROForm::Search_Report() {
    O_Report* report = Report();
    if (report == nullptr || F_ToolBar->Search_Edit() == nullptr) return;
    // Search4Value works on the report itself. Showing the report's current page afterwards
    // repaints the views wherever the search has left it.
    report->Search_Value = F_ToolBar->Search_Edit()->AsText();
    report->Search4Value();
    Show_Page(report->Current_Page());
}

void O_ROForm::Go_To_Page() {
    O_Report* report = Report();
    if (report == nullptr || F_ToolBar->go_page_Edit() == nullptr) return;
    // The operator counts pages from 1 and the report from 0: "3" goes to page 2. An empty entry
    // or plain words read as 0, become -1 and are ignored.
    const int page = std::atoi(F_ToolBar->go_page_Edit()->AsText().c_str()) - 1;
    if (page >= 0 && page < report->PageCount()) Show_Page(page);
}

// ---- Printing

void O_ROForm::Set_Printers_Data_From_Config() {
    Program_Printer().set_Landscape(Rep_Config_Class()->Page_Orientation() == poLandscape);
}

void O_ROForm::Print_Report() {
    O_Report* report = Report();
    if (report == nullptr || !Printer_Ready(Language())) return;
    const int count = report->PageCount();
    if (count == 0) return;
    // The configured orientation goes to the printer before the dialog opens. It is copied back
    // into the configuration after it, since the operator can change it there.
    Set_Printers_Data_From_Config();
    plat::Owned<plat::Printer_Dialog> dialog(plat::Make<plat::Printer_Dialog>(nullptr));
    // A page range is offered only when there is more than one page to choose from.
    if (count >= 2) {
        dialog->Min_Page = 1;
        dialog->From_Page = 1;
        dialog->Max_Page = count;
        dialog->To_Page = count;
    }
    const std::optional<T_Printer_Selection> target = Ask_Print_Target(*dialog);
    // A cancelled dialog ends printing: no layout is offered and nothing prints.
    if (!target) return;
    if (plat::Application* app = plat::Application::Instance()) app->BringToFront();
    plat::Printer& printer = Program_Printer();
    Rep_Config_Class()->set_Page_Orientation(printer.Landscape() ? poLandscape : poPortrait);
    int from = 0;
    int to = count - 1;
    if (dialog->Pages_Chosen && count >= 2) {
        // Turns the dialog's range, counted from 1, into page indexes inside the report. Of 5
        // pages, 2 to 9 gives 1 to 4. A last page before the first, such as 4 to 2, gives 3 to 3,
        // a single page.
        from = std::clamp(dialog->From_Page, 1, count) - 1;
        to = std::clamp(dialog->To_Page, from + 1, count) - 1;
    }
    printer.Copies = std::max(1, dialog->Copies);
    printer.Title = Title().Get(Language());
    // The chosen printer serves a print layout as well as the report's own pages.
    const T_Printer_Selection former = Get_Current_Printer();
    Set_Current_Printer(*target);
    if (Print_Report_Choose_Preprint(*this) == Logic_True) {
        Set_Current_Printer(former);
        return;
    }
    if (!Begin_Print_Doc()) {
        Show_Info_Box(Language(), "ERROR...", "ERROR...");
        Set_Current_Printer(former);
        return;
    }
    // The report only borrows this local painter and has to give it up before the method ends.
    // That is done after the try block, so it also happens when a page fails.
    Report_Printer_Painter painter(printer);
    report->set_Printer_Canvas(&painter, printer.PageWidth(), printer.PageHeight());
    // Scales the report to fill the sheet, each direction on its own: 4800 printer pixels for a
    // report 800 wide give 6. The max guards against dividing by zero.
    const long double x_ratio =
        static_cast<long double>(printer.PageWidth()) / std::max(1, report->NetReportWidth());
    const long double y_ratio = static_cast<long double>(printer.PageHeight()) /
                                std::max(1, report->ReportHeight()) * report->Margin_Height_Ratio();
    plat::Owned<TABORT_PRINTING> status(plat::Make<TABORT_PRINTING>(this));
    status->Set_Language(Language());
    status->Show();
    const int total = to - from + 1;
    bool failed = false;
    try {
        // n counts from the start of the chosen range: from 1 to 4 prints indexes 1, 2, 3 and 4,
        // shown as 1 to 4 of 4. An abort is noticed before the next page begins.
        for (int n = 0; n <= to - from && !status->Aborted; ++n) {
            status->Page_Lbl->set_Caption(Printing_Page_Text(Language(), n + 1, total));
            // Without running the messages here the status window could neither redraw nor receive
            // the operator's abort.
            if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
            report->PrintPageRatio(from + n, x_ratio, y_ratio);
            // A new sheet comes only between pages; one after the last would print blank.
            if (n < to - from) printer.NewPage();
        }
    } catch (const std::exception&) {
        // The failure is only noted here, so that the job, the status window and the printer are
        // put in order before the operator is told.
        failed = true;
    }
    report->set_Printer_Canvas(nullptr, 0, 0);
    if (status->Aborted || failed)
        Abort_Printing();
    else
        End_Print_Doc();
    status->Close();
    Set_Current_Printer(former);
    printer.Copies = 1;
    if (failed) Show_Info_Box(Language(), "ERROR...", "ERROR...");
}

void O_ROForm::Print_To_File() {
    O_Report* report = Report();
    if (report == nullptr || report->PageCount() == 0) return;
    // Taken before the output changes to the PDF printer; the selection is put back once the
    // document ends or fails to start.
    const T_Printer_Selection former = Get_Current_Printer();
    oldport = former.port;
    const std::string file = Ask_Output_File("Print To File", "PDF|*.pdf", "pdf", "Untitled.pdf");
    if (file.empty()) return;
    Set_Current_Printer({plat::Printer::pdf_printer, Print_File_Port, file});
    // Must follow the choice of printer, as the orientation is set on the printer in use at that
    // moment.
    Set_Printers_Data_From_Config();
    plat::Printer& printer = Program_Printer();
    printer.Title = Title().Get(Language());
    if (!Begin_Print_Doc()) {
        Show_Info_Box(Language(), "ERROR...", "ERROR...");
        Set_Current_Printer(former);
        return;
    }
    Report_Printer_Painter painter(printer);
    report->set_Printer_Canvas(&painter, printer.PageWidth(), printer.PageHeight());
    // The report's width as seen on the screen: 960 pixels at 96 per inch are 10 inches.
    const long double width_inch =
        static_cast<long double>(report->NetReportWidth()) / std::max(1, Screen_PPI_X());
    // One ratio serves both directions, so the page keeps its proportions. Printer over screen
    // resolution, such as 600 / 96 = 6.25, keeps the screen size, and Print_To_File_Ratio scales
    // that for the page width.
    const long double ratio =
        Print_To_File_Ratio(printer.PageWidth(), printer.PixelsPerInch(), width_inch) *
        printer.PixelsPerInch() / std::max(1, Screen_PPI_X());
    bool failed = false;
    try {
        for (int page = 0; page < report->PageCount(); ++page) {
            report->PrintPageRatio(page, ratio, ratio);
            if (page < report->PageCount() - 1) printer.NewPage();
        }
    } catch (const std::exception&) {
        failed = true;
    }
    // Outside the try block, so the report lets go of the local painter after a failed page as
    // well.
    report->set_Printer_Canvas(nullptr, 0, 0);
    End_Print_Doc();
    Set_Current_Printer(former);
    if (failed) Show_Info_Box(Language(), "ERROR...", "ERROR...");
}

}  // namespace qzv
