#include "directsales/desktop/ds_master_rules.h"

#include <string>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Radio indexes stored as text.
constexpr std::string_view Cat_Ratio = "0";
constexpr std::string_view Cat_Gift = "2";
constexpr std::string_view Scope_No_Level = "0";
constexpr int Distribute_Group = 1;

std::string Text_Of(const TDS_Master_Form& form, std::string_view id) {
    return Trim_Text(form.Ctrl(id)->AsText());
}

// The control may be entered only while the condition holds.
void Enter_When(TDS_Master_Form& form, std::string_view id, std::function<bool()> allowed) {
    form.Ctrl(id)->set_OnPreValidate([allowed = std::move(allowed)](O_Control*, T_Logic& ok) {
        if (!allowed()) ok = Logic_False;
    });
}

void Check_Code_Cells(TDS_Master_Form& form) {
    O_Grid* grid = form.Detail();
    for (int i = 0; i < grid->Cols().count(); ++i) {
        O_Column* column = grid->Cols().Get_Item(i);
        if (column->Dict_ID().empty() || column->On_Valid) continue;
        column->On_Valid = [&form](O_Column* col, int row, T_Logic& ok) {
            if (form.Valid_Cell_Id(col, row, nullptr, Logic_True) != 0) ok = Logic_False;
        };
    }
}

// The level of the key's code in its dictionary's format into ID_LEVEL, DETAILED from it.
void Level_From_Key(TDS_Master_Form& form) {
    const O_Dict* dict = form.get_dict(form.Member().Dict_Id);
    const int level = dict != nullptr ? dict->Format().Get_Level(form.Key()->AsText()) : 1;
    form.Ctrl("ID_LEVEL")->set_AsInt(level);
    form.Set_Detailed(form.Key(), form.Ctrl("DETAILED"));
}

}  // namespace

void Distr_Type_Rules(TDS_Master_Form& form) {
    form.Detail()->get_column_by_id("OR_COL")->On_Display = [](O_Column*, int, O_Value& value) {
        value.set_AsText("OR");
    };
    Check_Code_Cells(form);
}

void Bonus_Unit_Rules(TDS_Master_Form& form) {
    TDS_Master_Form* f = &form;
    auto is_cat = [f](std::string_view cat) { return Text_Of(*f, "Bonus_Cat") == cat; };
    auto level_zero = [f] { return f->Ctrl("FOR_LEVEL")->AsNum() == 0; };
    Enter_When(form, "AMOUNT", [f, is_cat] {
        return !(is_cat(Cat_Gift) && f->Ctrl("MERSH_UNIT_ID")->Empty_Data() != Logic_True);
    });
    Enter_When(form, "MERSH_UNIT_ID", [f, is_cat] {
        return is_cat(Cat_Gift) && f->Ctrl("AMOUNT")->Empty_Data() == Logic_True;
    });
    Enter_When(form, "FOR_LEVEL", [f] { return Text_Of(*f, "Bonus_Scope") != Scope_No_Level; });
    Enter_When(form, "Bonus_From", [is_cat] { return is_cat(Cat_Ratio); });
    for (const char* id : {"Bonus_Scope", "DISTRIBUTE_TYPE"})
        Enter_When(form, id, [is_cat, level_zero] { return is_cat(Cat_Ratio) && level_zero(); });
    form.Ctrl("Bonus_Scope")->set_OnChangeValue([f, level_zero](plat::Component*) {
        if (!level_zero())
            static_cast<o_radiogroupbox*>(f->Ctrl("DISTRIBUTE_TYPE"))
                ->set_RadioChecked(Distribute_Group);
    });
}

void Code_Grid_Rules(TDS_Master_Form& form) { Check_Code_Cells(form); }

void Package_Unit_Rules(TDS_Master_Form& form) {
    form.Detail()->get_column_by_id("ITEM_ID")->On_Valid = [&form](O_Column* col, int row,
                                                                   T_Logic& ok) {
        if (col->Duplicate_value(row) == Logic_True) {
            Show_Error_Msg(form.Language(), -1130);
            ok = Logic_False;
            return;
        }
        if (form.Valid_Cell_Id(col, row, nullptr, Logic_True) != 0) ok = Logic_False;
    };
}

void Sales_Area_Rules(TDS_Master_Form& form) {
    form.After_Key.push_back([&form] { form.Set_Detailed(form.Key(), form.Ctrl("DETAILED")); });
}

void Carton_Rules(TDS_Master_Form& form) {
    auto volume = [&form] {
        form.Ctrl("CARTON_VOLUM")
            ->set_AsNum(form.Ctrl("CARTON_LENGTH")->AsNum() * form.Ctrl("CARTON_WIDTH")->AsNum() *
                        form.Ctrl("CARTON_HEIGHT")->AsNum());
    };
    form.After_Key.push_back(volume);
    for (const char* id : {"CARTON_LENGTH", "CARTON_WIDTH", "CARTON_HEIGHT"})
        form.Ctrl(id)->set_OnValidate([volume](O_Control*, T_Logic&) { volume(); });
}

void Item_Category_Rules(TDS_Master_Form& form) {
    form.After_Key.push_back([&form] {
        Level_From_Key(form);
        if (form.Detail()->Empty_Data() != Logic_True)
            form.Set_Button_Status("SYS_BTN_DELETE", Logic_False);
    });
    form.Properties()->Before_Save = [&form](T_Logic&) { Level_From_Key(form); };
    form.Properties()->After_Save = [&form](T_Logic& result) {
        const int counted =
            Update_Category_Items_Count(form.session_id(), Trim_Text(form.Key()->AsText()));
        result = Bool_To_Logic(counted == 0);
        if (counted != 0) return;
        // The count the table now holds is shown.
        O_Flds key, row;
        key.Add_Text_Fld("DS_ITEM_CATEGORY", Trim_Text(form.Key()->AsText()));
        if (Get_Rec(form.session_id(), "DS_ITEM_CATEGORY_TBL", &key, "ITEMS_COUNT", "", row) == 0)
            form.Ctrl("ITEMS_COUNT")->set_AsInt(row.get_int("ITEMS_COUNT"));
    };
}

}  // namespace qzv
