// The sponsor change request form and the sponsor change process.
#include "directsales/desktop/sponsor_request_forms.h"

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/distr_numbering.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/sponsor_change.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using C = T_Master_Ctrl;

// Records requests to move a member under another sponsor, and carries them out. The request form
// is built from this static table and stores the member, the present sponsor and the wanted one.
// The process form gathers open requests or typed rows in a grid and hands them to
// Change_Requested_Sponsors. Both read members through Read_Request_Distr and test a typed sponsor
// with Check_Requested_Sponsor. A loaded request whose status is past new has its entry buttons
// switched off.
const T_Master_Member& Sponsor_Request_Member() {
    // The ids are lookup keys for Ctrl and Field in the methods below, so renaming one means
    // changing those calls too. Entries with an empty field and Saved false are not stored;
    // Show_Distr fills them. The present sponsor's control is OLD_SPONSOR_ID although its field is
    // SPONSOR_ID.
    static const T_Master_Member member = {
        "TT_DS_CHANGE_SPONSOR_REQUEST",
        "T_DS_CHANGE_SPONSOR_REQUEST",
        "T_DS_CHANGE_SPONSOR_REQUEST",
        "DS_CHANGE_SPONSOR_REQUEST",
        "DS_CHANGE_SPONSOR_REQUEST_TBL",
        "DS_CHANGE_SPONSOR_REQUEST",
        "مستند طلب تغيير راعي",
        "Change spomsor request",
        T_Master_Key_Rule::On_Change,
        false,
        {
            {.Id = "DOC_DATE",
             .Field = "DOC_DATE",
             .Kind = C::Date,
             .ACaption = "التاريخ",
             .LCaption = "Date",
             .Display = true},
            {.Id = "Distr_Id",
             .Field = "DISTR_ID",
             .Kind = C::Foreign,
             .ACaption = "رقم الموزع",
             .LCaption = "Distr ID",
             .Dict_Id = "DS_DISTR"},
            {.Id = "Short_Name",
             .Field = "",
             .Kind = C::Edit,
             .ACaption = "الاسم ",
             .LCaption = "Name",
             .Saved = false,
             .Display = true},
            {.Id = "Distr_Level",
             .Field = "DISTR_LEVEL",
             .Kind = C::Number,
             .ACaption = "المستوى",
             .LCaption = "Level",
             .Display = true},
            {.Id = "OLD_SPONSOR_ID",
             .Field = "SPONSOR_ID",
             .Kind = C::Edit,
             .ACaption = "رقم الراعى",
             .LCaption = "Sponsor ID",
             .Display = true},
            {.Id = "OLD_SPONSOR_Name",
             .Field = "",
             .Kind = C::Edit,
             .ACaption = "الاسم",
             .LCaption = "Name",
             .Saved = false,
             .Display = true},
            {.Id = "OLD_SPONSOR_LEVEL",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "المستوى",
             .LCaption = "Level",
             .Saved = false,
             .Display = true},
            {.Id = "NEW_SPONSOR_ID",
             .Field = "NEW_SPONSOR_ID",
             .Kind = C::Foreign,
             .ACaption = "الراعى الجديد",
             .LCaption = "New Sponsor",
             .Dict_Id = "DS_DISTR"},
            {.Id = "SPONSOR_Name",
             .Field = "",
             .Kind = C::Edit,
             .ACaption = "الاسم",
             .LCaption = "Name",
             .Saved = false,
             .Display = true},
            {.Id = "new_SPONSOR_LEVEL",
             .Field = "",
             .Kind = C::Number,
             .ACaption = "المستوى",
             .LCaption = "Level",
             .Saved = false,
             .Display = true},
            {.Id = "VOID",
             .Field = "VOID",
             .Kind = C::Check,
             .ACaption = "ملغي",
             .LCaption = "Void"},
            {.Id = "STATUS",
             .Field = "STATUS",
             .Kind = C::Combo,
             .ACaption = "الحالة",
             .LCaption = "Status",
             .Display = true,
             .Items = {{"10", "جديدة", "New"}, {"20", "تمت", "Done"}}},
            {.Id = "SERVICE_CENTER",
             .Field = "SERVICE_CENTER",
             .Kind = C::Foreign,
             .ACaption = "مركز الخدمة",
             .LCaption = "Service Center",
             .Dict_Id = "SA_SA_LOC",
             .Display = true},
            {.Id = "DISTR_ICODE",
             .Field = "",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Saved = false,
             .Hidden = true},
            {.Id = "NEW_SPONSOR_ICODE",
             .Field = "",
             .Kind = C::Edit,
             .ACaption = "",
             .LCaption = "",
             .Saved = false,
             .Hidden = true},
        },
        {},
        nullptr,
        true,
        "Remarks",
    };
    return member;
}

// The data-entry buttons a done request leaves disabled.
constexpr const char* Sponsor_Request_Entry_Buttons[] = {"SYS_BTN_SAVE", "SYS_BTN_MODIFY",
                                                         "SYS_BTN_DELETE"};

// The name of the form's language.
std::string Sponsor_Request_Name(const T_Request_Distr& distr, T_Language language) {
    // Any language other than Arabic gets the Latin name.
    return language == ARABIC ? distr.a_name : distr.l_name;
}

}  // namespace

// ---- T_DS_CHANGE_SPONSOR_REQUEST

TT_DS_CHANGE_SPONSOR_REQUEST::TT_DS_CHANGE_SPONSOR_REQUEST(plat::Component* owner)
    : TDS_Master_Form(owner, Sponsor_Request_Member()) {}

// Defined where the full type TC_SA_Params is included, which F_Params needs in order to delete
// its object.
TT_DS_CHANGE_SPONSOR_REQUEST::~TT_DS_CHANGE_SPONSOR_REQUEST() = default;

// Tries the master form's own lookup first and then the component tree, which can reach a control
// that is not among the table's columns, such as Remarks. The result is null when the id is
// unknown or names a component that is not an O_Control.
O_Control* TT_DS_CHANGE_SPONSOR_REQUEST::Field(const char* id) const {
    if (O_Control* control = Ctrl(id)) return control;
    return dynamic_cast<O_Control*>(Find_Component(id));
}

TC_SA_Params& TT_DS_CHANGE_SPONSOR_REQUEST::Params() {
    // Loaded on first use and then kept, so later calls return the same values without another
    // load.
    if (!F_Params) {
        // Made without an owner, so F_Params alone deletes it; an owning component would delete it
        // a second time.
        F_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
        F_Params->Load_Parameters();
    }
    return *F_Params;
}

void TT_DS_CHANGE_SPONSOR_REQUEST::Design() {
    // The base class makes the controls from the table, so this call must precede the captions and
    // handlers, which address those controls.
    TDS_Master_Form::Design();
    Key()->Caption().Assign("رقم المستند", "Voucher No.");
    Field("Remarks")->Caption().Assign("ملاحظات", "Remarks");
    Ctrl("Distr_Id")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        Distr_IdValidate(sender, ok);
    });
    Ctrl("NEW_SPONSOR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        NEW_SPONSOR_IDValidate(sender, ok);
    });
    // A new request is new ("10"), dated today, at the default service centre.
    Ctrl("STATUS")->set_OnInitData(
        [](O_Control* c) { c->set_AsText(std::string(Sponsor_Request_New)); });
    Ctrl("DOC_DATE")->set_OnInitData([](O_Control* c) { c->set_AsDate(Today_Date_Text()); });
    Ctrl("SERVICE_CENTER")->set_OnInitData([this](O_Control* c) {
        // Without the parameter the service centre starts empty, and the null pointer is not
        // followed.
        const O_Abs_Property* prop = Params().Param_By_Key("SA_DEF_SL_LOC");
        c->set_AsText(prop != nullptr ? Trim_Text(prop->AsText()) : std::string());
    });
    // The names and both sponsors' levels are not stored with a request, so they have to be looked
    // up again once its key has brought it in.
    After_Key.push_back([this] { Show_Loaded_Request(); });
}

// One lookup fills the display fields of one person. The control ids are parameters, so the
// member, the present sponsor and the new sponsor share this code.
void TT_DS_CHANGE_SPONSOR_REQUEST::Show_Distr(const std::string& id, const char* name_id,
                                              const char* level_id, const char* icode_id) {
    T_Request_Distr distr;
    Read_Request_Distr(session_id(), id, distr);
    Ctrl(name_id)->set_AsText(Sponsor_Request_Name(distr, Language()));
    // Without a record the level is blank, since a number would look like a real level.
    Ctrl(level_id)->set_AsText(distr.id.empty() ? "" : std::to_string(distr.level));
    // Null for the present sponsor, for whom the form has no such control.
    if (icode_id != nullptr) Ctrl(icode_id)->set_AsText(distr.icode);
}

void TT_DS_CHANGE_SPONSOR_REQUEST::Distr_IdValidate(O_Control* sender, T_Logic& ok) {
    // This test takes today's date and not the typed number, so while it reports a non-zero code
    // each member entered is refused.
    if (Check_Request_Bonus_Sum(session_id(), Today_Date_Text()) != 0) {
        Show_Error_Msg(Language(), DS_Msg_Request_Refused);
        ok = Logic_False;
        return;
    }
    T_Request_Distr distr;
    Read_Request_Distr(session_id(), Trim_Text(sender->AsText()), distr);
    // Taken from the member's own record and saved with the request. The check of the new sponsor
    // compares against this field, so the member has to be entered first.
    Ctrl("OLD_SPONSOR_ID")->set_AsText(distr.sponsor_id);
    Show_Distr(distr.id, "Short_Name", "Distr_Level", "DISTR_ICODE");
    Show_Distr(distr.sponsor_id, "OLD_SPONSOR_Name", "OLD_SPONSOR_LEVEL", nullptr);
}

void TT_DS_CHANGE_SPONSOR_REQUEST::NEW_SPONSOR_IDValidate(O_Control* sender, T_Logic& ok) {
    const std::string new_sponsor = Trim_Text(sender->AsText());
    // Naming the present sponsor again skips the tree check, because the comparison comes first
    // and ends the condition. A different number must pass Check_Requested_Sponsor, which is given
    // the member it would be moved for.
    if (new_sponsor != Trim_Text(Ctrl("OLD_SPONSOR_ID")->AsText()) &&
        Check_Requested_Sponsor(session_id(), Trim_Text(Ctrl("Distr_Id")->AsText()), new_sponsor) !=
            0) {
        Show_Error_Msg(Language(), DS_Msg_Sponsor_In_Same_Tree);
        ok = Logic_False;
        return;
    }
    Show_Distr(new_sponsor, "SPONSOR_Name", "new_SPONSOR_LEVEL", "NEW_SPONSOR_ICODE");
}

void TT_DS_CHANGE_SPONSOR_REQUEST::Show_Loaded_Request() {
    Show_Distr(Trim_Text(Ctrl("Distr_Id")->AsText()), "Short_Name", "Distr_Level", "DISTR_ICODE");
    // The sponsor shown is the one stored in the request. The member's own record may name another
    // by now, for instance after the change was carried out.
    Show_Distr(Trim_Text(Ctrl("OLD_SPONSOR_ID")->AsText()), "OLD_SPONSOR_Name", "OLD_SPONSOR_LEVEL",
               nullptr);
    Show_Distr(Trim_Text(Ctrl("NEW_SPONSOR_ID")->AsText()), "SPONSOR_Name", "new_SPONSOR_LEVEL",
               "NEW_SPONSOR_ICODE");
    // The codes are compared as text: "20" sorts after "10" and locks the buttons, while the empty
    // status of a blank form sorts before it and leaves them alone. New codes need two digits as
    // well, since "9" would sort after "10".
    if (Trim_Text(Ctrl("STATUS")->AsText()) > Sponsor_Request_New)
        for (const char* button : Sponsor_Request_Entry_Buttons)
            DEForm_ToolBar()->Status_Btn(button, Logic_False);
}

// ---- P_DS_CHANGE_SPONSOR

namespace {

// The grid's columns: id, captions, whether the operator types it, its dictionary.
struct T_Sponsor_Grid_Column {
    const char* id;
    const char* a_caption;
    // When empty, the column gets width 0, which keeps the two ICODE columns out of sight while
    // their cells stay usable.
    const char* l_caption;
    // True for the member and the new sponsor, the two numbers the operator types; the other cells
    // are filled by code.
    bool edited;
    // Empty when the column has no dictionary.
    const char* dict;
};

// The columns appear in this order behind the row counter. The methods below address them by these
// ids, so an id changed here must be changed there too.
constexpr T_Sponsor_Grid_Column Sponsor_Grid_Columns[] = {
    {"DISTR_ID_COL", "رقم العضو", "Distr ID", true, "DS_DISTR"},
    {"DISTR_ID_COL_NAME", "إسم العضو", "Name", false, ""},
    {"DISTR_LEVEL", "المستوى", "Level", false, ""},
    {"DISTR_COUNT_COL", "عدد الأعضاء", "Distr Count", false, ""},
    {"DISTR_ICODE_COL", "", "", false, ""},
    {"DISTR_SPONSOR_ID_COL", "الراعي", "Sponsor", false, "DS_DISTR"},
    {"DISTR_SPONSOR_ID_COL_NAME", "إسم الراعي", "Sponsor Name", false, ""},
    {"DISTR_SPONSOR_LEVEL", "المستوى", "Level", false, ""},
    {"NEW_SPONSOR_ID_COL", "الراعي الجديد", "New Sponsor", true, "DS_DISTR"},
    {"NEW_SPONSOR_ID_COL_NAME", "إسم الراعي الجديد", "New Sponsor Name", false, ""},
    {"NEW_SPONSOR_LEVEL", "المستوى", "Level", false, ""},
    {"NEW_SPONSOR_ICODE_COL", "", "", false, ""},
    {"DS_CHANGE_SPONSOR_REQUEST", "رقم الطلب", "Request", false, "DS_CHANGE_SPONSOR_REQUEST"},
};

}  // namespace

TP_DS_CHANGE_SPONSOR::TP_DS_CHANGE_SPONSOR(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CHANGE_SPONSOR::Design() {
    Set_Dialog_Frame(this, "P_DS_CHANGE_SPONSOR", 900, 460, "تغيير راعى العضو",
                     "Change Distr. Sponsor");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_CHANGE_SPONSOR");
    prop->set_Dict_ID("DS_DISTR");
    // Clearing the form afterwards keeps rows already processed from being run again by a second
    // press.
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    FILL_BTN =
        Place_Dialog_Button(this, "FILL_BTN", 10, 10, "ملئ من الطلبيات", "Fill From Request");
    FILL_BTN->set_OnClick([this](plat::Component*) { Fill_From_Request(); });
    DISTR_GRID = Place_Control<O_Grid>(this, "DISTR_GRID", 10, 45, 880, 400);
    DISTR_GRID->set_ID("DISTR_GRID");
    // Names the request table for the grid, although DoIt does not save through the grid: it
    // collects the rows itself and passes them to the kernel.
    DISTR_GRID->set_Table_Info_Name("DS_CHANGE_SPONSOR_REQUEST_TBL");
    // The row number is shown, never entered.
    DISTR_GRID->Add_column("COUNTER", IS_COUNTER_COLUMN)->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    for (const T_Sponsor_Grid_Column& spec : Sponsor_Grid_Columns) {
        O_Column* col = DISTR_GRID->Add_column(spec.id, IS_EDIT_COLUMN);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->set_Col_Width(*spec.l_caption == '\0' ? 0 : 110);
        col->Put_Mode(spec.edited ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED);
        if (*spec.dict != '\0') col->set_Dict_ID(spec.dict);
    }
    // Just the two typed columns get handlers; each one fills the display cells that depend on its
    // number.
    DISTR_GRID->get_column_by_id("DISTR_ID_COL")->On_Valid =
        [this](O_Column* col, int row, T_Logic& ok) { Distr_Col_Valid(col, row, ok); };
    DISTR_GRID->get_column_by_id("NEW_SPONSOR_ID_COL")->On_Valid =
        [this](O_Column* col, int row, T_Logic& ok) { New_Sponsor_Col_Valid(col, row, ok); };
    Place_Below_Process_Bar(*this);
}

// Trimmed, so a cell holding nothing but blanks counts as empty in Rows.
std::string TP_DS_CHANGE_SPONSOR::Cell(const char* col, int row) const {
    return Trim_Text(DISTR_GRID->get_column_by_id(col)->Get_AsText(row));
}

void TP_DS_CHANGE_SPONSOR::Set_Cell(const char* col, int row, const std::string& text) {
    DISTR_GRID->get_column_by_id(col)->Set_AsText(row, text);
}

// Works from the number already in the row's DISTR_ID_COL, so that cell must be written first. The
// second lookup takes the sponsor's number from the first, and each display cell is rewritten, so
// nothing of a previous member stays behind.
void TP_DS_CHANGE_SPONSOR::Show_Row_Distr(int row) {
    T_Request_Distr distr, sponsor;
    Read_Request_Distr(session_id(), Cell("DISTR_ID_COL", row), distr);
    Read_Request_Distr(session_id(), distr.sponsor_id, sponsor);
    Set_Cell("DISTR_ID_COL_NAME", row, Sponsor_Request_Name(distr, Language()));
    Set_Cell("DISTR_LEVEL", row, distr.id.empty() ? "" : std::to_string(distr.level));
    Set_Cell("DISTR_ICODE_COL", row, distr.icode);
    // The downline is counted by icode. Without one the cell stays blank and no count is run, so a
    // missing member does not appear as a member with 0 below him.
    Set_Cell(
        "DISTR_COUNT_COL", row,
        distr.icode.empty() ? "" : std::to_string(Count_Distr_Downline(session_id(), distr.icode)));
    Set_Cell("DISTR_SPONSOR_ID_COL", row, distr.sponsor_id);
    Set_Cell("DISTR_SPONSOR_ID_COL_NAME", row, Sponsor_Request_Name(sponsor, Language()));
    Set_Cell("DISTR_SPONSOR_LEVEL", row, sponsor.id.empty() ? "" : std::to_string(sponsor.level));
}

// Reads the number back from the row and rewrites the three dependent cells even when no sponsor
// is found, so a former sponsor's name does not linger.
void TP_DS_CHANGE_SPONSOR::Show_Row_New_Sponsor(int row) {
    T_Request_Distr sponsor;
    Read_Request_Distr(session_id(), Cell("NEW_SPONSOR_ID_COL", row), sponsor);
    Set_Cell("NEW_SPONSOR_ID_COL_NAME", row, Sponsor_Request_Name(sponsor, Language()));
    Set_Cell("NEW_SPONSOR_LEVEL", row, sponsor.id.empty() ? "" : std::to_string(sponsor.level));
    Set_Cell("NEW_SPONSOR_ICODE_COL", row, sponsor.icode);
}

int TP_DS_CHANGE_SPONSOR::Fill_From_Request() {
    std::vector<T_Sponsor_Request_Row> rows;
    const int result = Load_Open_Sponsor_Requests(session_id(), rows);
    // The old rows, typed ones included, are dropped whatever the load returned, so pressing the
    // button twice does not list a request twice.
    DISTR_GRID->Delete_Rows_data();
    for (const T_Sponsor_Request_Row& request : rows) {
        const int row = DISTR_GRID->Get_New_Row();
        // The numbers go in before the two Show_Row calls, which read them from the row and do not
        // take them as arguments.
        Set_Cell("DISTR_ID_COL", row, request.distr_id);
        Set_Cell("NEW_SPONSOR_ID_COL", row, request.new_sponsor_id);
        Set_Cell("DS_CHANGE_SPONSOR_REQUEST", row, request.request_id);
        Show_Row_Distr(row);
        Show_Row_New_Sponsor(row);
    }
    // The load's code is returned after the rows have been placed, so a caller can tell a failed
    // load from one that found no open request.
    return result;
}

// Leaves ok as it came; a number without a record can be told by its blank name and level.
void TP_DS_CHANGE_SPONSOR::Distr_Col_Valid(O_Column*, int row, T_Logic&) { Show_Row_Distr(row); }

void TP_DS_CHANGE_SPONSOR::New_Sponsor_Col_Valid(O_Column* col, int row, T_Logic& ok) {
    // Judged against the member in the same row, so DISTR_ID_COL should be filled first. Unlike
    // the request form, this one does not exempt the present sponsor from the check.
    if (Check_Requested_Sponsor(session_id(), Cell("DISTR_ID_COL", row),
                                Trim_Text(col->Get_AsText(row))) != 0) {
        Show_Error_Msg(Language(), DS_Msg_Sponsor_In_Same_Tree);
        ok = Logic_False;
        return;
    }
    // Reached when the sponsor is accepted; after a refusal the row's sponsor details are not
    // refreshed.
    Show_Row_New_Sponsor(row);
}

// Turns the grid back into request rows for the kernel, typed and filled ones alike, in the order
// they are shown. Grid rows count from 1.
std::vector<T_Sponsor_Request_Row> TP_DS_CHANGE_SPONSOR::Rows() {
    std::vector<T_Sponsor_Request_Row> rows;
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row) {
        T_Sponsor_Request_Row request;
        request.distr_id = Cell("DISTR_ID_COL", row);
        request.new_sponsor_id = Cell("NEW_SPONSOR_ID_COL", row);
        // A row is skipped when both numbers are empty, such as an unused line at the end. A row
        // with just one of them is still passed on.
        if (request.distr_id.empty() && request.new_sponsor_id.empty()) continue;
        request.sponsor_id = Cell("DISTR_SPONSOR_ID_COL", row);
        // Empty for a row typed by hand, because Fill_From_Request is what writes this cell.
        request.request_id = Cell("DS_CHANGE_SPONSOR_REQUEST", row);
        T_Request_Distr distr;
        // The member is read again because the grid holds the name in the form's language, while
        // the row carries it in both.
        Read_Request_Distr(session_id(), request.distr_id, distr);
        request.a_name = distr.a_name;
        request.l_name = distr.l_name;
        rows.push_back(std::move(request));
    }
    return rows;
}

void TP_DS_CHANGE_SPONSOR::DoIt(plat::Component*) {
    // The grid is read at this moment, so changes made to rows after filling them from the
    // requests are included.
    const int result = Change_Requested_Sponsors(session_id(), Rows());
    // Zero leaves the session's error untouched.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
