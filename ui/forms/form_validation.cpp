// Validation of the dictionary-driven form's controls: a control's code looked up in its
// dictionary's table under its filters, with held codes replaced by their alternates and held,
// secured, summary and unprefixed codes refused; the range controls of report forms; the
// related (slave) controls filled from the row of a master control's code; and validation of the
// whole form.
#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "platform/gui/application.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/load_definitions.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Fires the control's filter event and reads the row of its code under its valid filter.
int validation_code_row(O_CustomControl* control, O_Flds& row) {
    // Without a dictionary the answer is -1 and no event fires; callers that fill controls treat
    // it like any other failed read.
    const O_Dict* dict = control->Dictionary();
    if (dict == nullptr) return -1;
    // The handler runs before Valid_Filter() is read, so a filter it sets already applies to this
    // read.
    if (control->valid_Filter_Event()) control->valid_Filter_Event()(control);
    return Get_Dict_Code_Row_Filtered(*dict, Control_Text(*control), control->Valid_Filter(),
                                      control->Disable_Prefix(), row);
}

// The slave list of a dictionary-bound control; none for another control.
Text_Lines* validation_slaves(O_CustomControl* control) {
    // The cast of a null pointer yields null, so a null control gives no list. Adjust_Slave_Ctrls
    // relies on this when it passes on the result of Find_Control unchecked.
    auto* basic = dynamic_cast<O_Basic_Control*>(control);
    return basic != nullptr && control->Dictionary() != nullptr ? &basic->Slave_Ctrls() : nullptr;
}

// A held code: -1109 when it is refused, 0 when its alternate is to be validated in its place;
// `next` is the text the control takes. Codes that name each other as alternates are followed
// once: coming round again, the code the validation began with comes back and -1109 is
// answered.
int validation_held(const O_Flds& row, std::string_view code, T_Logic Use_Alternate,
                    Text_Lines& followed, std::string& next) {
    // Example: A names B and B names A. Validating A records A and answers 0 with `next` = B;
    // validating B records B, finds A in the list, and answers -1109 with `next` = A, so the
    // control shows the code that was typed. When the code is refused outright, `next` is left as
    // it was.
    const std::string alternate = row.get_text("S_ALTERNATE_ID");
    if (Use_Alternate != Logic_True || Is_Empty_Text(alternate)) return -1109;
    // Recorded before the test below, so a code that names itself as its alternate is caught in
    // the first round.
    followed.add(Trim_Upper_Text(code));
    if (followed.index_of(Trim_Upper_Text(alternate)) >= 0) {
        next = followed[0];
        return -1109;
    }
    next = alternate;
    return 0;
}

}  // namespace

// Example with the prefix "AB": "AB" and "12" give -1163, "AB12" gives 0. The comparison is exact,
// without trimming or change of case. A null dictionary, a format of several levels or an empty
// prefix passes, so callers need not test for these first.
int Check_System_Prefix(const O_Dict* dict, std::string_view code) {
    if (dict == nullptr || dict->max_levels() > 1) return 0;
    const std::string prefix = Get_Dict_System_Prefix(*dict);
    if (Is_Empty_Text(prefix)) return 0;
    return code == prefix || !code.starts_with(prefix) ? -1163 : 0;
}

// ---- Codes of controls ------------------------------------------------------------------------

int O_Form::Valid_Foreign_Id(O_CustomControl* Sender, T_Logic Must_Exist, O_Flds* Tbl_Flds) {
    // The everyday form of the check: summary codes are refused, held codes are replaced by their
    // alternates, and no filter is added to the control's own.
    return Valid_Foreign_Key_Id(Sender, Must_Exist, Logic_False, Logic_True, Tbl_Flds, "");
}

// The list of followed codes starts empty for each validation and is then shared by the nested
// calls; a list kept longer would refuse alternates met in an earlier validation.
int O_Form::Valid_Foreign_Key_Id(O_CustomControl* Sender, T_Logic Must_Exist,
                                 T_Logic Include_Summary, T_Logic Use_Alternate, O_Flds* Tbl_Flds,
                                 std::string_view Filter) {
    Text_Lines followed;
    return valid_foreign_key(Sender, Must_Exist, Include_Summary, Use_Alternate, Tbl_Flds, Filter,
                             followed);
}

// The order of the tests decides which error is answered when several apply: read error, -1173,
// -1163, -1109, -1110, -1212, -1105. The stored row, the related controls and the caller's row
// change only after all of them pass; the one earlier change is the control's text when a held
// code is exchanged.
int O_Form::valid_foreign_key(O_CustomControl* Sender, T_Logic Must_Exist, T_Logic Include_Summary,
                              T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                              Text_Lines& followed) {
    if (Sender == nullptr) return 0;
    const bool empty = Sender->Empty_Data() == Logic_True;
    // While the form is being created or started, an empty control passes even when a code is
    // required, and its related controls are left alone.
    if (empty && (Form_State().Has(foCreate) || Form_State().Has(foStart))) return 0;
    // The null row makes Fill_Related_Controls reset the slaves, so they do not keep values of a
    // code that has been erased.
    if (empty && Must_Exist == Logic_False) return Fill_Related_Controls(Sender, nullptr);
    // Fired before the filter and the text are read, so whatever the handler changes in either
    // counts in this validation.
    if (Sender->valid_Filter_Event()) Sender->valid_Filter_Event()(Sender);
    const std::string filter = And_Condition(Filter, Sender->Valid_Filter());
    const std::string code = Control_Text(*Sender);
    const O_Dict* dict = Sender->Dictionary();
    O_Flds row;
    if (dict != nullptr && dict->Table_Info() != nullptr)
        if (const int error =
                Get_Dict_Code_Row_Filtered(*dict, code, filter, Sender->Disable_Prefix(), row);
            error != 0)
            return error;
    const O_Table_Info* master = Sender->Master_Table_Info();
    if (master == nullptr) return -1173;
    if (Sender->Disable_Prefix() == Logic_False)
        if (const int error = Check_System_Prefix(dict, code); error != 0) return error;

    // Only an O_Control can take the alternate's text here; any other control with a held code is
    // refused at once.
    if (Flds_Not_Held(row) == Logic_False) {
        auto* data = dynamic_cast<O_Control*>(Sender);
        if (data == nullptr) return -1109;
        std::string next;
        const int held = validation_held(row, code, Use_Alternate, followed, next);
        // Done before the result is tested, because a circle of alternates also returns a text:
        // the code the validation began with, put back along with the refusal.
        if (!next.empty()) data->set_AsText(next);
        if (held != 0) return held;
        // The alternate is validated as if it had been typed: the event fires again, its own row
        // is read, and it may itself be held and lead to a further alternate.
        return valid_foreign_key(Sender, Must_Exist, Include_Summary, Use_Alternate, Tbl_Flds,
                                 Filter, followed);
    }
    // Comes after the exchange of held codes, so the test falls on the code that stays in the
    // control and not on one that was replaced.
    if (Sender->Check_Secured_data(code) != 0) return -1110;
    const bool levelled = Sender->max_levels() > 1;
    // The level count guards this test: in a format of one level no code stands above another, so
    // the detailed flag is not consulted.
    if (Sender->detail_only() == Logic_True && levelled && Flds_Is_Detailed(row) == Logic_False)
        return -1212;
    // Any one permission is enough to skip the test: the caller's Include_Summary, the
    // dictionary's flag or the control's flag.
    if (Include_Summary == Logic_False && dict != nullptr && levelled &&
        dict->F_Summery_Accept_Trans == Logic_False &&
        Sender->Summary_Accept_Trans() == Logic_False) {
        // A summary code: a son follows it in the table, or its row says it is not detailed.
        const std::unique_ptr<O_Flds> keys = dict->Key_Flds(code);
        // Reads a row beyond the code's key and asks the format whether it is a son. A non-zero
        // answer from the read counts as no son, and the row's own flag then decides; either sign
        // alone refuses the code.
        O_Flds next;
        const bool son =
            Get_Rec_Key_Op_Info(session_id(), master, keys.get(), "", ">", next) == 0 &&
            dict->Format().Is_Father(code, next.get_text(dict->AFld_Name())) == Logic_True;
        if (son || Flds_Is_Detailed(row) == Logic_False) return -1105;
    }
    // Cleared first so that no field of the previous code's row can remain among the new ones.
    Sender->ctrl_flds().clear();
    Sender->ctrl_flds().Assign(row);
    // An error from the related controls is held back until the caller's row has been copied, so
    // the caller receives the row of a valid code even when a slave could not be filled. The load
    // definitions run only when the slaves were filled without error.
    const int related = Fill_Related_Controls(Sender, &row);
    if (Tbl_Flds != nullptr) {
        Tbl_Flds->clear();
        Tbl_Flds->Assign(row);
    }
    if (related != 0) return related;
    return Run_Load_Defs(*this, Sender, row);
}

// A lighter check than valid_foreign_key: the code must be readable under the filter and pass the
// secured test, but held, summary and unprefixed codes are accepted. The secured test's own result
// is returned rather than -1110.
int O_Form::Valid_Control_ID(O_CustomControl* Sender, O_Flds* Tbl_Flds) {
    if (Sender == nullptr || Sender->Dictionary() == nullptr) return 0;
    O_Flds row;
    const int read = validation_code_row(Sender, row);
    // Copied before the result is tested, so after a failed read the caller's fields are replaced
    // too and no longer show an earlier code.
    if (Tbl_Flds != nullptr) {
        Tbl_Flds->clear();
        Tbl_Flds->Assign(row);
    }
    return read != 0 ? read : Sender->Check_Secured_data(Control_Text(*Sender));
}

// The row is read straight into the control's own fields, which then feed the slaves. After an
// error the slaves are not refilled and keep what they held.
int O_Form::Valid_Rep_Id(O_CustomControl* Sender, T_Logic Must_Exist) {
    if (Sender == nullptr) return 0;
    if (Sender->Empty_Data() == Logic_True && Must_Exist == Logic_False)
        return Fill_Related_Controls(Sender, nullptr);
    const int result = Valid_Control_ID(Sender, &Sender->ctrl_flds());
    return result != 0 ? result : Fill_Related_Controls(Sender, &Sender->ctrl_flds());
}

// Shared by the four range entries. A filled control is checked by Valid_Rep_Id whatever the end;
// an empty one stays empty and resets its slaves unless Must_Exist is set, and only then is it
// given the first or last code. Without a dictionary nothing is done and 0 is answered.
int O_Form::valid_range_id(O_CustomControl* Sender, T_Logic Must_Exist, T_Move_Direction end,
                           bool detail) {
    if (Sender == nullptr || Sender->Dictionary() == nullptr) return 0;
    const bool empty = Sender->Empty_Data() == Logic_True;
    if (empty && Must_Exist == Logic_False) return Fill_Related_Controls(Sender, nullptr);
    if (!empty) {
        if (end == mdFirst && !detail && Sender->valid_Filter_Event())
            Sender->valid_Filter_Event()(Sender);
        return Valid_Rep_Id(Sender, Must_Exist);
    }
    // An empty control that must hold a code takes the first (last) of its table.
    const O_Table_Info* table = Sender->Master_Table_Info();
    if (table == nullptr) return -1173;
    const std::unique_ptr<O_Flds> keys = Sender->Master_Flds();
    O_Flds row;
    int result;
    if (detail) {
        // The condition on detailed rows is added only for two or more levels; with one level the
        // neighbouring record is taken without it.
        const std::string condition =
            Sender->max_levels() >= 2 ? "DETAILED = " + Sql_Text_Literal("1") : std::string();
        result = Read_Neighbour_Record(Sender, table, condition, end, row, *keys);
    } else {
        // Builds the sort order from the master's key fields, so keys Comp and Code give
        // "COMP,CODE". The text is the same for both ends; the choice between Get_Last_Rec and
        // Get_First_Rec sets the direction.
        std::string order;
        for (int i = 0; i < keys->count(); ++i)
            order += (order.empty() ? "" : ",") + Upper_Text(keys->Get(i)->Fld_Name());
        const std::string where = Sender->Dictionary()->Dict_Filter("", Sender->Disable_Prefix());
        const std::string sid = Sender->session_id();
        result = end == mdLast ? Get_Last_Rec(sid, table->Name(), "", where, order, row, nullptr)
                               : Get_First_Rec(sid, table->Name(), "", where, order, row, nullptr);
    }
    // A failed read leaves the control's text, its stored row and its slaves untouched.
    if (result != 0) return result;
    Sender->ctrl_flds().clear();
    Sender->ctrl_flds().Assign(row);
    if (const int error = Sender->Fill_From_Flds(&row, detail ? ftFld_Name : ftMaster_Fld_name);
        error != 0)
        return error;
    return Fill_Related_Controls(Sender, &row);
}

int O_Form::Valid_first_Id(O_CustomControl* Sender, T_Logic Must_Exist) {
    return valid_range_id(Sender, Must_Exist, mdFirst, false);
}

int O_Form::Valid_last_Id(O_CustomControl* Sender, T_Logic Must_Exist) {
    return valid_range_id(Sender, Must_Exist, mdLast, false);
}

int O_Form::Get_first_Detail(O_CustomControl* Sender, T_Logic Must_Exist) {
    return valid_range_id(Sender, Must_Exist, mdFirst, true);
}

int O_Form::Get_last_Detail(O_CustomControl* Sender, T_Logic Must_Exist) {
    return valid_range_id(Sender, Must_Exist, mdLast, true);
}

// ---- Codes of grid cells -----------------------------------------------------------------------

int O_Form::Valid_Cell_Id(O_CustomControl* Col, int Row, O_Flds* Tbl_Flds, T_Logic Must_Exist) {
    // The same defaults as Valid_Foreign_Id, for a cell: no summary codes, alternates followed, no
    // added filter.
    return Valid_Cell_Key_Id(Col, Row, Logic_False, Logic_True, Tbl_Flds, "", Must_Exist);
}

int O_Form::Valid_Cell_Key_Id(O_CustomControl* Col, int Row, T_Logic Include_Summary,
                              T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                              T_Logic Must_Exist) {
    Text_Lines followed;
    return valid_cell_key(Col, Row, Include_Summary, Use_Alternate, Tbl_Flds, Filter, Must_Exist,
                          followed);
}

// The cell counterpart of valid_foreign_key. Dictionary, format and text are asked for by row,
// since they may differ from cell to cell, and the result is spread to cells of the same row
// instead of to controls. It has no exemption for a form being created or started.
int O_Form::valid_cell_key(O_CustomControl* Col, int Row, T_Logic Include_Summary,
                           T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                           T_Logic Must_Exist, Text_Lines& followed) {
    auto* col = dynamic_cast<O_Column*>(Col);
    O_Custom_Grid* grid = col ? col->Parent_Grid() : nullptr;
    if (grid == nullptr) return 0;
    // A required cell may stay empty while its whole row is empty, so a row not yet begun raises
    // no error; once another cell of the row is filled, the empty cell goes on to the checks
    // below.
    if (col->Empty_Cell(Row) == Logic_True &&
        (Must_Exist == Logic_False || grid->Empty_Row(Row) == Logic_True))
        return 0;
    if (col->valid_Filter_Event()) col->valid_Filter_Event()(col);
    const std::string filter = And_Condition(Filter, col->Valid_Filter());
    const std::string code = col->Get_AsText(Row);
    const O_Dict* dict = col->Get_cell_Dict(Row);
    const O_Table_Info* master = col->Master_Table_Info();
    O_Flds row;
    int read = 0;
    if (dict != nullptr && dict->Table_Info() != nullptr) {
        read = Get_Dict_Code_Row_Filtered(*dict, code, filter, col->Disable_Prefix(), row);
        // Without a master table the dictionary read is the whole validation: the prefix, held,
        // secured and summary tests and the related cells are skipped.
        if (master == nullptr) return read;
    } else if (dict == nullptr) {
        // Without a dictionary the row is found by the master table's keys, taken from this grid
        // row.
        const std::unique_ptr<O_Flds> keys = col->Master_Flds(Row);
        read = Get_Rec_By_Info(session_id(), master, keys.get(), filter, row);
    }
    if (read != 0) return read;
    if (col->Disable_Prefix() == Logic_False)
        if (const int error = Check_System_Prefix(dict, code); error != 0) return error;
    if (Flds_Not_Held(row) == Logic_False) {
        std::string next;
        const int held = validation_held(row, code, Use_Alternate, followed, next);
        // As with controls, the text is set before the refusal is returned, so a circle of
        // alternates ends with the starting code back in the cell.
        if (!next.empty()) col->Set_AsText(Row, next);
        if (held != 0) return held;
        return valid_cell_key(Col, Row, Include_Summary, Use_Alternate, Tbl_Flds, Filter,
                              Must_Exist, followed);
    }
    const bool levelled = col->Get_Cell_format(Row).Max_levels() > 1;
    // Tested ahead of the secured check, the reverse of valid_foreign_key: a code failing both
    // gives -1212 in a cell and -1110 in a control.
    if (col->detail_only() == Logic_True && levelled && Flds_Is_Detailed(row) == Logic_False)
        return -1212;
    if (col->Check_Secured_data(code) != 0) return -1110;
    if (Include_Summary == Logic_False && col->Summary_Accept_Trans() == Logic_False && levelled) {
        // The flag's field name comes from the dictionary when it gives one, otherwise DETAILED is
        // used. Only a flag that reads true passes, and the following row is not looked at as it
        // is for controls.
        const std::string detailed = dict != nullptr && !Is_Empty_Text(dict->F_Detailed_Fld_Name)
                                         ? dict->F_Detailed_Fld_Name
                                         : std::string("DETAILED");
        if (row.get_logic(detailed) != Logic_True) return -1105;
    }
    const int related = Fill_Related_Cells(col, Row, &row);
    if (Tbl_Flds != nullptr) {
        Tbl_Flds->clear();
        Tbl_Flds->Assign(row);
    }
    return related;
}

// Finds the columns whose master is the sender and refills their cells in this row. Validating
// such a cell leads back here with that column as sender, so a change runs down a chain of
// columns: A fills B, and B then fills C. A null row stands for an emptied master.
int O_Form::Fill_Related_Cells(O_CustomControl* Sender, int Row, const O_Flds* Flds) {
    auto* sender = dynamic_cast<O_Column*>(Sender);
    O_Custom_Grid* grid = sender ? sender->Parent_Grid() : nullptr;
    if (grid == nullptr) return 0;
    O_Flds row;
    if (Flds != nullptr) row.Assign(*Flds);
    sender->Assign_Hint_from_Flds(Row, &row);
    int result = 0;
    for (int i = 0; i < grid->columncount(); ++i) {
        O_Column* col = grid->get_column(i);
        const std::string master = Trim_Upper_Text(col->Master_Ctrl_ID());
        // The master may be given by the sender's ID or by its name. The sender itself is passed
        // over, as a column that is its own master would otherwise be refilled without end.
        if (col == sender || master.empty() ||
            (master != Trim_Upper_Text(sender->ID()) && master != Trim_Upper_Text(sender->Name())))
            continue;
        // Reset before filling, so the cell starts from its initial state and not from the value
        // that belonged to the previous code.
        col->Init_Cell(Row);
        col->Fill_From_Flds(Row, &row, ftFld_Name);
        if (col->Master_Table_Info() != nullptr)
            result = Valid_Cell_Id(col, Row, nullptr, Logic_False);
        grid->Display_Related_Form_Control(col, Row);
    }
    return result;
}

// Refuses data in a cell whose master cell is empty: with the master blank and this cell filled
// the answer is -1140, and in the other three combinations 0.
int O_Form::Allow_Col_Data(O_CustomControl* Current_Col, std::string_view Master_Column_Id,
                           int Row) {
    auto* col = dynamic_cast<O_Column*>(Current_Col);
    O_Custom_Grid* grid = col ? col->Parent_Grid() : nullptr;
    if (grid == nullptr) return 0;
    return grid->Empty_Cell(Master_Column_Id, Row) == Logic_True &&
                   col->Empty_Cell(Row) == Logic_False
               ? -1140
               : 0;
}

// ---- Related controls -------------------------------------------------------------------------

int O_Form::Fill_Related_Controls(O_CustomControl* MCont, const O_Flds* Flds) {
    if (MCont == nullptr) return 0;
    O_Flds row;
    if (Flds != nullptr) row.Assign(*Flds);
    // Placed before the slave list is examined, so the hint is refreshed for controls without
    // slaves too.
    if (auto* med = dynamic_cast<O_MedControl*>(MCont)) med->Assign_Hint_from_Flds(&row);
    Text_Lines* slaves = validation_slaves(MCont);
    if (slaves == nullptr) return 0;
    const bool loading = Form_State().Has(foLoadFromDisk);
    int result = 0;
    // The loop walks a copy of the list, so a change made to the list during the nested fills
    // cannot disturb it.
    for (const auto& name : Text_Lines(*slaves)) {
        O_CustomControl* control = Find_Control(Upper_Text(name.text));
        // Names that match no control are passed over. A control listed as its own slave must be
        // skipped, since filling it would call this method for it again and again.
        if (control == nullptr || control == MCont) continue;
        // While a record is copied in, a control saved with it keeps the stored value.
        if (loading && control->Saved2Disk()) continue;
        // A row without fields means the master has no valid code, so the slave goes back to its
        // initial state before the fill.
        if (row.count() == 0) control->Init_Data();
        result = Fill_Control_From_Flds(control, &row, ftMaster_Fld_name);
    }
    return result;
}

// Fills one control and then passes the change on. The second step runs even when the fill failed,
// but the fill's error is the one answered.
int O_Form::Fill_Control_From_Flds(O_CustomControl* Control, O_Flds* Flds, T_Which_fld_Type Mode) {
    if (Control == nullptr) return 0;
    const int filled = Control->Fill_From_Flds(Flds, Mode);
    const Text_Lines* slaves = validation_slaves(Control);
    const auto* basic = dynamic_cast<const O_Basic_Control*>(Control);
    // A control with slaves, or one marked to load fields, has its own code's row read and spread
    // further, which carries a change down several generations; any other control gets the
    // narrower search for names.
    const bool follows = (slaves != nullptr && slaves->count() > 0) ||
                         (basic != nullptr && basic->load_flds() == Logic_True);
    const int related =
        follows ? Fill_Controls_By_Master_Control(Control) : Fill_Name_Controls_From_Dict(Control);
    return filled != 0 ? filled : related;
}

// A convenience step that raises no error of its own: a missing dictionary, table, name field or
// master component, an empty control or an unreadable code all give 0. The control's valid filter
// is not passed to the read.
int O_Form::Fill_Name_Controls_From_Dict(O_CustomControl* Control) {
    const O_Dict* dict = Control ? Control->Dictionary() : nullptr;
    if (dict == nullptr || Control->Empty_Data() == Logic_True || dict->Table_Info() == nullptr)
        return 0;
    if (Is_Empty_Text(dict->F_Name_AFld_Name) && Is_Empty_Text(dict->F_Name_LFld_Name)) return 0;
    if (Is_Empty_Text(Control->Master_Comp_Id())) return 0;
    O_Flds row;
    if (Get_Dict_Code_Row_Filtered(*dict, Control_Text(*Control), "", Control->Disable_Prefix(),
                                   row) != 0)
        return 0;
    return Fill_Related_Controls(Control, &row);
}

int O_Form::Fill_Controls_By_Master_Control(O_CustomControl* MCont) {
    if (MCont == nullptr) return 0;
    O_Flds row;
    // After a failed read the row is emptied; Fill_Related_Controls takes a row without fields as
    // the sign to reset the slaves.
    if (MCont->Empty_Data() == Logic_False && validation_code_row(MCont, row) != 0) row.clear();
    return Fill_Related_Controls(MCont, &row);
}

// Works from the slave's side: it looks up the master and refills this one control, leaving the
// master's other slaves alone. A master that is empty or whose code cannot be read resets the
// control and counts as success.
int O_Form::Fill_Slave_Control_By_Master_Control(O_CustomControl* Cont) {
    if (Cont == nullptr || Is_Empty_Text(Cont->Master_Ctrl_ID())) return 0;
    O_CustomControl* master = Find_Control(Upper_Text(Cont->Master_Ctrl_ID()));
    if (master == nullptr || master == Cont) return 0;
    O_Flds row;
    if (master->Empty_Data() == Logic_True || validation_code_row(master, row) != 0) {
        Cont->Init_Data();
        return 0;
    }
    const int result = Fill_Control_From_Flds(Cont, &row, ftMaster_Fld_name);
    // The master's row is at hand here, so its hint is brought up to date as well.
    if (auto* med = dynamic_cast<O_MedControl*>(master)) med->Assign_Hint_from_Flds(&row);
    return result;
}

// Adds to one master's list the controls that name it as their master. Names already listed are
// not added twice, so the call may be repeated.
void O_Form::Adjust_Slave_Ctrl(O_CustomControl* Ctrl) {
    Text_Lines* slaves = validation_slaves(Ctrl);
    if (slaves == nullptr) return;
    for (O_CustomControl* control : Dictionary_Controls()) {
        const std::string name = Trim_Upper_Text(control->Name());
        if (Trim_Upper_Text(control->Master_Ctrl_ID()) == Trim_Upper_Text(Ctrl->Name()) &&
            slaves->index_of(name) < 0)
            slaves->add(name);
    }
}

// Builds the lists from the other side in a single pass: each control with a master enters its own
// ID in that master's list. IDs are stored trimmed and upper-cased, and the test for an existing
// entry uses the same form.
void O_Form::Adjust_Slave_Ctrls() {
    for (O_CustomControl* control : Dictionary_Controls()) {
        if (Is_Empty_Text(control->Master_Ctrl_ID())) continue;
        Text_Lines* slaves = validation_slaves(Find_Control(control->Master_Ctrl_ID()));
        const std::string id = Trim_Upper_Text(control->ID());
        if (slaves != nullptr && slaves->index_of(id) < 0) slaves->add(id);
    }
}

// The entry is searched under the slave's trimmed, upper-cased name, the form in which
// Adjust_Slave_Ctrl stores it; when it is absent nothing happens.
void O_Form::Remove_Ctrl_From_Slave_Ctrl(O_CustomControl* Master_Ctrl,
                                         O_CustomControl* Slave_Ctrl) {
    Text_Lines* slaves = validation_slaves(Master_Ctrl);
    if (slaves == nullptr || Slave_Ctrl == nullptr) return;
    const int index = slaves->index_of(Trim_Upper_Text(Slave_Ctrl->Name()));
    if (index >= 0) slaves->delete_line(index);
}

// ---- Validation of the form -------------------------------------------------------------------

T_Logic O_Form::Validate_Form() {
    for (O_CustomControl* control : Dictionary_Controls())
        if (control->DoValidate() == Logic_False) break;
    return Logic_True;
}

// A name that matches no control counts as valid.
T_Logic O_Form::Validate_Control(std::string_view Name) {
    O_CustomControl* control = Find_Control(Name);
    return control ? control->DoValidate() : Logic_True;
}

// Stops at the first key control that fails, so the key controls after it are not validated in
// this pass.
T_Logic O_Form::Validate_Key_Controls() {
    for (O_CustomControl* control : Dictionary_Controls())
        if (Is_Control_Key(control) == Logic_True && control->DoValidate() == Logic_False)
            return Logic_False;
    return Logic_True;
}

// The results are not collected: a default value that fails does not keep the remaining controls
// from being validated.
void O_Form::Valid_Controls_Has_Def_Values() {
    for (O_CustomControl* control : Dictionary_Controls())
        if (const O_Dict* dict = control->Dictionary();
            dict != nullptr && dict->Has_Default_Value() == Logic_True)
            control->DoValidate();
}

T_Logic O_Form::Valid_current_Control() {
    T_Logic ok = Logic_True;
    // The focus may lie on an inner part of a control, so the parents are climbed to the nearest
    // O_Control. The climb ends there even when nothing changed, so an enclosing O_Control is not
    // validated. A failure is returned before any grid is considered.
    for (plat::Control* c = ActiveControl(); c != nullptr; c = c->Parent()) {
        if (auto* control = dynamic_cast<O_Control*>(c)) {
            if (control->Changed_Since_Validate() == Logic_True) ok = control->DoValidate();
            break;
        }
    }
    if (ok != Logic_True) return ok;
    // A grid cell typed into and not yet left is checked as leaving it would check it: what
    // a button does next (a save, a close asking about changed data) sees it.
    for (plat::Control* c = ActiveControl(); c != nullptr; c = c->Parent())
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(c))
            return grid->Is_Value_Changed() == Logic_True ? grid->DoValidate() : Logic_True;
    return Logic_True;
}

// Validates the nearest O_Control around the focus without asking whether it changed since its
// last validation; with none in the parent chain the answer is true.
T_Logic O_Form::force_Valid_current_Control() {
    for (plat::Control* c = ActiveControl(); c != nullptr; c = c->Parent())
        if (auto* control = dynamic_cast<O_Control*>(c)) return control->Force_DoValidate();
    return Logic_True;
}

}  // namespace qzv
