// The shown record of a dictionary-driven form against another user's changes: before the save of
// a stored record writes anything, the master-table row and the grids' stored rows as the tables
// hold them now are compared with what the form read, so that a change another user saved
// meanwhile is not written over; after a committed save, what the form read becomes what the
// tables hold then. The controls' values as a field list.
#include <memory>
#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// "Current Record is changed by another user".
constexpr int Shown_Record_Changed = -1176;
constexpr int Shown_Record_Missing = -1225;

// The columns the system itself writes into a row with every save (its serial and audit
// columns): a new value there is no change of the record's data.
constexpr std::string_view System_Written_Columns[] = {
    "S_SERIAL",  "MODULE_ID", "COMP_ID",   "USER_ID", "ADD_DATE", "ADD_TIME",
    "LAST_DATE", "LAST_TIME", "LAST_USER", "SENT",    "SITE_ID",  "S_ACC_ID"};

bool system_written_column(std::string_view name) {
    const std::string_view trimmed = Trim_View(name);
    for (std::string_view column : System_Written_Columns)
        if (Same_Text(trimmed, column)) return true;
    return false;
}

// Whether a field named in the list holds another value in `now` than in `read`; fields either
// lacks, and the system's own columns, are passed over.
bool written_field_differs(const O_Flds& list, const O_Flds& read, const O_Flds& now) {
    for (int i = 0; i < list.count(); ++i) {
        const O_Fld* fld = list.Get(i);
        if (fld == nullptr || system_written_column(fld->Fld_Name())) continue;
        const O_Fld* before = read.Fld_Is_Exist(fld->Fld_Name());
        const O_Fld* after = now.Fld_Is_Exist(fld->Fld_Name());
        if (before != nullptr && after != nullptr && after->Equal(before) != Logic_True)
            return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<O_Flds> O_Form::Controls2Flds() const {
    auto flds = std::make_unique<O_Flds>();
    for (O_Control* control : Header_Controls()) {
        const std::string name = control->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        if (const O_Value* first = control->Get_Buffer(Get_Lang1())) flds->Add_Fld(name, first);
        const std::string latin = control->Fld_Name_Latin();
        if (control->Single_Value() == Logic_True || Is_Empty_Text(latin)) continue;
        if (const O_Value* second = control->Get_Buffer(Get_Lang2())) flds->Add_Fld(latin, second);
    }
    return flds;
}

int O_Form::Read_Shown_Record(O_Flds& Row) {
    O_Table_Info* table = Master_Table_Info();
    if (table == nullptr) return -1173;
    const std::string sid = session_id();
    if (F_Update_By_Key != Logic_True && !Is_Empty_Text(F_Record_Key))
        return Get_Rec_By_Serial_Info(sid, table, F_Record_Key, Row);
    std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    // Without key fields the read would take any row of the table.
    if (keys->count() == 0) return Shown_Record_Missing;
    Add_Table_Key_Flds(sid, table, *keys);
    return Get_Rec_By_Info(sid, table, keys.get(), "", Row);
}

int O_Form::Check_Current_Record_Header() {
    if (RecExist() != Logic_True || F_Current_Flds.count() == 0) return 0;
    if (Master_Table_Info() == nullptr) return 0;
    // The fields read must be those of the record the save writes; a record shown without
    // being read (its fields those of one shown before) has nothing to compare with.
    if (F_Update_By_Key != Logic_True && !Is_Empty_Text(F_Record_Key)) {
        if (Trim_Text(F_Current_Flds.get_text("S_SERIAL")) != Trim_Text(F_Record_Key)) return 0;
    } else {
        const std::unique_ptr<O_Flds> keys = Form_Key_Flds();
        if (keys->count() == 0 || !F_Current_Flds.Flds_are_equal(*keys)) return 0;
    }
    O_Flds now;
    const int read = Read_Shown_Record(now);
    if (read == Shown_Record_Missing) return Shown_Record_Changed;
    if (read != 0) return read;
    // Only the columns the save writes: a column the form does not write may change meanwhile
    // (a balance, a posting flag) without the save undoing it.
    O_Flds written, written_latin;
    Copy_Form2Table_Flds(written, written_latin);
    if (written_field_differs(written, F_Current_Flds, now) ||
        written_field_differs(written_latin, F_Current_Flds, now))
        return Shown_Record_Changed;
    return 0;
}

int O_Form::Check_Current_Record() {
    if (const int changed = Check_Current_Record_Header(); changed != 0) return changed;
    for (O_Grid* grid : Form_Grids())
        if (const int changed = grid->Data_Table_Changed(); changed != 0) return changed;
    return 0;
}

void O_Form::Keep_Saved_Record() {
    if (Master_Table_Info() != nullptr) {
        O_Flds row;
        const int read = Read_Shown_Record(row);
        F_Current_Flds.clear();
        if (read == 0) F_Current_Flds.Assign(row);
    }
    for (O_Grid* grid : Form_Grids()) grid->Keep_Stored_Rows();
}

}  // namespace qzv
