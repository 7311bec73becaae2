// The form of the alternative gift item groups.
#include "directsales/desktop/alt_item_gift_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "stock/alt_item_gifts.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lets a user edit the group of alternatives kept for one base gift item. Validating the base
// fills two hidden edits, its type and its group id, and lists the group in the grid. The row
// check and the save then work from those edits and the grid, so the base has to be validated
// before either runs. The stock functions do the checking, loading and saving and report with a
// code, 0 for success; the form hands them trimmed text and shows the code or passes it on.
constexpr int Alt_Gift_Caption_Width = 110;

}  // namespace

TP_ST_ALTERNATIVE_ITEM_GIFT::TP_ST_ALTERNATIVE_ITEM_GIFT(plat::Component* owner) : O_PForm(owner) {}

void TP_ST_ALTERNATIVE_ITEM_GIFT::Design() {
    Set_Dialog_Frame(this, "P_ST_ALTERNATIVE_ITEM_GIFT", 620, 460, "بدائل هدايا الاصناف",
                     "Atlernative Items Gifts");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_ST_ALTERNATIVE_ITEM");
    prop->set_Dict_ID("ST_ITEM");
    prop->Button_Caption().Assign("حفظ", "Save");
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    ITEM_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "ITEM_ID", 10, 40, 280,
                              Alt_Gift_Caption_Width, "رقم الصنف", "Item No.", CONTROL_IS_EDITED);
    ITEM_ID->set_Dict_ID("ST_ITEM");
    ITEM_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ITEM_IDValidate(sender, ok); });
    ITEM_NAME = Place_Captioned(plat::Make<O_EDIT>(this), this, "ITEM_NAME", 300, 40, 300,
                                Alt_Gift_Caption_Width, "إسم الصنف", "Item Name",
                                CONTROL_IS_DISPLAYED_NON_STOP);
    // Never shown: ITEM_IDValidate puts the base item's type here and ITEM_ID_COLValidate hands it
    // to Check_Alt_Item.
    ITEM_TYPE = Place_Captioned(plat::Make<O_EDIT>(this), this, "ITEM_TYPE", 10, 70, 100, 0, "", "",
                                CONTROL_IS_ALWAYS_HIDDEN);
    ITEM_ALT_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "ITEM_ALT_ID", 120, 70, 100, 0,
                                  "", "", CONTROL_IS_ALWAYS_HIDDEN);

    ITEM_GRID = Place_Control<O_Grid>(this, "ITEM_GRID", 10, 100, 600, 340);
    ITEM_GRID->set_ID("ITEM_GRID");
    // The grid and its columns are marked not saved because O_PFrmProp1DoIt hands the item ids to
    // Save_Alt_Item_Group itself.
    ITEM_GRID->set_grid_not_save();
    O_Column* item = ITEM_GRID->Add_column("ITEM_ID_COL", IS_EDIT);
    item->set_Saved(false);
    item->set_Fld_Name("ITEM_ID");
    item->set_Dict_ID("ST_ITEM");
    item->Caption().Assign("رقم الصنف", "Item No.");
    item->set_Col_Width(120);
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        ITEM_ID_COLValidate(col, row, ok);
    };
    O_Column* name = ITEM_GRID->Add_column("NAME_COL", IS_TEXT_EDIT);
    name->set_Saved(false);
    name->Caption().Assign("إسم الصنف", "Item Name");
    // Shown only: the name is not typed into, nor is the hidden group id.
    name->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    name->set_Col_Width(440);
    O_Column* alt = ITEM_GRID->Add_column("ALT_COL", IS_TEXT_EDIT);
    alt->set_Saved(false);
    alt->set_Fld_Name("ALT_ID");
    alt->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
}

// The fields are plain pointers to components that can be destroyed before the form is, so a
// removed one is set to null rather than left dangling. A control added to the form as a field
// needs its own line here.
void TP_ST_ALTERNATIVE_ITEM_GIFT::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == ITEM_ID) ITEM_ID = nullptr;
    if (c == ITEM_NAME) ITEM_NAME = nullptr;
    if (c == ITEM_TYPE) ITEM_TYPE = nullptr;
    if (c == ITEM_ALT_ID) ITEM_ALT_ID = nullptr;
    if (c == ITEM_GRID) ITEM_GRID = nullptr;
}

// An empty id returns false before Get_Rec is reached. On false, name and type keep what the
// caller passed in, so a caller that ignores the result still has its own empty strings.
bool TP_ST_ALTERNATIVE_ITEM_GIFT::Read_Item(const std::string& item_id, std::string& name,
                                            std::string& type) {
    O_Flds key, row;
    key.Add_Text_Fld("ITEM_ID", item_id);
    if (item_id.empty() || Get_Rec(session_id(), "ST_ITEM_TBL", &key,
                                   "ASHORT,LSHORT,ANAME,LNAME,ITEM_TYPE", "", row) != 0)
        return false;
    // The short name in the form's language; an item entered without one shows its full name.
    const bool arabic = Language() == ARABIC;
    name = Trim_Text(row.get_text(arabic ? "ASHORT" : "LSHORT"));
    // The test comes after the trim, so a short name made of spaces also falls back to the full
    // name.
    if (name.empty()) name = Trim_Text(row.get_text(arabic ? "ANAME" : "LNAME"));
    type = Trim_Text(row.get_text("ITEM_TYPE"));
    return true;
}

// ITEM_ID is left alone, since this runs while that very edit is being validated.
void TP_ST_ALTERNATIVE_ITEM_GIFT::Clear_Group() {
    for (O_EDIT* edit : {ITEM_NAME, ITEM_TYPE, ITEM_ALT_ID}) edit->set_AsText("");
    ITEM_GRID->Init_Data();
}

// Two codes have texts of their own, taken from Alt_Item_Message in both languages and shown as
// information; the others go to the error box by number.
void TP_ST_ALTERNATIVE_ITEM_GIFT::Show_Refusal(int code) {
    if (code == Alt_Item_Used_As_Alt || code == Alt_Item_Is_Gift) {
        const O_Text text = Alt_Item_Message(code);
        Show_Info_Msg(Language(), text.AText(), text.LText());
    } else {
        Show_Error_Msg(Language(), code);
    }
}

// An unchanged value returns at once, so passing through the field again keeps the rows already
// typed. A changed one clears the old group before any check, so a refused or emptied base never
// stands beside another item's alternatives.
void TP_ST_ALTERNATIVE_ITEM_GIFT::ITEM_IDValidate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    Clear_Group();
    const std::string base = Trim_Text(sender->AsText());
    if (base.empty()) return;
    std::string name, type;
    if (!Read_Item(base, name, type)) {
        Show_Refusal(-1225);
        ok = Logic_False;
        return;
    }
    std::string alt_id;
    std::vector<std::string> alternatives;
    // The group is read into locals first; a failing load leaves the hidden edits and the grid
    // empty.
    if (const int result = Load_Alt_Item_Group(session_id(), base, alt_id, alternatives);
        result != 0) {
        Show_Refusal(result);
        ok = Logic_False;
        return;
    }
    ITEM_NAME->set_AsText(name);
    ITEM_TYPE->set_AsText(type);
    // An id that is empty here is replaced by a new one in O_PFrmProp1DoIt.
    ITEM_ALT_ID->set_AsText(alt_id);
    for (const std::string& item : alternatives) {
        const int row = ITEM_GRID->Get_New_Row();
        std::string item_name, item_type;
        // The result is ignored on purpose of the list: an alternative that cannot be read still
        // gets its row, with an empty name, and so stays in the group when it is saved again.
        Read_Item(item, item_name, item_type);
        ITEM_GRID->Set_astext("ITEM_ID_COL", row, item);
        ITEM_GRID->Set_astext("NAME_COL", row, item_name);
        ITEM_GRID->Set_astext("ALT_COL", row, alt_id);
    }
}

// Grid rows count from 1, so the default except_row of 0 leaves out no row. With A on row 1, row 2
// blank and C on row 3, the default gives A and C, and except_row 3 gives A.
std::vector<std::string> TP_ST_ALTERNATIVE_ITEM_GIFT::Alternatives(int except_row) const {
    std::vector<std::string> items;
    for (int row = 1; row <= ITEM_GRID->Row_Count(); ++row) {
        if (row == except_row) continue;
        std::string item = Trim_Text(ITEM_GRID->Get_astext("ITEM_ID_COL", row));
        if (!item.empty()) items.push_back(std::move(item));
    }
    return items;
}

void TP_ST_ALTERNATIVE_ITEM_GIFT::ITEM_ID_COLValidate(O_Column*, int row, T_Logic& ok) {
    const std::string item = Trim_Text(ITEM_GRID->Get_astext("ITEM_ID_COL", row));
    if (item.empty()) return;
    // Alternatives(row) passes the items of the other rows, so the item being checked is not
    // compared with its own entry.
    const int code = Check_Alt_Item(session_id(), Trim_Text(ITEM_ID->AsText()),
                                    Trim_Text(ITEM_TYPE->AsText()), item, Alternatives(row));
    if (code != 0) {
        Show_Refusal(code);
        ok = Logic_False;
        return;
    }
    std::string name, type;
    Read_Item(item, name, type);
    ITEM_GRID->Set_astext("NAME_COL", row, name);
    ITEM_GRID->Set_astext("ALT_COL", row, Trim_Text(ITEM_ALT_ID->AsText()));
}

void TP_ST_ALTERNATIVE_ITEM_GIFT::O_PFrmProp1DoIt(plat::Component*) {
    const std::string base = Trim_Text(ITEM_ID->AsText());
    if (base.empty()) return;
    // A group that was loaded keeps its id; only a base without one gets a new id, before the save
    // reads the edit.
    if (Trim_Text(ITEM_ALT_ID->AsText()).empty()) ITEM_ALT_ID->set_AsText(New_Unique_Id());
    const int result =
        Save_Alt_Item_Group(session_id(), base, Trim_Text(ITEM_ALT_ID->AsText()), Alternatives());
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
