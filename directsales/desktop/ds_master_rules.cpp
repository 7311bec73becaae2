/*
 * Each rule function hangs handlers on a designed form's controls, grid columns and save hooks and
 * then returns; the work happens later, as data is entered and saved. Steps that depend on the key
 * are appended to After_Key and so add up, while On_Valid, Before_Save and After_Save are plain
 * assignments, where a later one replaces an earlier one. The handlers keep the form by reference
 * or pointer and must not outlive it. Controls and columns are looked up by id and used without a
 * null check, so a member must define every id its rules name.
 */
#include "directsales/desktop/ds_master_rules.h"

#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/service_centers.h"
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
// A number, unlike the constants above, because it is handed to set_RadioChecked and not compared
// with a control's text.
constexpr int Distribute_Group = 1;

std::string Text_Of(const TDS_Master_Form& form, std::string_view id) {
    return Trim_Text(form.Ctrl(id)->AsText());
}

// Gives the code columns of all the form's grids a check against their dictionary. A column that
// already has an On_Valid keeps it, so a special handler set before this call survives.
void Check_Code_Cells(TDS_Master_Form& form) {
    for (O_Grid* grid : form.Grids())
        for (int i = 0; i < grid->Cols().count(); ++i) {
            O_Column* column = grid->Cols().Get_Item(i);
            // A number column's dictionary gives its format (a quantity's decimals), no codes.
            if (column->Dict_ID().empty() || column->On_Valid || column->Ctrl_Type() == IS_NUM_EDIT)
                continue;
            column->On_Valid = [&form](O_Column* col, int row, T_Logic& ok) {
                if (form.Valid_Cell_Id(col, row, nullptr, Logic_True) != 0) ok = Logic_False;
            };
        }
}

// A code entered twice in the column is refused (-1130); otherwise it must exist.
void Unique_Code_Cells(TDS_Master_Form& form, std::string_view column_id) {
    // The duplicate test comes first, so a repeated code gets its own message and the dictionary
    // is not consulted for it.
    form.Detail()->get_column_by_id(column_id)->On_Valid = [&form](O_Column* col, int row,
                                                                   T_Logic& ok) {
        if (col->Duplicate_value(row) == Logic_True) {
            Show_Error_Msg(form.Language(), -1130);
            ok = Logic_False;
            return;
        }
        if (form.Valid_Cell_Id(col, row, nullptr, Logic_True) != 0) ok = Logic_False;
    };
}

// The control is dropped from the form: hidden, unbound and not saved.
void Drop_Ctrl(O_Control* control) {
    // Hiding alone would leave the control bound to its field, so the binding and the saved flag
    // are cleared as well.
    control->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    control->set_Fld_Name("");
    control->set_Saved2Disk(false);
}

// Decides which form carries DS_SHIPMENT_ZONE: the shipment companies when the parameter is true,
// the shipment places otherwise. It is read while the rules are installed, so an open form does
// not follow a later change.
bool Zones_For_Companies() { return Get_SA_Params().Logic("DS_ZONE_FOR_COMP") == Logic_True; }

}  // namespace

// The condition is evaluated at each pre-validation, so it sees the current values of the other
// controls. It only ever turns ok to false and shows no message.
void Enter_When(TDS_Master_Form& form, std::string_view id, std::function<bool()> allowed) {
    form.Ctrl(id)->set_OnPreValidate([allowed = std::move(allowed)](O_Control*, T_Logic& ok) {
        if (!allowed()) ok = Logic_False;
    });
}

// Derives the level from the key's text by the dictionary's code format, or takes 1 when the
// dictionary is not found, then lets the form set DETAILED from the key. The member needs both an
// ID_LEVEL and a DETAILED control.
void Level_From_Key(TDS_Master_Form& form) {
    const O_Dict* dict = form.get_dict(form.Member().Dict_Id);
    const int level = dict != nullptr ? dict->Format().Get_Level(form.Key()->AsText()) : 1;
    form.Ctrl("ID_LEVEL")->set_AsInt(level);
    form.Set_Detailed(form.Key(), form.Ctrl("DETAILED"));
}

void Distr_Type_Rules(TDS_Master_Form& form) {
    // The joining word of the rows, in the form's language.
    TDS_Master_Form* f = &form;
    form.Detail()->get_column_by_id("OR_COL")->On_Display = [f](O_Column*, int, O_Value& value) {
        value.set_AsText(f->Language() == ARABIC ? "أو" : "OR");
    };
    Check_Code_Cells(form);
}

void Bonus_Unit_Rules(TDS_Master_Form& form) {
    TDS_Master_Form* f = &form;
    auto is_cat = [f](std::string_view cat) { return Text_Of(*f, "Bonus_Cat") == cat; };
    auto level_zero = [f] { return f->Ctrl("FOR_LEVEL")->AsNum() == 0; };
    // For a gift, AMOUNT and MERSH_UNIT_ID exclude each other: whichever is filled first closes
    // the other until it is emptied. For other categories AMOUNT stays open and MERSH_UNIT_ID
    // closed.
    Enter_When(form, "AMOUNT", [f, is_cat] {
        return !(is_cat(Cat_Gift) && f->Ctrl("MERSH_UNIT_ID")->Empty_Data() != Logic_True);
    });
    Enter_When(form, "MERSH_UNIT_ID", [f, is_cat] {
        return is_cat(Cat_Gift) && f->Ctrl("AMOUNT")->Empty_Data() == Logic_True;
    });
    // Works together with the lock on Bonus_Scope below: a level can be entered only under a scope
    // other than "0", and once it is, say 2, the scope cannot be entered again until the level is
    // back to 0.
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

// Makes one grid column show the name belonging to the code in another column of the same row. It
// is display only, and both name fields are given so that either language can be shown.
void Code_Name_Column(TDS_Master_Form& form, const char* name_column, const char* code_column) {
    O_Column* name = form.Detail()->get_column_by_id(name_column);
    name->set_External_Ctrl(true);
    name->set_Master_Ctrl_ID(code_column);
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
}

void Package_Unit_Rules(TDS_Master_Form& form) { Unique_Code_Cells(form, "ITEM_ID"); }

void Sales_Area_Rules(TDS_Master_Form& form) {
    form.After_Key.push_back([&form] { form.Set_Detailed(form.Key(), form.Ctrl("DETAILED")); });
}

void Carton_Rules(TDS_Master_Form& form) {
    auto volume = [&form] {
        form.Ctrl("CARTON_VOLUM")
            ->set_AsNum(form.Ctrl("CARTON_LENGTH")->AsNum() * form.Ctrl("CARTON_WIDTH")->AsNum() *
                        form.Ctrl("CARTON_HEIGHT")->AsNum());
    };
    // Computed after the key as well as after each dimension, so a loaded record shows a volume
    // that matches its dimensions. For example 40, 30 and 20 give 24000.
    form.After_Key.push_back(volume);
    for (const char* id : {"CARTON_LENGTH", "CARTON_WIDTH", "CARTON_HEIGHT"})
        form.Ctrl(id)->set_OnValidate([volume](O_Control*, T_Logic&) { volume(); });
}

void Item_Category_Rules(TDS_Master_Form& form) {
    form.After_Key.push_back([&form] {
        Level_From_Key(form);
        // A category with detail rows cannot be deleted from the form. This runs after the key is
        // validated, when the rows of that category are known.
        if (form.Detail()->Empty_Data() != Logic_True)
            form.Set_Button_Status("SYS_BTN_DELETE", Logic_False);
    });
    form.Properties()->Before_Save = [&form](T_Logic&) { Level_From_Key(form); };
    form.Properties()->After_Save = [&form](T_Logic& result) {
        // Despite its name this is an error code: 0 means the count was updated, and anything else
        // makes the save's result false.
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

// ---- Coded lists

void Hierarchical_List_Rules(TDS_Master_Form& form) {
    // The level is worked out after the key for display and again before saving, so the stored
    // level follows the key whatever the control held in between.
    form.After_Key.push_back([&form] { Level_From_Key(form); });
    form.Properties()->Before_Save = [&form](T_Logic&) { Level_From_Key(form); };
}

// In a flat list every code is a detailed code of level 1. Both values are written just before
// saving, so they do not depend on what was entered.
void Flat_List_Rules(TDS_Master_Form& form) {
    form.Properties()->Before_Save = [&form](T_Logic&) {
        form.Ctrl("ID_LEVEL")->set_AsInt(1);
        form.Ctrl("DETAILED")->set_AsLogic(Logic_True);
    };
}

void Item_Classify_Rules(TDS_Master_Form& form) {
    Flat_List_Rules(form);
    const std::string_view dict_id = form.Member().Dict_Id;
    // The type is the last character of the member's dictionary id, so an id ending in 2 gives
    // type "2". The id must not be empty, and a type of two characters would be cut short.
    const std::string type(dict_id.substr(dict_id.size() - 1));
    O_Control* type_ctrl = form.Ctrl("ITEM_CLASSIFY_TYPE");
    type_ctrl->Init_Value().set_AsText(type);
    type_ctrl->set_AsText(type);
    // Limits the key to codes of this type, since the lists differ only by ITEM_CLASSIFY_TYPE.
    form.Key()->set_Valid_Filter("ITEM_CLASSIFY_TYPE = " + Sql_Text_Literal(type));
}

void Shipment_Type_Rules(TDS_Master_Form& form) {
    Flat_List_Rules(form);
    auto supplement = [&form] { return form.Ctrl("IS_SUPPLEMENT")->AsLogic() == Logic_True; };
    form.Ctrl("SHIPPING_AMOUNT")->set_OnPreValidate([supplement](O_Control*, T_Logic& ok) {
        if (supplement()) ok = Logic_False;
    });
    // This replaces the Before_Save set by Flat_List_Rules, which is why the level and the
    // detailed flag are set again here.
    form.Properties()->Before_Save = [&form, supplement](T_Logic&) {
        form.Ctrl("ID_LEVEL")->set_AsInt(1);
        form.Ctrl("DETAILED")->set_AsLogic(Logic_True);
        // Covers an amount typed before IS_SUPPLEMENT was ticked, which the pre-validation above
        // could not refuse.
        if (supplement()) form.Ctrl("SHIPPING_AMOUNT")->set_AsNum(0);
    };
}

void Shipment_Place_Rules(TDS_Master_Form& form) {
    Hierarchical_List_Rules(form);
    if (Zones_For_Companies()) Drop_Ctrl(form.Ctrl("DS_SHIPMENT_ZONE"));
}

void Shipment_Comp_Rules(TDS_Master_Form& form) {
    Hierarchical_List_Rules(form);
    if (!Zones_For_Companies()) Drop_Ctrl(form.Ctrl("DS_SHIPMENT_ZONE"));
}

// The default store is held twice, as a "1" in the grid's DEF_STORE_COL and as the store's code in
// DEF_ST_ID. The remembered row is shared by two handlers that outlive this function, hence the
// shared pointer.
void Service_Center_Rules(TDS_Master_Form& form) {
    // The grid row that is the default store; 0 for none.
    auto Last_Sel_Store_Row = std::make_shared<int>(0);
    O_Grid* stores = form.Detail();
    auto is_default = [stores](int row) { return stores->Get_astext("DEF_STORE_COL", row) == "1"; };
    form.Key()->set_OnValidate(
        [&form, Last_Sel_Store_Row, stores, is_default](O_Control* sender, T_Logic& ok) {
            // Taken before Key_Validate, so that nothing the validation does to the control can
            // alter the answer.
            const bool changed = sender->Is_Value_Changed() == Logic_True;
            form.Key_Validate(sender, ok);
            if (ok != Logic_True || !changed) return;
            if (!Service_Center_No_Allowed(Trim_Text(sender->AsText()))) {
                Show_Error_Msg(form.Language(), DS_Service_Center_Too_Big);
                ok = Logic_False;
                return;
            }
            *Last_Sel_Store_Row = 0;
            // Finds the default among the rows of the newly validated key. Rows count from 1,
            // which leaves 0 free to mean none.
            for (int row = 1; row <= stores->Row_Count(); ++row)
                if (is_default(row)) *Last_Sel_Store_Row = row;
        });
    Unique_Code_Cells(form, "STORE_ID_COL");
    Code_Name_Column(form, "STORE_NAME_COL", "STORE_ID_COL");
    stores->get_column_by_id("DEF_STORE_COL")->On_Valid =
        [&form, Last_Sel_Store_Row, stores, is_default](O_Column*, int row, T_Logic&) {
            O_Control* def_store = form.Ctrl("DEF_ST_ID");
            if (!is_default(row)) {
                def_store->set_AsText("");
                return;
            }
            // Moves the default to this row. With row 1 remembered and row 3 ticked, DEF_ST_ID
            // takes the store of row 3, row 1 is set to "0" and 3 is remembered.
            def_store->set_AsText(stores->Get_astext("STORE_ID_COL", row));
            if (*Last_Sel_Store_Row > 0 && *Last_Sel_Store_Row != row)
                stores->Set_astext("DEF_STORE_COL", *Last_Sel_Store_Row, "0");
            *Last_Sel_Store_Row = row;
        };
}

void Customer_Group_Rules(TDS_Master_Form& form) {
    // The area and the salesman can be entered only for a detailed group; a summary group just
    // displays them.
    auto follow_detailed = [&form] {
        const bool detailed = form.Ctrl("DETAILED")->AsLogic() == Logic_True;
        for (const char* id : {"AREA_ID", "SM_ID"})
            form.Ctrl(id)->Put_Mode(detailed ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED);
    };
    form.After_Key.push_back([&form, follow_detailed] {
        // The order matters: Level_From_Key may change DETAILED, which follow_detailed then reads.
        Level_From_Key(form);
        follow_detailed();
    });
    form.Ctrl("DETAILED")->set_OnValidate([follow_detailed](O_Control*, T_Logic&) {
        follow_detailed();
    });
    // The area and the salesman are foreign keys: checked against their own tables, never
    // loading the group again (which would put its stored values back over the typed ones).
    for (const char* id : {"AREA_ID", "SM_ID"})
        form.Ctrl(id)->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
            if (const int error = form.Valid_Foreign_Id(sender, Logic_False, nullptr); error != 0) {
                form.Execute_Error(error);
                ok = Logic_False;
            }
        });
}

}  // namespace qzv
