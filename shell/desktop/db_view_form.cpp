// The database view's controls and its rows.
#include "shell/desktop/db_view_form.h"

#include <iterator>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/message_boxes.h"
#include "data/record_locks.h"
#include "data/sessions.h"
#include "ui/controls/buttons.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Shows which databases the running program is connected to, one grid row for the system and one
// for each usable company, with the engine, session path and program name above. The design step
// creates the labels, the grid and a button that clears the locks; the fill step then writes into
// them through the kept pointers, so it must run after the design. The column ids in the table
// below tie the two steps together, as rows are written by these ids.
struct Db_View_Column {
    const char* id;
    const char* caption;
};
constexpr Db_View_Column Db_View_Columns[] = {
    {"MODULE_ID", "Module"},      {"COMP_ID", "Comp ID"},     {"SERVER_NAME", "Server Name"},
    {"DB_NAME", "Database Name"}, {"USER_NAME", "User Name"}, {"DRIVER_NAME", "Driver Name"},
};

// The engine's name after "DB Engine is ", by T_DBE.
constexpr const char* Engine_Names[] = {" ADO", " BDE", " FDAC", " Express", " SQLite"};

// The ids used here must match those in Db_View_Columns. The two id cells are written before the
// check on info, so a company without database information still gets a row, with its other four
// cells left unset.
void Add_Db_View_Row(O_Grid& grid, std::string_view module_id, std::string_view comp_id,
                     const O_DB_Info* info) {
    const int row = grid.Get_New_Row();
    grid.Set_astext("MODULE_ID", row, module_id);
    grid.Set_astext("COMP_ID", row, comp_id);
    if (info == nullptr) return;
    const T_DB_Data& data = info->db_data();
    grid.Set_astext("SERVER_NAME", row, data.Server_Name);
    grid.Set_astext("DB_NAME", row, data.Sql_DB_Name);
    grid.Set_astext("USER_NAME", row, data.User_Name);
    grid.Set_astext("DRIVER_NAME", row, data.Driver_Name);
}

}  // namespace

TView_Run_DB_Form::TView_Run_DB_Form(plat::Component* owner) : O_Form(owner) {}

void TView_Run_DB_Form::Design() {
    set_Name("View_Run_DB_Form");
    set_ClientWidth(700);
    set_Designed_ClientHeight(360);
    Title().Assign("بيانات قواعد البيانات", "DB Data");
    F_Engine_Label = Place_Control<O_Label>(this, "DB_ENGINE_LABEL", 10, 10, 300, 20);
    F_Path_Label = Place_Control<O_Label>(this, "PATH_LABEL", 10, 34, 680, 20);
    F_DB_GRID = Place_Control<O_Grid>(this, "DB_GRID", 10, 60, 680, 250);
    F_DB_GRID->set_ID("DB_GRID");
    for (const Db_View_Column& c : Db_View_Columns) {
        O_Column* col = F_DB_GRID->Add_column(c.id, IS_EDIT);
        // The column is marked as not saved, since its content is gathered afresh by Fill_View.
        col->set_Saved(false);
        col->Caption().Assign(c.caption, c.caption);
        col->Disable_Org_Ctrl();  // shown only, from the start
    }
    auto* clear = Place_Control<O_UserBtn>(this, "DELETE_LOCKS_BTN", 10, 320, 200, 25);
    clear->Caption().Assign("حذف بيانات التزامن", "Delete Concurrency Data");
    // The session is looked up at the click, not when the form is designed. The number
    // Clear_All_Locks returns goes straight to the message box, so its outcome is what the user
    // sees.
    clear->set_OnClick(
        [this](plat::Component*) { Show_Error_Msg(Language(), Clear_All_Locks(session_id())); });
}

void TView_Run_DB_Form::Fill_View() {
    const std::string sid = session_id();
    const int engine = static_cast<int>(Main_Data().DBE());
    // The range check guards the array index: 2 picks " FDAC", while -1 or 5 leaves the text after
    // "DB Engine is " empty. A new engine needs its name added at the matching position.
    F_Engine_Label->Caption().Assign(
        "", std::string("DB Engine is ") +
                (engine >= 0 && engine < static_cast<int>(std::size(Engine_Names))
                     ? Engine_Names[engine]
                     : ""));
    F_Path_Label->Caption().Assign(
        "", "Path : " + Get_Session_Path(sid) + "         Exe Name :" + Program_File_Name());
    F_DB_GRID->Init_Data();
    // The system database is not taken from the company list, so it gets its own first row under
    // the fixed ids "00" and "000".
    Add_Db_View_Row(*F_DB_GRID, "00", "000", Get_Sys_DB_Info(sid));
    const O_Company_List& companies = Company_List();
    for (int i = 0; i < companies.count(); ++i) {
        const O_Company* comp = companies.Get_Item(i);
        // Module and company id together are the key for the lookup below, so an entry lacking
        // either one is skipped, as is an empty slot in the list.
        if (comp == nullptr || comp->F_Module_Id.empty() || comp->Comp_Id().empty()) continue;
        Add_Db_View_Row(*F_DB_GRID, comp->F_Module_Id, comp->Comp_Id(),
                        Get_Module_DB_Info(sid, comp->F_Module_Id, comp->Comp_Id(), DATA_DB_TYPE));
    }
}

// The three fields are plain pointers to components that can be removed before the form is.
// Clearing the matching one on removal keeps it from pointing at a destroyed control; a further
// control kept in a field needs its own line here.
void TView_Run_DB_Form::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_DB_GRID) F_DB_GRID = nullptr;
    if (c == F_Engine_Label) F_Engine_Label = nullptr;
    if (c == F_Path_Label) F_Path_Label = nullptr;
}

}  // namespace qzv
