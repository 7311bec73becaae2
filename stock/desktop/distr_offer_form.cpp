// The distributor price offer.
#include "stock/desktop/distr_offer_form.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/sa_params.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using OF = T_Master_Ctrl;

// Lets a user write a price offer for a distributor, with a header in DS_DISTR_OFFER_TBL and item
// lines in DS_DISTR_OFFER_ITEMS_TBL. Two tables describe the header controls and the grid columns,
// and Design turns them into the form before it hangs the handlers. Choosing an item brings its
// name and price into the line; a new item or quantity recalculates the line's total and then the
// offer's. The grid's cells are the working state, from which the totals are read back each time.
constexpr int Offer_Amount_Decimals = 3;

// Built on the first call and shared afterwards. The names and the identity number have no column
// and are looked up from their codes, while OFFER_TOTAL is saved but only displayed, since
// Total_Line computes it. The notes have two columns, ANAME and the Latin LNAME.
const std::vector<T_Master_Field>& Offer_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "DS_DISTR_OFFER",
         .Field = "DS_DISTR_OFFER",
         .Kind = OF::Edit,
         .ACaption = "رقم عرض الأسعار",
         .LCaption = "Sales Offer No",
         .Dict_Id = "DS_DISTR_OFFER",
         .Key_Order = 1},
        {.Id = "DOC_DATE",
         .Field = "DOC_DATE",
         .Kind = OF::Date,
         .ACaption = "التاريخ",
         .LCaption = "Date",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "SL_LOC_ID",
         .Kind = OF::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Display = true},
        {.Id = "LOC_ID_NAME",
         .Field = "",
         .Kind = OF::Edit,
         .ACaption = "",
         .LCaption = "",
         .Saved = false,
         .Display = true},
        {.Id = "DISTR_ID",
         .Field = "DISTR_ID",
         .Kind = OF::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr ID",
         .Dict_Id = "DS_DISTR"},
        {.Id = "DISTR_ID_NAME",
         .Field = "",
         .Kind = OF::Edit,
         .ACaption = "اسم العضو",
         .LCaption = "Distr Name",
         .Saved = false,
         .Display = true},
        {.Id = "DISTR_IDENT",
         .Field = "",
         .Kind = OF::Edit,
         .ACaption = "رقم البطاقة",
         .LCaption = "ID No",
         .Saved = false,
         .Display = true},
        {.Id = "DOC_NOTES",
         .Field = "ANAME",
         .Kind = OF::Edit,
         .ACaption = "ملاحظات",
         .LCaption = "Notes",
         .Field_Latin = "LNAME"},
        {.Id = "REF_NO",
         .Field = "REF_NO",
         .Kind = OF::Edit,
         .ACaption = "الرقم المرجعي",
         .LCaption = "Ref. No."},
        {.Id = "VALID_DATE",
         .Field = "VALID_DATE",
         .Kind = OF::Date,
         .ACaption = "سارية حتى تاريخ",
         .LCaption = "Validity Date"},
        {.Id = "HOLD_FLAG",
         .Field = "HELD",
         .Kind = OF::Check,
         .ACaption = "موقوف",
         .LCaption = "Held"},
        {.Id = "VOID", .Field = "VOID", .Kind = OF::Check, .ACaption = "ملغي", .LCaption = "Void"},
        {.Id = "OFFER_TOTAL",
         .Field = "OFFER_TOTAL",
         .Kind = OF::Number,
         .ACaption = "الإجمالي",
         .LCaption = "Gross Total",
         .Decimals = Offer_Amount_Decimals,
         .Display = true},
    };
    return fields;
}

// One column of the item grid. Decimals is used only for number columns, and an entry that leaves
// out the last two members gets no decimals and no sum.
struct Offer_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not saved
    const char* ACaption;
    const char* LCaption;
    T_Control_Mode Mode;
    int Decimals = 0;
    bool Summed = false;
};

// The order here is the order in which the columns are added. The description and the three hidden
// columns have no field and so are not saved; Item_Id_Valid fills them from the item. QTY takes
// whole numbers, prices and totals three decimals.
constexpr Offer_Column Offer_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_ID", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", CONTROL_IS_EDITED},
    {"DISCRIPTION", IS_TEXT_COLUMN, "", "البيان", "Discription", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY", IS_NUM_EDIT, "QTY", "كمية مطلوبة", "Req. Qty. ", CONTROL_IS_EDITED, 0, true},
    {"UNIT_PRICE", IS_NUM_EDIT, "UNIT_PRICE", "سعر الوحدة", "Unit Price",
     CONTROL_IS_DISPLAYED_NON_STOP, Offer_Amount_Decimals},
    {"TOTAL_PRICE", IS_NUM_EDIT, "TOTAL_PRICE", "الإجمالي ", "Total Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, Offer_Amount_Decimals, true},
    {"ITEM_TYPE", IS_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"ITEM_ACTV", IS_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"ITEM_PRICE", IS_NUM_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN, Offer_Amount_Decimals},
};

std::string Offer_Param(std::string_view key) {
    // A parameter that is not defined gives a null pointer, answered here as an empty text so that
    // callers need only one test.
    const O_Abs_Property* param = Get_SA_Params().Param_By_Key(key);
    return param != nullptr ? Trim_Text(param->AsText()) : std::string();
}

}  // namespace

TT_DS_Distr_offer::TT_DS_Distr_offer(plat::Component* owner) : O_DEForm(owner) {}

void TT_DS_Distr_offer::Design() {
    set_Name("T_DS_DISTR_OFFER");
    SetBounds(0, 0, 900, 640);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_DISTR_OFFER");
    f_prop->set_Dict_ID("DS_DISTR_OFFER");
    f_prop->set_Master_Table_Info_name("DS_DISTR_OFFER_TBL");
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Default_Events(true);
    // The same caption as the sales order's.
    f_prop->Caption().Assign("أمر بيع", "Sales Order");
    // Must come before the first use of Ctrl, which finds the controls in this collection.
    f_ctrls.Add_All(*this, this, Offer_Fields(), 40);
    Ctrl("DOC_DATE")->set_OnInitData([this](O_Control* c) {
        std::string shift_id, shift_date;
        Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date);
        // The offer bears the date of the user's open shift, or today's when there is none. Only
        // the first ten characters are taken, which drops a time following the date.
        c->set_AsDate(Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10));
    });
    Ctrl("LOC_ID")->set_OnInitData([this](O_Control* c) {
        // The code is put into the control first because the lookup below reads it back from
        // there. Without the parameter it is empty and the table is not read at all.
        c->set_AsText(Offer_Param("SA_DEF_SL_LOC"));
        // The centre's name; a code that names no centre leaves it empty.
        O_Flds keys, row;
        keys.Add_Text_Fld("SL_LOC_ID", Ctrl_Text("LOC_ID"));
        const bool found =
            !Ctrl_Text("LOC_ID").empty() &&
            Get_Rec(session_id(), "SA_SALES_LOCATIONS_TBL", &keys, "ANAME,LNAME", "", row) == 0;
        Ctrl("LOC_ID_NAME")
            ->set_AsText(found ? Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME"))
                               : std::string());
    });
    for (const char* id : {"HOLD_FLAG", "VOID"}) {
        Ctrl(id)->Init_Value().set_AsText("0");
    }
    // Runs only after the starting values and the OnInitData handlers are in place; earlier, the
    // date and the centre would stay unfilled.
    for (const char* id : {"DOC_DATE", "LOC_ID", "HOLD_FLAG", "VOID"}) Ctrl(id)->Init_Data();
    // The grid must exist before Bind_Events, which hangs handlers on its columns.
    Add_Grid();
    Bind_Events();
}

void TT_DS_Distr_offer::Add_Grid() {
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_Parent(this);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->SetBounds(10, 400, 870, 220);
    for (const Offer_Column& c : Offer_Columns) {
        O_Column* column = ITEMS_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        // The empty field name decides both things: the column gets no field and is kept out of
        // the save.
        column->set_Saved(*c.Field != '\0');
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            column->set_Decimals(c.Decimals);
        }
        if (c.Summed) column->set_Summed(Logic_True);
        column->set_Ctrl_Org_Mode(c.Mode);
        // All columns but ITEM_ID and QTY have their mode forced as well, since their contents
        // come from the code and not from the user.
        if (c.Mode != CONTROL_IS_EDITED) column->Force_Mode(c.Mode);
    }
    ITEMS_GRID->get_column_by_id("ITEM_ID")->set_Dict_ID("ST_ITEM");
    ITEMS_GRID->set_Row_Key_Col_Id("ITEM_ID");
    ITEMS_GRID->set_Table_Info_Name("DS_DISTR_OFFER_ITEMS_TBL");
    // The number is read when the grid asks for its keys, not when the form is built, so the lines
    // follow the offer then in the header.
    ITEMS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DS_DISTR_OFFER", Ctrl_Text("DS_DISTR_OFFER"));
    };
}

void TT_DS_Distr_offer::Bind_Events() {
    // A changed number loads its offer or prepares a new one.
    Ctrl("DS_DISTR_OFFER")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // Passing through the field without changing the number must not load the offer again over
        // what has been entered.
        if (sender->Is_Value_Changed() != Logic_True) return;
        if (const int error = Valid_Id(sender); error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_IDValidate(sender, ok);
    });
    ITEMS_GRID->get_column_by_id("ITEM_ID")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { Item_Id_Valid(column, row, ok); };
    // A quantity is not refused here; its only effect is on the totals.
    ITEMS_GRID->get_column_by_id("QTY")->On_Valid = [this](O_Column*, int row, T_Logic&) {
        Total_Line(row);
    };
    // Every save prints the offer.
    f_prop->After_Commit = [this](plat::Component*) {
        // A delete ends in a commit too, and it must not print the offer just removed.
        if (Running_State(foDelete) != Logic_True) Do_Print_Form(this);
    };
}

void TT_DS_Distr_offer::DISTR_IDValidate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    const std::string distr = Ctrl_Text("DISTR_ID");
    if (distr.empty()) return;
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr);
    // The distributor must exist. The name and identity number are written only after a successful
    // read, so a refused code does not bring in half of a record.
    if (const int error =
            Get_Rec(session_id(), "DS_DISTR_TBL", &keys, "ANAME,LNAME,DISTR_IDENT", "", row);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    Ctrl("DISTR_ID_NAME")
        ->set_AsText(Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    Ctrl("DISTR_IDENT")->set_AsText(Trim_Text(row.get_text("DISTR_IDENT")));
}

void TT_DS_Distr_offer::Item_Id_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string item_id = Trim_Text(column->Get_AsText(row));
    if (item_id.empty()) return;
    O_Flds keys, item;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    // The item is read before any cell is written, so an unknown item is refused with the rest of
    // its line left as it was.
    if (const int error = Get_Rec(session_id(), "ST_ITEM_TBL", &keys,
                                  "ANAME,LNAME,ITEM_TYPE,ITEM_ACTV,PRICE", "", item);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    ITEMS_GRID->Set_astext("DISCRIPTION", row,
                           Trim_Text(item.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    ITEMS_GRID->Set_astext("ITEM_TYPE", row, Trim_Text(item.get_text("ITEM_TYPE")));
    ITEMS_GRID->Set_astext("ITEM_ACTV", row, Trim_Text(item.get_text("ITEM_ACTV")));
    // Rounded before it is stored, so the line is calculated with the very price it shows: 12.3456
    // becomes 12.346, and two pieces cost 24.692.
    const std::string price = Num_To_Str(Round_Num(Offer_Amount_Decimals, item.get_num("PRICE")));
    ITEMS_GRID->Set_astext("ITEM_PRICE", row, price);
    ITEMS_GRID->Set_astext("UNIT_PRICE", row, price);
    // Comes last because Total_Line reads the unit price back from the grid.
    Total_Line(row);
}

// Recalculates one line and then the whole offer. For a quantity of 3 at 1.235 the line becomes
// 3.705; with another line of 1.000 the offer comes to 4.705.
void TT_DS_Distr_offer::Total_Line(int row) {
    const auto num = [this](const char* column, int r) {
        return Str_To_Num(Trim_Text(ITEMS_GRID->Get_astext(column, r)));
    };
    ITEMS_GRID->Set_astext(
        "TOTAL_PRICE", row,
        Num_To_Str(Round_Num(Offer_Amount_Decimals, num("QTY", row) * num("UNIT_PRICE", row))));
    // Adds up the line totals already rounded, so the header agrees with the figures shown in the
    // grid. Rows count from 1 to Row_Count inclusive, and summing them all anew means the line's
    // former total need not be known.
    long double total = 0;
    for (int r = 1; r <= ITEMS_GRID->Row_Count(); ++r) total += num("TOTAL_PRICE", r);
    Ctrl("OFFER_TOTAL")->set_AsNum(total);
}

}  // namespace qzv
