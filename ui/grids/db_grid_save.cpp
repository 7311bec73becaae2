// Saving and deleting in the database grid: deleted rows by their serial, the update pass over
// the stored rows that changed, the insert pass over the new rows, each row with the fields the
// form saves with every row and the audit fields, the extra master tables keyed by the row's
// serial, and the give-back of the row states a failed save set.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/scoped_setting.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "data/row_inserts.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "ui/controls/progress_gauge.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

void Show_Saving_Row(int row) {
    const std::string number = std::to_string(row);
    Show_Process_Cap2("جاري حفظ الجداول .. السطر رقم : " + number,
                      "Saving Grids .......Row No : " + number);
}

// A row read from the table or written to it: emptied, its record is deleted by the save.
bool Has_Stored_Row(O_Grid& grid) {
    for (int r = 1; r <= grid.Row_Count(); ++r)
        if (const O_Row_Info* info = grid.Get_Row_Info(r); info && info->Exist() == Logic_True)
            return true;
    return false;
}

}  // namespace

// ---- Save ---------------------------------------------------------------------------------------

int O_Grid::Save_Normal() {
    // Also a save that writes nothing leaves no marks of an earlier one to give back.
    f_save_marks.clear();
    if (f_for_show == Logic_True) return 0;
    if (Empty_Data() != Logic_False && Deleted_Row_Count() == 0 && !Has_Stored_Row(*this)) return 0;
    if (const int check = Check_Grid_saved_Data(); check != 0) return check;
    O_Table_Info* const table = Table_Info();
    if (table == nullptr) return 0;
    // The table is found once for the whole save (nothing registers or drops tables meanwhile),
    // not again for every row.
    const Scoped_Setting<O_Table_Info*> held_table(F_Table_Info, table);
    // So is the grid's form, which the cell events of the rows' save handlers ask for.
    const auto held_form = Hold_Form();
    Show_Process_Cap2("جاري حفظ الجداول", "Saving Grids .......");
    delete_empty_rows();
    Extra_Master_Tables_Info();
    int result = Delete_Deleted_Rows();
    if (result == 0) {
        const std::unique_ptr<O_Flds> extra = Get_Saved_Flds();
        Renumber_Counter();
        result = Update_Existing_Rows(*extra);
        if (result == 0) result = Insert_New_Rows(*extra);
    }
    // The transaction that the failure rolls back removes what the rows were marked with;
    // outside a transaction the rows written before the failure stay written, and so do their
    // marks.
    if (With_Session_Error(result) != 0 && Get_Session_Transaction_Depth(session_id()) > 0)
        Give_Back_Save();
    return result;
}

void O_Grid::Renumber_Counter() {
    O_Column* counter = Col_At(0);
    if (counter == nullptr || counter->Counter() != Logic_True) return;
    // Renumbering marks every row changed; a row whose number stays is as changed as it was,
    // so that an untouched stored row is not written.
    std::vector<std::pair<std::string, T_Logic>> before;
    before.reserve(static_cast<std::size_t>(Row_Count()));
    for (int r = 1; r <= Row_Count(); ++r)
        before.emplace_back(counter->Get_AsText(r), Get_Row_Changed(r));
    counter->Adjust_Counter(1);
    for (int r = 1; r <= Row_Count(); ++r) {
        const auto& [number, changed] = before[static_cast<std::size_t>(r - 1)];
        if (changed == Logic_False && counter->Get_AsText(r) == number)
            Set_Row_Changed(r, Logic_False);
    }
}

int O_Grid::Delete_Deleted_Rows() {
    F_Has_Deleted_Rows = Logic_False;
    O_Table_Info* table = Table_Info();
    if (table == nullptr) return 0;
    for (int i = 0; i < FDeleted_Rows_Info.count(); ++i) {
        O_Row_Info* info = FDeleted_Rows_Info.Get_Row_Info(i);
        if (info == nullptr || info->Exist() != Logic_True) continue;
        T_Logic ok = Logic_True;
        if (Before_Delete_Deleted_Row) Before_Delete_Deleted_Row(i, this, ok);
        if (ok != Logic_True) continue;
        F_Has_Deleted_Rows = Logic_True;
        if (const int deleted = Delete_Rec_By_Serial_Info(session_id(), table, info->FRow_Key);
            deleted != 0)
            return deleted;
        // Its record is gone: a later save does not delete it again.
        Mark_Saved_Row(info, "", Logic_False);
    }
    return 0;
}

int O_Grid::Update_Existing_Rows(const O_Flds& Extra) {
    const bool forward = F_Has_Deleted_Rows == Logic_True;
    const int count = Row_Count();
    Row_Caption_Pacer caption(Show_Saving_Row);
    for (int i = 1; i <= count; ++i) {
        const int row = forward ? i : count + 1 - i;
        caption.Show(row);
        if (const int saved = Save_Row(Extra, Logic_True, row); saved != 0) return saved;
    }
    caption.Finish();
    return 0;
}

// The record of the new rows of an insert pass, made from the first row written and kept for
// the later rows: its fields that cells gave take each later row's cells and its serial the
// row's own; the form's fields and the audit fields stay. It serves when every new row gives a
// record of the same fields: no parameter lines of "S_PARAM", no fields from
// Saved_Row_Flds_Event, no serial or image from a cell, and the field names of the columns
// that take them from a master dictionary (checked for each row) as they were.
struct O_Grid::Row_Template {
    struct Cell {
        O_Fld* fld;  // in `record`
        O_Column* col;
        T_Language language;
    };
    struct Names {
        O_Column* col;
        std::string arab, latin;
    };
    O_Flds record;
    O_Fld* serial = nullptr;  // in `record`
    // The grid's session, found once through its form rather than for every row.
    std::string session;
    std::vector<Cell> cells;
    std::vector<Names> names;
    bool usable = true;

    bool Same_Names(int row) const {
        for (const Names& n : names)
            if (n.col->Ctrl_Fld_Name_Arab(row) != n.arab ||
                n.col->Ctrl_Fld_Name_Latin(row) != n.latin)
                return false;
        return true;
    }
};

int O_Grid::Insert_New_Rows(const O_Flds& Extra) {
    // The new rows of the same columns share one prepared insert, and the record of the first
    // one written when they can.
    T_Row_Inserter inserter(session_id(), Module_Id(), Table_Info()->Name(), true);
    std::unique_ptr<Row_Template> made;
    bool try_template = !Saved_Row_Flds_Event;
    Row_Caption_Pacer caption(Show_Saving_Row);
    for (int row = 1; row <= Row_Count(); ++row) {
        if (Empty_Row(row) == Logic_True) continue;
        caption.Show(row);
        if (!Row_In_Pass(row, Logic_False)) continue;
        int saved;
        if (made != nullptr && made->Same_Names(row)) {
            saved = Insert_By_Template(*made, row, inserter);
        } else if (made == nullptr && try_template) {
            auto first = std::make_unique<Row_Template>();
            first->session = session_id();
            saved = Write_Row(Extra, Logic_False, row, first->record, &inserter, first.get());
            try_template = first->usable && first->serial != nullptr;
            if (try_template) made = std::move(first);
        } else {
            O_Flds flds;
            saved = Write_Row(Extra, Logic_False, row, flds, &inserter, nullptr);
        }
        if (saved != 0) return saved;
    }
    caption.Finish();
    return 0;
}

int O_Grid::Insert_By_Template(Row_Template& Template, int Row_No, T_Row_Inserter& inserter) {
    O_Row_Info* info = Get_Row_Info(Row_No);
    // A new row's serial when no cell gives one: the row's key, else a new one.
    std::string serial = info->FRow_Key;
    if (serial.empty()) serial = Get_User_Unique_Name(Template.session);
    Template.serial->set_AsText(serial);
    for (const Row_Template::Cell& cell : Template.cells)
        cell.fld->Buffer().Assign(&cell.col->Get_Cell_Value(cell.language, Row_No));
    const int inserted = inserter.Insert(Template.record);
    if (inserted == 0) Mark_Saved_Row(info, Template.serial->AsText(), Logic_True);
    // As With_Session_Error answers.
    if (const int error = Get_Session_Error_No(Template.session); error != 0) return error;
    if (inserted != 0) return inserted;
    return Write_Other_Tables(Logic_False, Row_No);
}

int O_Grid::Save_Row(const O_Flds& Extra, T_Logic Mode, int Row_No, T_Row_Inserter* inserter) {
    if (!Row_In_Pass(Row_No, Mode)) return 0;
    O_Flds flds;
    return Write_Row(Extra, Mode, Row_No, flds, inserter, nullptr);
}

int O_Grid::Write_Row(const O_Flds& Extra, T_Logic Mode, int Row_No, O_Flds& Flds,
                      T_Row_Inserter* inserter, Row_Template* made) {
    O_Table_Info* table = Table_Info();
    Row_To_Save_Flds(Row_No, table, Mode, Flds, &Extra, made);
    if (Flds.count() == 0) return 0;
    if (const int result = With_Session_Error(Write_Grid_Row(table, Flds, Row_No, inserter));
        result != 0)
        return result;
    return Write_Other_Tables(Mode, Row_No);
}

int O_Grid::Write_Other_Tables(T_Logic Mode, int Row_No) {
    // The row's columns kept in other tables, written with the row itself.
    O_Tables_Info& extra_tables = *F_Extra_Master_Tables_Info;
    std::unique_ptr<O_Flds> keys;
    int result = 0;
    for (int i = 0; i < extra_tables.count() && result == 0; ++i) {
        O_Table_Info* other = extra_tables.Get_table(i);
        O_Flds other_flds;
        Row_To_Save_Flds(Row_No, other, Mode, other_flds, nullptr);
        if (other_flds.count() == 0) continue;
        if (keys == nullptr) keys = Key_Flds();
        other_flds.Add_Flds(*keys);
        result = With_Session_Error(Write_Grid_Row(other, other_flds, Row_No));
    }
    return result;
}

bool O_Grid::Row_In_Pass(int Row_No, T_Logic Mode) {
    // The row's state first: a pass over the stored rows leaves the new ones without looking
    // at their cells.
    const O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr) return false;
    const T_Logic exist = info->Exist();
    if (exist != Mode) return false;
    if (exist == Logic_True && Get_Row_Changed(Row_No) == Logic_False) return false;
    if (Empty_Row(Row_No) == Logic_True || Empty_Key_Row(Row_No) == Logic_True) return false;
    T_Logic ok = Logic_True;
    if (On_Save_Row) On_Save_Row(Row_No, this, ok);
    return ok != Logic_False;
}

void O_Grid::Row_To_Save_Flds(int Row_No, O_Table_Info* Table, T_Logic Mode, O_Flds& Flds,
                              const O_Flds* Extra, Row_Template* made) {
    O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr) return;
    const bool own_table = Table == Table_Info();
    // A cell's value under a field name, unless the record has that name already.
    const auto add_cell = [&](const std::string& name, O_Column* col, T_Language language) {
        const int before = Flds.count();
        O_Fld* fld = Flds.Add_Fld(name, &col->Get_Cell_Value(language, Row_No));
        if (made == nullptr || Flds.count() == before) return;
        made->cells.push_back({fld, col, language});
        if (fld->Data_Type() == IS_IMAGE) made->usable = false;
    };
    for (O_Column* col : FCols) {
        if (!col->Saved()) continue;
        if (own_table ? col->Other_Table() == Logic_True
                      : col->Other_Table() != Logic_True || col->Table_Info() != Table)
            continue;
        const std::string arab = col->Ctrl_Fld_Name_Arab(Row_No);
        const std::string latin = col->Ctrl_Fld_Name_Latin(Row_No);
        // Only a column that takes its names from a master dictionary has names of the row.
        if (made != nullptr && col->External_Ctrl()) made->names.push_back({col, arab, latin});
        const std::string master_a = col->Master_FldName(), master_l = col->Master_FldName_Latin();
        if ((!Is_Empty_Text(master_a) || !Is_Empty_Text(master_l)) &&
            Same_Text(Trim_View(col->Fld_Name()), "S_PARAM")) {
            if (made != nullptr) made->usable = false;
            if (!Is_Empty_Text(master_a))
                Flds.put_text_param("S_PARAM", master_a, col->Get_AsText(Row_No));
            if (col->Single_Value() == Logic_False && !Is_Empty_Text(master_l))
                Flds.put_text_param("S_PARAM", master_l, col->Get_LText(Row_No));
        } else if (arab == latin) {
            if (!Is_Empty_Text(arab)) add_cell(arab, col, col->Language());
        } else {
            if (!Is_Empty_Text(arab)) add_cell(arab, col, Get_Lang1());
            if (!Is_Empty_Text(latin)) add_cell(latin, col, Get_Lang2());
        }
    }
    do_Saved_Row_Flds_Event(Flds, Row_No);
    if (Flds.count() == 0) {
        if (made != nullptr) made->usable = false;
        return;
    }
    if (!own_table || info->Exist() == Logic_True) {
        Flds.Delete_Fld_By_name("S_SERIAL");
        Flds.Insert_text_Fld(0, "S_SERIAL", info->FRow_Key);
    } else {
        // A new row: the serial the form gave the row, else the row's key, else a new one.
        std::string serial = Trim_Text(Flds.AsText("S_SERIAL"));
        if (made != nullptr && Flds.Fld_Is_Exist("S_SERIAL") != nullptr) made->usable = false;
        if (serial.empty()) serial = info->FRow_Key;
        if (serial.empty()) serial = Get_User_Unique_Name(session_id());
        Flds.Delete_Fld_By_name("S_SERIAL");
        Flds.Insert_text_Fld(0, "S_SERIAL", serial);
        if (made != nullptr) made->serial = Flds.Get(0);
    }
    if (Extra != nullptr) Flds.Add_Flds(*Extra);
    // The session is found through the owning form: once for the row's audit fields.
    const std::string session = session_id();
    const std::string user = Get_Session_User_Id(session);
    Flds.Add_Date_Fld("LAST_DATE", Today_Greg_Text());
    Flds.Add_Text_Fld("LAST_USER", user);
    if (Mode == Logic_False) {
        Flds.Add_Text_Fld("MODULE_ID", Module_Id());
        Flds.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session));
        Flds.Add_Text_Fld("USER_ID", user);
    }
}

int O_Grid::Write_Grid_Row(O_Table_Info* Table, O_Flds& Flds, int Row_No,
                           T_Row_Inserter* inserter) {
    O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr) return 0;
    if (Table != Table_Info()) {
        O_Flds keys;
        keys.Add_Text_Fld("S_SERIAL", info->FRow_Key);
        return Save_Std_Rec_By_Info(session_id(), Module_Id(), Table, Flds, keys);
    }
    if (info->Exist() == Logic_True) {
        const int updated =
            Update_One_Rec_By_Serial_Info(session_id(), Table, Flds, info->FRow_Key);
        // The record is no longer the one the row read; the form reads it again after its save.
        if (updated == 0) info->FStored.reset();
        return updated;
    }
    Flds.Add_Date_Fld("ADD_DATE", Today_Greg_Text());
    const int inserted = inserter != nullptr
                             ? inserter->Insert(Flds)
                             : Insert_Std_Rec_By_Info(session_id(), Module_Id(), Table, Flds);
    if (inserted == 0) Mark_Saved_Row(info, Flds.AsText("S_SERIAL"), Logic_True);
    return inserted;
}

int O_Grid::Save_Grid_Row(int Row_No) {
    if (Table_Info() == nullptr) return -1192;
    const O_Row_Info* info = Get_Row_Info(Row_No);
    if (info == nullptr) return 0;
    return Run_Database_Work([&] {
        // The row's columns kept in other tables are written with it, as in a whole save.
        Extra_Master_Tables_Info();
        const std::unique_ptr<O_Flds> extra = Get_Saved_Flds();
        Show_Saving_Row(Row_No);
        return Leave_Session_Error(Save_Row(*extra, info->Exist(), Row_No));
    });
}

void O_Grid::delete_empty_rows() {
    for (int r = Row_Count(); r >= 1; --r) {
        const O_Row_Info* info = Get_Row_Info(r);
        if (info != nullptr && info->Exist() == Logic_True && Empty_Row(r) == Logic_True)
            Force_Delete_Row(r);
    }
}

// ---- Delete -------------------------------------------------------------------------------------

int O_Grid::Delete_Normal() {
    f_save_marks.clear();
    O_Table_Info* table = Table_Info();
    if (f_for_show == Logic_True || table == nullptr) return 0;
    int result = Delete_Deleted_Rows();
    // A row whose handler refuses its delete fails the delete: the document's lines go together.
    for (int r = 1; r <= Row_Count() && result == 0; ++r) {
        const O_Row_Info* info = Get_Row_Info(r);
        if (info == nullptr || info->Exist() != Logic_True || Empty_Row(r) == Logic_True) continue;
        T_Logic ok = Logic_True;
        if (On_Disk_Delete_Row) On_Disk_Delete_Row(r, this, ok);
        if (ok == Logic_False) result = -2;
    }
    if (result == 0) {
        const std::unique_ptr<O_Flds> keys = Key_Flds();
        if (keys->count() > 0) result = Delete_Rec_By_Info(session_id(), table, keys.get(), "");
    }
    // As after a failed save: the rollback brings back the records of the deleted rows.
    if (With_Session_Error(result) != 0 && Get_Session_Transaction_Depth(session_id()) > 0)
        Give_Back_Save();
    return result;
}

}  // namespace qzv
