// The rules some master-data forms add of their own: what a bonus unit lets be entered, the
// detail grids' code checks, a package unit's items, the sales area's detailed flag, the
// carton's volume, and the item category's level, delete lock and item count.
#pragma once

#include <functional>
#include <string_view>

namespace qzv {

class TDS_Master_Form;

// Every detail row shows "OR" in its display-only column; code cells are checked.
void Distr_Type_Rules(TDS_Master_Form& form);
// AMOUNT and MERSH_UNIT_ID exclude each other for a gift; FOR_LEVEL not with "No Level";
// Bonus_From only for a ratio; Bonus_Scope and DISTRIBUTE_TYPE only for a ratio at level 0; a
// changed scope with a level makes the distribution "Group".
void Bonus_Unit_Rules(TDS_Master_Form& form);
// The code cells of the detail grid hold existing codes of their dictionaries.
void Code_Grid_Rules(TDS_Master_Form& form);
// The detail grid's display-only column shows the name (ANAME, LNAME) of the code in the code
// column, read from the code's row when the cell is validated and when a record is read.
void Code_Name_Column(TDS_Master_Form& form, const char* name_column, const char* code_column);
// An item entered twice is refused (-1130); otherwise it must be an existing item.
void Package_Unit_Rules(TDS_Master_Form& form);
// DETAILED follows the level of a validated code.
void Sales_Area_Rules(TDS_Master_Form& form);
// CARTON_VOLUM := length x width x height whenever the key or a measure is validated.
void Carton_Rules(TDS_Master_Form& form);
// ID_LEVEL and DETAILED from the code after its validation and again before the save; a category
// with items cannot be deleted; after the save ITEMS_COUNT is counted again.
void Item_Category_Rules(TDS_Master_Form& form);

// Coded lists (ds_coded_lists.h).
// ID_LEVEL and DETAILED from the code after its validation and again before the save.
void Hierarchical_List_Rules(TDS_Master_Form& form);
// ID_LEVEL 1 and DETAILED '1' before the save.
void Flat_List_Rules(TDS_Master_Form& form);
// A flat list of one classification level: its codes are told apart by ITEM_CLASSIFY_TYPE, the
// digit ending the dictionary id.
void Item_Classify_Rules(TDS_Master_Form& form);
// A flat list; SHIPPING_AMOUNT is validated only without IS_SUPPLEMENT and saved 0 with it.
void Shipment_Type_Rules(TDS_Master_Form& form);
// Hierarchical; the zone is dropped (hidden, unbound, not saved) when zones belong to companies
// (DS_ZONE_FOR_COMP '1').
void Shipment_Place_Rules(TDS_Master_Form& form);
// Hierarchical; the zone is dropped unless zones belong to companies.
void Shipment_Comp_Rules(TDS_Master_Form& form);
// A changed key of 19600 or more is refused (20022); a store stands once in the linked stores
// (-1130) and must exist, its name beside it; one store at a time is the default, held in
// DEF_ST_ID.
void Service_Center_Rules(TDS_Master_Form& form);
// Hierarchical; AREA_ID and SM_ID may be edited only on a detailed group and hold existing
// codes.
void Customer_Group_Rules(TDS_Master_Form& form);

// Helpers of the offer forms (ds_offer_forms.h).
// The control may be entered only while the condition holds.
void Enter_When(TDS_Master_Form& form, std::string_view id, std::function<bool()> allowed);
// The level of the key's code in its dictionary's format into ID_LEVEL, DETAILED from it.
void Level_From_Key(TDS_Master_Form& form);

}  // namespace qzv
