// Copying grid rows: a row as a field list and back (values of columns that name master field
// names travel as parameters of the "S_PARAM" field), dependent columns filled from the record of
// their master column's code, whole grids to and from an in-memory data table marked by
// "ROW_TYPE", and the key and saved fields the grid adds to every saved row.
#include <memory>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/code_services.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

constexpr std::string_view Param_Fld = "S_PARAM";
// Answer of a read that found no row.
constexpr int No_Row = -1225;

bool same_id(std::string_view a, std::string_view b) {
    // An empty id matches nothing; otherwise columns without a master would count as dependents of
    // a column without an id.
    return !Is_Empty_Text(a) && Trim_Upper_Text(a) == Trim_Upper_Text(b);
}

}  // namespace

// ---- The column's side ------------------------------------------------------------------------

bool O_Column::Values_In_Params() const {
    // The "S_PARAM" column is an ordinary field even if it names master fields: it holds the text
    // the other columns' parameters are put into.
    if (Trim_Upper_Text(Fld_Name()) == Param_Fld) return false;
    return !Is_Empty_Text(F_Master_FldName_Arab) || !Is_Empty_Text(F_Master_FldName_Latin);
}

O_Fld* O_Column::Get_Cell_value_From_Flds(int row, const O_Flds* flds, T_Language language) const {
    const T_Fld_Name_Rec names = Build_Fld_Name_Rec(row);
    // With none of the four names set there is nothing to look for, and the callers leave the cell
    // alone.
    if (Is_Empty_Text(names.AFld_name) && Is_Empty_Text(names.LFld_name) &&
        Is_Empty_Text(names.Master_AFld_name) && Is_Empty_Text(names.Master_LFld_name))
        return nullptr;
    return Get_Fld_From_Flds(names, flds, language);
}

int O_Column::Fill_From_Flds(int row, O_Flds* flds, T_Which_fld_Type which) {
    (void)which;
    // The answer is 0 on every path, so a caller cannot learn from it whether a value was found.
    if (flds == nullptr || !Valid_Row(row)) return 0;
    // Mirrors Row2Flds: a column whose values travel as parameters is read from the "S_PARAM" text
    // and never from a field of its own.
    if (Values_In_Params()) {
        if (Bilingual() && !Is_Empty_Text(F_Master_FldName_Latin))
            Set_LText(row, flds->get_text_param(Param_Fld, F_Master_FldName_Latin));
        if (!Is_Empty_Text(F_Master_FldName_Arab))
            Set_AsText(row, flds->get_text_param(Param_Fld, F_Master_FldName_Arab));
        return 0;
    }
    // Each language is filled by itself, and only if its field is found; a missing field leaves
    // that side of the cell as it was.
    if (Bilingual())
        if (const O_Fld* fld = Get_Cell_value_From_Flds(row, flds, Get_Lang2()))
            Assign_Value2lcell(fld->Buffer(), row);
    if (const O_Fld* fld = Get_Cell_value_From_Flds(row, flds, Get_Lang1()))
        Assign_Value2acell(fld->Buffer(), row);
    return 0;
}

std::unique_ptr<O_Flds> O_Column::Master_Flds(int row) {
    std::unique_ptr<O_Flds> flds = O_CustomControl::Master_Flds();
    // The last key field is the one that carries the code, so it takes this row's cell value. The
    // fields before it stay as the base class built them.
    if (flds->count() > 0)
        if (O_Fld* last = flds->Get(flds->count() - 1))
            last->Buffer().Assign_Value(&Get_Cell_Val(row));
    return flds;
}

// ---- A row as a field list and back -----------------------------------------------------------

std::unique_ptr<O_Flds> O_Custom_Grid::Row2Flds(int row, T_Logic Saved_Only) {
    // A row out of range gives null rather than an empty list, so the caller has to test for it.
    if (Valid_row_Location(row) == Logic_False) return nullptr;
    auto flds = std::make_unique<O_Flds>();
    // The parameters go in after every column's own field, so that they join the text of an
    // "S_PARAM" column wherever it stands instead of taking its place.
    std::vector<O_Column*> param_cols;
    for (O_Column* col : FCols) {
        // Tested before the parameters are set aside, so Saved_Only leaves out unsaved parameter
        // columns as well.
        if (Saved_Only == Logic_True && !col->Saved()) continue;
        if (col->Values_In_Params()) {
            param_cols.push_back(col);
            continue;
        }
        const std::string arab = col->Ctrl_Fld_Name_Arab(row);
        if (!Is_Empty_Text(arab)) flds->Add_Fld(arab, &col->Get_Cell_Value(Get_Lang1(), row));
        const std::string latin = col->Ctrl_Fld_Name_Latin(row);
        if (col->Bilingual() && !Is_Empty_Text(latin))
            flds->Add_Fld(latin, &col->Get_Cell_Value(Get_Lang2(), row));
    }
    for (O_Column* col : param_cols) {
        if (!Is_Empty_Text(col->F_Master_FldName_Arab))
            flds->put_text_param(Param_Fld, col->F_Master_FldName_Arab, col->Get_AsText(row));
        if (col->Bilingual() && !Is_Empty_Text(col->F_Master_FldName_Latin))
            flds->put_text_param(Param_Fld, col->F_Master_FldName_Latin, col->Get_LText(row));
    }
    return flds;
}

std::unique_ptr<O_Flds> O_Custom_Grid::Columns2Flds(int row) {
    if (Valid_row_Location(row) == Logic_False) return nullptr;
    auto flds = std::make_unique<O_Flds>();
    // Unlike Row2Flds, this takes every column, saved or not, under its upper-cased component name
    // and in the grid's present language only.
    for (O_Column* col : FCols)
        flds->Add_Fld(Upper_Text(col->Name()), &col->Get_Cell_Value(Language(), row));
    return flds;
}

int O_Custom_Grid::set_row_exist_by_flds(int row, const O_Flds* flds) {
    O_Row_Info* info = Get_Row_Info(row);
    // A row counts as existing only with a serial that is not empty; otherwise -1 is returned and
    // the row's state stays untouched. Old_Row_Data later reads the record by the key set here.
    const O_Fld* serial = flds ? flds->Fld_Is_Exist("S_SERIAL") : nullptr;
    if (info == nullptr || serial == nullptr || Is_Empty_Text(serial->AsText())) return -1;
    info->set_Exist(Logic_True);
    info->FRow_Key = serial->AsText();
    return 0;
}

// Loads one row from a record: marks it as existing, fills the columns in list order, fills their
// dependents on request, and at the end takes the result as the old values.
void O_Custom_Grid::Fill_Row_From_Flds(int row, O_Flds* flds, T_Logic With_Non_Saved) {
    if (flds == nullptr || Valid_row_Location(row) == Logic_False) return;
    set_row_exist_by_flds(row, flds);
    const bool search_grid = Ctrl_Type() == IS_SEARCH_GRID;
    for (O_Column* col : FCols) {
        if (col->External_Ctrl() && Is_Empty_Text(col->Master_Ctrl_ID())) continue;
        const O_Column* master = get_column_by_id(col->Master_Ctrl_ID());
        // An unsaved column under a master with Multi_Dict is not read from the record.
        if (master != nullptr && master->Multi_Dict() == Logic_True && !col->Saved()) continue;
        // The search grid's query names its fields without the table letters.
        const std::string letter = col->Table_Letter();
        // The letter is blanked only for this one fill and put back right after, since the
        // column's field names are needed with it elsewhere.
        if (search_grid) col->set_Table_Letter("");
        col->Fill_From_Flds(row, flds, ftFld_Name);
        if (search_grid) col->set_Table_Letter(letter);
        // Runs after the column has its own value, because the code in that cell is what the
        // dependents' record is looked up by.
        if (With_Non_Saved == Logic_True) Fill_Non_Saved_Columns_By_Master_Column(col, row);
    }
    // Done in a second pass, once the dependents are filled too, so that a freshly loaded row does
    // not look changed in the grid's present language.
    for (O_Column* col : FCols)
        col->Get_Old_Value_Cell_Value(Language(), row)
            .Assign_Value(&col->Get_Cell_Value(Language(), row));
}

// ---- Dependent columns ------------------------------------------------------------------------

void O_Custom_Grid::Fill_Slave_Column_By_Master_Column(O_Column* col, int row) {
    // Fills a single column and finds its master by Master_Col_Id, whereas the methods below go by
    // Master_Ctrl_ID.
    if (col == nullptr || Is_Empty_Text(col->Master_Col_Id())) return;
    O_Column* master = get_column_by_id(col->Master_Col_Id());
    if (master == nullptr || master->Master_Table_Info() == nullptr ||
        Is_Empty_Text(master->Master_FldName()))
        return;
    std::unique_ptr<O_Flds> keys;
    // The cell's dictionary supplies the key fields for the code if there is one; otherwise the
    // master field's name and the cell's value form a single key.
    if (const O_Dict* dict = master->Get_cell_Dict(row)) {
        keys = dict->Key_Flds(master->Get_AsText(row));
    } else {
        keys = std::make_unique<O_Flds>();
        keys->Add_Fld(master->Master_FldName(), &master->Get_Cell_Val(row));
    }
    O_Flds record;
    const int result = Get_Rec_By_Info(master->Get_cell_session_Id(row),
                                       master->Master_Table_Info(), keys.get(), "", record);
    // A record that could not be read says nothing about the code: the cell stays as it is.
    if (result == No_Row)
        col->Init_Cell(row);
    else if (result == 0)
        col->Fill_From_Flds(row, &record, ftMaster_Fld_name);
}

namespace {

// The record of the code in the master column's cell; false when it is not found.
bool read_code_record(O_Column& master, int row, O_Flds& record) {
    if (const O_Dict* dict = master.Get_cell_Dict(row)) {
        // With no table to read, the answer is still true and the record stays empty, so
        // fill_dependents goes on to its columns. The same holds below when there are no key
        // fields.
        if (dict->Table_Info() == nullptr) return true;
        return Get_Dict_Code_Row_Filtered(*dict, master.Get_AsText(row), "",
                                          master.Disable_Prefix(), record) == 0;
    }
    const std::unique_ptr<O_Flds> keys = master.Master_Flds(row);
    if (keys->count() == 0) return true;
    return Get_Rec_By_Info(master.Get_cell_session_Id(row), master.Master_Table_Info(), keys.get(),
                           "", record) == 0;
}

void fill_dependents(O_Custom_Grid& grid, O_Column* master, int row, bool saved_too) {
    // Only text columns act as masters here, so a number column never starts a read.
    if (master == nullptr || master->Data_Type() != IS_TEXT) return;
    O_Flds record;
    // When the code is not found, the hint and all dependent cells keep what they had.
    if (!read_code_record(*master, row, record)) return;
    master->Assign_Hint_from_Flds(row, &record);
    for (int i = 0; i < grid.columncount(); ++i) {
        O_Column* col = grid.get_column(i);
        if (!same_id(col->Master_Ctrl_ID(), master->ID())) continue;
        // A row being loaded has its saved columns from its own record; filling them from the
        // code's record would replace what was stored.
        if (!saved_too && col->Saved()) continue;
        col->Fill_From_Flds(row, &record, ftMaster_Fld_name);
        // Comes after the fill, so that the form's control gets the cell's new value.
        grid.Display_Related_Form_Control(col, row);
    }
}

}  // namespace

void O_Custom_Grid::Fill_Columns_By_Master_Column(O_Column* master, int row) {
    // Saved dependents are overwritten as well, which suits a code that has changed but not a row
    // that is being loaded.
    fill_dependents(*this, master, row, true);
}

void O_Custom_Grid::Fill_Non_Saved_Columns_By_Master_Column(O_Column* master, int row) {
    fill_dependents(*this, master, row, false);
}

void O_Custom_Grid::Fill_Related_Columns(O_Column* sender, int row, O_Flds* flds) {
    if (sender == nullptr) return;
    for (O_Column* col : FCols) {
        if (!same_id(col->Master_Ctrl_ID(), sender->ID())) continue;
        // Emptied first, so a column whose field is missing from the record does not keep the
        // previous code's value. With null fields the dependents just end up empty.
        col->Init_Cell(row);
        col->Fill_From_Flds(row, flds, ftMaster_Fld_name);
        Display_Related_Form_Control(col, row);
    }
}

void O_Custom_Grid::Fill_Columns_Direct(int row, O_Flds* flds) {
    // No master is checked: each column takes whatever it finds in the record.
    for (O_Column* col : FCols) col->Fill_From_Flds(row, flds, ftMaster_Fld_name);
}

void O_Custom_Grid::Fill_Distr_Grid_Flds(int row, O_Flds* flds) {
    if (flds == nullptr) return;
    // The dictionaries have to be loaded before the list is walked, since it tells which added
    // fields to look for.
    Load_Distr_Dicts(session_id(), Module_Id());
    O_module_Dict_List& dicts = Get_Distr_Dict_List();
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        const O_Fld* fld = dict ? flds->Fld_Is_Exist(dict->ADD_Fld_name()) : nullptr;
        O_Column* col = fld ? get_column_by_fld_name(dict->ADD_Fld_name()) : nullptr;
        // Only an empty cell is filled, so a value already in the row is kept.
        if (col != nullptr && col->Empty_Cell(row) == Logic_True)
            col->Set_AsText(row, fld->AsText());
    }
}

// ---- The data table ---------------------------------------------------------------------------

void O_Custom_Grid::copy_grid2data_table(O_Data_Table& table) {
    for (int row = 1; row <= Row_Count(); ++row) {
        // Empty rows are left out, so places shift: filled rows 1 and 3 become neighbours in the
        // table.
        if (Empty_Row(row) == Logic_True) continue;
        // Add_Empty_Row answers one more than the index the cell setters take: an answer of 3
        // means index 2.
        const int target = table.Add_Empty_Row() - 1;
        table.Set_Cell_AsText("ROW_TYPE", target, Name());
        for (O_Column* col : FCols) {
            if (col->Data_Type() == IS_NUMBER)
                table.Set_Cell_AsNum(col->Name(), target, col->Get_AsNum(row));
            else
                table.Set_Cell_AsText(col->Name(), target, col->Get_AsText(row));
        }
    }
}

void O_Custom_Grid::copy_data_table2grid(O_Data_Table& table) {
    for (int source = 0; source < table.Rows_Count(); ++source) {
        // Rows marked with another grid's name are passed over, which lets several grids share one
        // table.
        if (!Same_Text(table.Get_Cell_AsText("ROW_TYPE", source), Name())) continue;
        // Each matching row goes into a new grid row, so the rows already there are not
        // overwritten.
        const int row = Get_New_Row();
        for (const auto& column : table.Columns()) {
            if (Same_Text(column->F_Id, "ROW_TYPE")) continue;
            O_Column* col = FCols.Get_Col(column->F_Id);
            // A table column the grid does not know is skipped, so the table may hold more columns
            // than this grid.
            if (col == nullptr) continue;
            if (col->Data_Type() == IS_NUMBER)
                col->Set_AsNum(row, column->Get_asNum(source));
            else
                col->Set_AsText(row, column->Get_asText(source));
            // The copied value is also the old value, so the cell does not count as changed.
            col->assign_Old_Value_Cell(row);
        }
    }
}

// ---- Key and saved fields ---------------------------------------------------------------------

std::unique_ptr<O_Flds> O_Custom_Grid::Key_Flds() {
    auto flds = std::make_unique<O_Flds>();
    // A handler replaces the form's key fields rather than adding to them. With neither a handler
    // nor a form the list is empty, not null.
    if (Key_Flds_Event) {
        Key_Flds_Event(*flds);
    } else if (O_Form* form = Get_Control_O_Form(this)) {
        flds->Add_Flds(*form->Form_Key_Flds());
    }
    return flds;
}

std::unique_ptr<O_Flds> O_Custom_Grid::Get_Saved_Flds() {
    auto flds = std::make_unique<O_Flds>();
    Saved_Flds(*flds);
    if (O_Form* form = Get_Control_O_Form(this)) {
        // f_no_saved2table holds back only the form's saved fields; the approval fields and the
        // keys are added regardless.
        if (f_no_saved2table != Logic_True) form->Flds_Saved_With_Table(*flds);
        form->set_approve_flds(*flds);
    }
    flds->Add_Flds(*Key_Flds());
    return flds;
}

void O_Custom_Grid::do_Saved_Row_Flds_Event(O_Flds& flds, int row) {
    if (!Saved_Row_Flds_Event) return;
    // The handler fills a list of its own and does not see the fields gathered so far; its fields
    // are added only if there are any.
    O_Flds row_flds;
    Saved_Row_Flds_Event(row_flds, row);
    if (row_flds.count() > 0) flds.Add_Flds(row_flds);
}

std::unique_ptr<O_Flds> O_Custom_Grid::Old_Row_Data(const O_Row_Info* info) {
    // A row that is not marked as existing has no stored record to read. A failed read gives null
    // too, so the caller cannot tell the two apart.
    if (info == nullptr || info->Exist() != Logic_True) return nullptr;
    auto record = std::make_unique<O_Flds>();
    if (Get_Rec_By_Serial_Info(session_id(), Table_Info(), info->FRow_Key, *record) != 0)
        return nullptr;
    return record;
}

}  // namespace qzv
