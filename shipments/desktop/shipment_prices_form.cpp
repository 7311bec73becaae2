// The shipping price form.
#include "shipments/desktop/shipment_prices_form.h"

#include <string>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/shipment_prices.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Builds the entry form for one shipping price set, header charges and weight bands together, all
// bound to DS_SHIPMENT_PRICES_TBL. Design lays out the key codes, the two default charges and the
// band grid, and reads once whether the sales location belongs to the key. From then on the key
// controls call Key_Validate, which updates the stored header, checks the code and shows its name,
// while the grid calls TO_WEIGHT_COLValidate to find where a band starts. The handlers look
// controls up by name through Ctrl, so Design has to run before them.
constexpr int Price_Caption_Width = 130;

// The code controls of the key: id, dictionary, key order, captions, the table of their names.
struct T_Price_Key {
    const char* Id;
    const char* Dict_Id;
    // Starts at 2 because the hidden COUNTER control holds order 1. Design also tests for 4 to
    // recognise the sales location.
    int Key_Order;
    const char* ACaption;
    const char* LCaption;
    const char* Name_Table;
};

constexpr T_Price_Key Price_Keys[] = {
    {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", 2, "شركة الشحن", "Shipping Company",
     "DS_SHIPMENT_COMP_TBL"},
    {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", 3, "مكان الشحن", "Shipment Place",
     "DS_SHIPMENT_PLACE_TBL"},
    {"SL_LOC_ID", "SA_SA_LOC", 4, "مركز الخدمة", "Sales Location", "SA_SALES_LOCATIONS_TBL"},
};

// The name control beside a key control.
std::string Price_Name_Id(std::string_view key_id) {
    // DS_SHIPMENT_PLACE gives DS_SHIPMENT_PLACE_NAME, but SL_LOC_ID gives SL_LOC_NAME. Design and
    // Key_Validate both take the id from here, so creation and lookup agree.
    return key_id == "SL_LOC_ID" ? "SL_LOC_NAME" : std::string(key_id) + "_NAME";
}

}  // namespace

TP_DS_SHIPMENT_PRICES::TP_DS_SHIPMENT_PRICES(plat::Component* owner) : O_DEForm(owner) {}

// Gives null when no component has this name or it is not an O_Control. The callers here use the
// result directly, so they pass ids that Design has created.
O_Control* TP_DS_SHIPMENT_PRICES::Ctrl(std::string_view id) const {
    return dynamic_cast<O_Control*>(Find_Component(std::string(id)));
}

void TP_DS_SHIPMENT_PRICES::Design() {
    set_Name("P_DS_SHIPMENT_PRICES");
    SetBounds(0, 0, 620, 520);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("P_DS_SHIPMENT_PRICES");
    prop->set_Master_Table_Info_name("DS_SHIPMENT_PRICES_TBL");
    prop->set_Default_Events(true);
    prop->Caption().Assign("أسعار الشحن", "Shipping Prices");
    // Read before the controls are placed, since the layout, the form's key and the grid's key
    // depend on it.
    f_per_branch = Get_SA_Params().Logic("DS_SHIP_PRICE_FOR_BRANCH") == Logic_True;

    auto* counter = Place_Captioned(plat::Make<O_EDIT>(this), this, "COUNTER", 10, 10, 200,
                                    Price_Caption_Width, "", "", CONTROL_IS_ALWAYS_HIDDEN);
    counter->set_Fld_Name("COUNTER");
    counter->set_Saved2Disk(true);
    counter->set_Tbl_Key_Order(1);
    // The fixed counter is part of the key, so the form itself works on the header row, while the
    // bands carry their own COUNTER in the grid.
    counter->set_OnInitData([](O_Control* c) { c->set_AsText(Price_Header_Counter); });

    // Below the tool bar; a location kept out of the set takes no line.
    int top = 44;
    for (const T_Price_Key& key : Price_Keys) {
        auto* code =
            Place_Captioned(plat::Make<O_EDIT>(this), this, key.Id, 10, top, 260,
                            Price_Caption_Width, key.ACaption, key.LCaption, CONTROL_IS_EDITED);
        code->set_Dict_ID(key.Dict_Id);
        code->set_Button_Visible(true);
        code->set_Fld_Name(key.Id);
        code->set_Saved2Disk(true);
        code->set_Tbl_Key_Order(key.Key_Order);
        code->set_OnValidate([this](O_Control* s, T_Logic& ok) { Key_Validate(s, ok); });
        const std::string name_id = Price_Name_Id(key.Id);
        auto* name = Place_Captioned(plat::Make<O_EDIT>(this), this, name_id.c_str(), 290, top, 310,
                                     0, "", "", CONTROL_IS_ALWAYS_DISPLAYED);
        name->set_Single_Value(Logic_False);
        // With prices per location the codes stand at 44, 74 and 104 and the charges start at 134.
        // Otherwise the location is made at 104 without advancing top, and the fixed charge takes
        // that same line.
        if (f_per_branch || key.Key_Order != 4) top += 30;
    }
    if (!f_per_branch) {
        // One price set serves every sales location: the location is no part of it.
        O_Control* loc = Ctrl("SL_LOC_ID");
        // Field, saving and key order are withdrawn together: a hidden location still holding key
        // order 4 would remain part of the key with no way to fill it in.
        loc->set_Fld_Name("");
        loc->set_Saved2Disk(false);
        loc->set_Tbl_Key_Order(0);
        loc->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        Ctrl("SL_LOC_NAME")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    }
    // The charges use the same fields as the grid's charge columns, because header and bands are
    // rows of one table. The hidden weights are saved too: two zero weights tell the header from a
    // band, and a band from 0 to 5 still passes the grid's filter.
    const struct {
        const char* id;
        const char* field;
        const char* a_caption;
        const char* l_caption;
        T_Control_Mode mode;
    } numbers[] = {{"FIX_CHARGE", "MIN_CHARGE", "قيمة ثابتة", "Fix Charge", CONTROL_IS_EDITED},
                   {"KG_CHARGE", "SHIPMENT_VALUE", "قيمة ال كج", "KG Charge", CONTROL_IS_EDITED},
                   {"FROM_WEIGHT", "FROM_WEIGHT", "", "", CONTROL_IS_ALWAYS_HIDDEN},
                   {"TO_WEIGHT", "TO_WEIGHT", "", "", CONTROL_IS_ALWAYS_HIDDEN}};
    for (const auto& n : numbers) {
        auto* number = Place_Captioned(plat::Make<O_Num_EDIT>(this), this, n.id, 10, top, 260,
                                       Price_Caption_Width, n.a_caption, n.l_caption, n.mode);
        number->set_Decimals(2);
        number->set_Fld_Name(n.field);
        number->set_Saved2Disk(true);
        if (n.mode != CONTROL_IS_ALWAYS_HIDDEN) top += 30;
    }

    f_grid = Place_Control<O_Grid>(this, "WEIGHT_GRID", 10, top + 10, 600, 10 * 24 + 30);
    f_grid->set_ID("WEIGHT_GRID");
    f_grid->Caption().Assign("أسعار الأوزان", "Weight Prices");
    // FROM_WEIGHT_COL is display only, as TO_WEIGHT_COLValidate fills it.
    const struct {
        const char* id;
        const char* field;
        T_Control_Type kind;
        const char* a_caption;
        const char* l_caption;
        int decimals;
        T_Control_Mode mode;
    } columns[] = {
        {"FROM_WEIGHT_COL", "FROM_WEIGHT", IS_NUM_EDIT, "من وزن", "From Weight", 3,
         CONTROL_IS_DISPLAYED_NON_STOP},
        {"TO_WEIGHT_COL", "TO_WEIGHT", IS_NUM_EDIT, "إلى وزن", "To Weight", 3, CONTROL_IS_EDITED},
        {"COUNTER_COL", "COUNTER", IS_COUNTER_COLUMN, "#", "#", 0, CONTROL_IS_DISPLAYED_NON_STOP},
        {"FIX_CHARGE_COL", "MIN_CHARGE", IS_NUM_EDIT, "قيمة ثابتة", "Fixed Charge", 2,
         CONTROL_IS_EDITED},
        {"KG_CHARGE_COL", "SHIPMENT_VALUE", IS_NUM_EDIT, "قيمة ال كج", "KG Charge", 2,
         CONTROL_IS_EDITED},
    };
    for (const auto& c : columns) {
        O_Column* column = f_grid->Add_column(c.id, c.kind);
        column->Caption().Assign(c.a_caption, c.l_caption);
        column->set_Col_Width(110);
        column->set_Fld_Name(c.field);
        column->set_Saved(true);
        if (c.decimals > 0) column->set_Decimals(c.decimals);
        column->set_Ctrl_Org_Mode(c.mode);
        column->Put_Mode(c.mode);
    }
    f_grid->get_column_by_id("TO_WEIGHT_COL")->On_Valid =
        [this](O_Column* col, int row, T_Logic& ok) { TO_WEIGHT_COLValidate(col, row, ok); };
    // The rows of the set, but its header row.
    f_grid->set_Retrieve_Filter("Not (FROM_WEIGHT = 0 And TO_WEIGHT = 0)");
    // The codes are read when the event runs, so the grid follows the key now on the form. COUNTER
    // is not added here, since it differs from band to band and the key has to cover the whole
    // set.
    f_grid->Key_Flds_Event = [this](O_Flds& keys) {
        if (f_per_branch) keys.Add_Text_Fld("SL_LOC_ID", Trim_Text(Ctrl("SL_LOC_ID")->AsText()));
        for (const char* id : {"DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE"})
            keys.Add_Text_Fld(id, Trim_Text(Ctrl(id)->AsText()));
    };
    f_grid->set_Table_Info_Name("DS_SHIPMENT_PRICES_TBL");
    SetBounds(0, 0, 620, top + 10 + 10 * 24 + 30 + 60);
}

int TP_DS_SHIPMENT_PRICES::Activate_Form() {
    // Set before the base call, so that activation already finds the price table as master.
    set_Master_Table_Info(Get_Table_Info(session_id(), "DS_SHIPMENT_PRICES_TBL"));
    const int result = O_DEForm::Activate_Form();
    // A price set is reached by its company and place, not by moving through the table.
    if (DEForm_ToolBar() != nullptr) DEForm_ToolBar()->Hide_Navigation_Buttons();
    return result;
}

// Leaves ok as it came unless the code is refused. An unchanged code returns at once and repeats
// neither the header update nor the key check.
void TP_DS_SHIPMENT_PRICES::Key_Validate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    // With only the company entered the place is still empty and no header is touched. Once both
    // are there, the header update must precede Valid_Id, which loads the set for a complete key
    // and needs the header under its fixed counter.
    const std::string company = Trim_Text(Ctrl("DS_SHIPMENT_COMP")->AsText());
    const std::string place = Trim_Text(Ctrl("DS_SHIPMENT_PLACE")->AsText());
    // The update's result is not checked: the key's validation follows in any case.
    if (!company.empty() && !place.empty())
        Normalize_Price_Header(session_id(), company, place, Trim_Text(Ctrl("SL_LOC_ID")->AsText()),
                               f_per_branch ? Logic_True : Logic_False);
    if (const int error = Valid_Id(sender); error != 0) {
        Execute_Error(error);
        ok = Logic_False;
        return;
    }
    // The code's name beside it.
    for (const T_Price_Key& key : Price_Keys) {
        if (sender->Name() != key.Id) continue;
        O_Flds code, names;
        code.Add_Text_Fld(key.Id == std::string_view("SL_LOC_ID") ? "SL_LOC_ID" : key.Id,
                          Trim_Text(sender->AsText()));
        O_Control* name = Ctrl(Price_Name_Id(key.Id));
        if (Get_Rec(session_id(), key.Name_Table, &code, "ANAME,LNAME", "", names) == 0) {
            name->set_AText(names.get_text("ANAME"));
            name->set_LText(names.get_text("LNAME"));
        }
    }
}

void TP_DS_SHIPMENT_PRICES::TO_WEIGHT_COLValidate(O_Column*, int row, T_Logic& ok) {
    const long double to = Str_To_Num(f_grid->Get_astext("TO_WEIGHT_COL", row));
    // Row 1 has no band above it, so previous is 0. If row 1 ends at 5, an entry of 10 in row 2
    // gets previous 5 and starts at 5, while 5 or 4 is refused.
    const long double previous =
        row > 1 ? Str_To_Num(f_grid->Get_astext("TO_WEIGHT_COL", row - 1)) : 0;
    long double from = 0;
    if (const int error = Check_Band_To_Weight(row, to, previous, from); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // Reached only for an accepted weight, so a refused entry leaves the row's start as it was.
    f_grid->Set_astext("FROM_WEIGHT_COL", row, Num_To_Str(from));
}

}  // namespace qzv
