/*
 * Builds the dictionary entries of the master codes from one constant table and keeps them on a
 * single data module registered under "SA". Design walks the table and makes one O_Dict per row,
 * with either a fixed-length or a levelled code format. DS_Master_Dicts_Start makes the module on
 * first use and registers it; DS_Master_Dicts_End unregisters the same ids and then frees it. Both
 * reach the module through one static pointer, which is null while there is no module. A new
 * master code that fits either format needs only a new row.
 */
#include "directsales/kernel/ds_master_dicts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/module_registration.h"

namespace qzv {

namespace {

// The values that vary from one entry to the next. The rows are written positionally, so a new
// field belongs at the end with a default; put in the middle, it would shift the later values of
// the rows.
struct T_Master_Dict {
    std::string_view Id;
    std::string_view AName, LName;
    std::string_view Table;
    std::string_view Key_Field;
    std::string_view Form_Id;
    int Length;  // 0: a levelled code of the widths below
    // Read only for a row with a Length above 0; the levelled rows carry false without effect.
    bool Pad_Zero;
    // A view and not a copy, so the widths must stand in an array that outlives the table, as the
    // constexpr arrays below do. A row with Length 0 and no widths would have its levels cleared
    // and none put in.
    std::span<const int> Levels = {};
    // The search form a code's search opens; empty: the framework's own.
    std::string_view Search_Id = {};
};

// The sales areas' code is levelled: region, area, sub-area.
constexpr int Sales_Area_Levels[] = {2, 2, 3};
// The levelled shipment, location and group codes: two digits, then three, then four.
constexpr int Coded_List_Levels[] = {2, 3, 4};

// Row order is the order in which Design makes the entries. Ids differ from row to row but tables
// need not: the four DS_ITEM_CLASSIFY rows share one table and key field and differ in id, texts
// and form.
constexpr T_Master_Dict Master_Dicts[] = {
    {"DS_DISTR_TYPE", "أنواع الأعضاء", "Distributors Types", "DS_DISTR_TYPE_TBL", "DISTR_TYPE_ID",
     "B_DS_DISTR_TYPE", 20, false},
    {"DS_BONUS_UNIT", "أنواع العمولات", "Bonus Types", "DS_BONUS_UNIT_TBL", "BONUS_UNIT_ID",
     "B_DS_BONUS_UNIT", 40, false},
    {"DS_BONUS_GRP", "مجموعات العمولات", "Bonus Groups", "DS_BONUS_GRP_TBL", "BONUS_GRP_ID",
     "B_DS_BONUS_GRP", 40, false},
    {"DS_Qual_Unit", "وحدات التأهيل", "Qualification Units", "DS_QUAL_UNIT_TBL", "QUAL_UNIT_ID",
     "B_DS_Qual_Unit", 20, false},
    {"DS_Qual_Grp", "مجموعات التأهيل", "Qualification Groups", "DS_QUAL_GRP_TBL", "QUAL_GRP_ID",
     "B_DS_Qual_Grp", 20, false},
    {"DS_PACKAGE_UNIT", "وحدات العبوات", "Package Units", "DS_PACKAGE_UNIT_TBL", "PACKAGE_UNIT_ID",
     "B_DS_PACKAGE_UNIT", 20, false},
    {"AR_SALESAREA", "مناطق البيع", "Sales Area Def.", "AR_SALESAREA_TBL", "AREA_ID",
     "B_AR_SALESAREA", 0, false, Sales_Area_Levels},
    {"DS_CARTON", "الكراتين", "Cartons", "DS_CARTON_TBL", "DS_CARTON", "B_DS_CARTON", 3, true},
    {"DS_ITEM_CATEGORY", "فئات الأصناف", "Items Categories", "DS_ITEM_CATEGORY_TBL",
     "DS_ITEM_CATEGORY", "B_DS_ITEM_CATEGORY", 8, true},
    // Offers: BP offers, offers for items and offer slices.
    {"DS_OFFER_BP", "عروض النقاط", "BP Offers", "DS_OFFER_BP_TBL", "DS_OFFER_BP", "B_DS_OFFER_BP",
     8, true},
    {"DS_OFFER_FOR_ITEM", "عروض الأصناف", "Offers For Items", "DS_OFFER_FOR_ITEM_TBL",
     "DS_OFFER_FOR_ITEM", "B_DS_OFFER_FOR_ITEM", 8, true},
    {"DS_OFFER_SLICE", "عروض الشرائح", "Offer Slices", "DS_OFFER_SLICE_HEADER_TBL",
     "DS_OFFER_SLICE", "B_DS_OFFER_SLICE", 8, true},
    {"DS_PROGRAM_OFFER", "عروض البرامج", "Program Offers", "DS_PROGRAM_OFFER_TBL",
     "DS_PROGRAM_OFFER", "B_DS_PROGRAM_OFFER", 8, true},
    {"DS_BONUS_PROG_OFFER", "عروض برامج العمولات", "Bonus Program Offers",
     "DS_BONUS_PROG_OFFER_TBL", "DS_BONUS_PROG_OFFER", "B_DS_BONUS_PROG_OFFER", 8, true},
    // Cheque titles.
    {"DS_CHIQUE_TITLE",
     "ألقاب الشيكات",
     "Chique Titles",
     "DS_CHIQUE_TITLE_TBL",
     "DS_CHIQUE_TITLE",
     "B_DS_CHIQUE_TITLE",
     3,
     true,
     {},
     "S_DS_CHIQUE_TITLE"},
    // Shifts, shipment, location and classification lists.
    {"DS_SHIFT", "الورديات", "Shifts", "DS_SHIFT_TBL", "SHIFT_ID", "B_DS_SHIFT", 6, true},
    {"DS_SHIPMENT_RECEIVER", "مستلمي الشحنات", "Shipment Receivers", "DS_SHIPMENT_RECEIVER_TBL",
     "RECEIVER", "B_DS_SHIPMENT_RECEIVER", 0, false, Coded_List_Levels},
    {"DS_SHIPMENT_PLACE", "أماكن الشحن", "Shipment Places", "DS_SHIPMENT_PLACE_TBL",
     "DS_SHIPMENT_PLACE", "B_DS_SHIPMENT_PLACE", 0, false, Coded_List_Levels},
    {"DS_SHIPMENT_COMP", "شركات الشحن", "Shipping Companies", "DS_SHIPMENT_COMP_TBL",
     "DS_SHIPMENT_COMP", "B_DS_SHIPMENT_COMP", 0, false, Coded_List_Levels},
    {"DS_SHIPMENT_ZONE", "مناطق الشحن", "Shipment Zones", "DS_SHIPMENT_ZONE_TBL",
     "DS_SHIPMENT_ZONE", "B_DS_SHIPMENT_ZONE", 10, false},
    {"DS_SHIPMENT_TYPE", "أنواع الشحن", "Shipment Types", "DS_SHIPMENT_TYPE_TBL",
     "DS_SHIPMENT_TYPE", "B_DS_SHIPMENT_TYPE", 10, false},
    {"DS_STATE", "المحافظات", "States", "DS_STATE_TBL", "DS_STATE", "B_DS_STATE", 10, false},
    {"DS_SM", "مديرو المبيعات", "Sales Managers", "DS_SM_TBL", "DS_SM", "B_DS_SM", 10, false},
    {"DS_ITEM_CLASSIFY1", "تصنيف الأصناف 1", "Items Classification 1", "DS_ITEM_CLASSIFY_TBL",
     "DS_ITEM_CLASSIFY", "B_DS_ITEM_CLASSIFY1", 3, true},
    {"DS_ITEM_CLASSIFY2", "تصنيف الأصناف 2", "Items Classification 2", "DS_ITEM_CLASSIFY_TBL",
     "DS_ITEM_CLASSIFY", "B_DS_ITEM_CLASSIFY2", 3, true},
    {"DS_ITEM_CLASSIFY3", "تصنيف الأصناف 3", "Items Classification 3", "DS_ITEM_CLASSIFY_TBL",
     "DS_ITEM_CLASSIFY", "B_DS_ITEM_CLASSIFY3", 3, true},
    {"DS_ITEM_CLASSIFY4", "تصنيف الأصناف 4", "Items Classification 4", "DS_ITEM_CLASSIFY_TBL",
     "DS_ITEM_CLASSIFY", "B_DS_ITEM_CLASSIFY4", 3, true},
    {"DS_BANK", "تعريف البنوك", "Banks Definition", "DS_BANK_TBL", "DS_BANK", "B_DS_BANK", 10,
     false},
    {"SA_SA_LOC", "منافذ البيع", "Sales Locations", "SA_Sales_Locations_Tbl", "SL_LOC_ID",
     "B_DS_SERVICE_CENTER", 20, false},
    {"DS_GROUP", "مجموعات العملاء", "Customers Groups", "DS_GROUP_TBL", "GROUP_ID", "B_DS_GROUP", 0,
     false, Coded_List_Levels},
    {"DS_TAX_GROUP", "مجموعات الضريبة", "Tax Groups", "DS_TAX_GROUP_TBL", "DS_TAX_GROUP",
     "B_DS_TAX_GROUP", 10, false},
    {"DS_DISTR", "العضو", "Distr Id", "DS_DISTR_TBL", "DISTR_ID", "B_DS_DISTR", 6, true},
    // Items and item sets: one code list of ST_ITEM_TBL, sets told apart by ITEM_TYPE.
    {"ST_ITEM", "الأصناف", "Items", "ST_ITEM_TBL", "ITEM_ID", "B_SA_ST_ITEM", 20, false},
    // The stores that hold the stock, entered in their own list.
    {"ST_STORE", "المخازن", "Stores", "ST_STORES_TBL", "STORE_ID", "B_ST_STORE", 20, false},
    // Money sets: the code is the set's position in the list.
    {"DS_MONEY_SET", "فئات العملة", "Money Sets", "DS_MONEY_SET_TBL", "DS_MONEY_SET",
     "B_DS_MONEY_SETS", 20, false},
};

// Returned by reference, so that the start and the end can set the pointer as well as read it.
TDS_Master_Dicts*& Master_Dicts_Module() {
    static TDS_Master_Dicts* module = nullptr;
    return module;
}

}  // namespace

void TDS_Master_Dicts::Design() {
    // The same key that DS_Master_Dicts_Start passes when registering; the two have to stay equal.
    Module_Id = "SA";
    for (const T_Master_Dict& entry : Master_Dicts) {
        auto* dict = plat::Make<O_Dict>(this);
        dict->set_Name(std::string(entry.Id));
        dict->Obj_Name().Assign(entry.AName, entry.LName);
        dict->Caption().Assign(entry.AName, entry.LName);
        dict->set_master_Table_Info_Name(entry.Table);
        dict->set_Fld_Names_Arab(entry.Key_Field);
        dict->set_Fld_Names_Latin(entry.Key_Field);
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        dict->FForm_Id = std::string(entry.Form_Id);
        dict->FSearch = std::string(entry.Search_Id);
        // DS_CARTON, with 3 and true, gets a width of 3 padded with zeros; DS_BANK, with 10 and
        // false, gets a width of 10 unpadded. The continue keeps these rows away from the level
        // code below.
        if (entry.Length > 0) {
            dict->F_Max_Width = entry.Length;
            dict->Format().set_Length(entry.Length);
            dict->Format().set_Pad_Zero(Bool_To_Logic(entry.Pad_Zero));
            continue;
        }
        // Cleared first, so that the row's widths are the only levels the format holds.
        dict->Format().Levels().Clear();
        int level = 0;
        // Levels count from 1, hence the increment before use. AR_SALESAREA with {2, 2, 3} puts 2
        // at level 1, 2 at level 2 and 3 at level 3, seven characters in all.
        for (int width : entry.Levels) dict->Format().Levels().Put(++level, width);
    }
}

// A repeated call keeps the existing module but registers it again. The result is that of the
// registration.
int DS_Master_Dicts_Start() {
    TDS_Master_Dicts*& module = Master_Dicts_Module();
    if (module == nullptr) module = plat::Make<TDS_Master_Dicts>(nullptr);
    return Register_Module_Data("SA", *module);
}

// Does nothing when there is no module, so a call before the start or a second call is harmless.
void DS_Master_Dicts_End() {
    TDS_Master_Dicts*& module = Master_Dicts_Module();
    if (module == nullptr) return;
    std::vector<std::string> ids;
    for (const T_Master_Dict& entry : Master_Dicts) ids.emplace_back(entry.Id);
    // Must come before Free, as it still works on the module. The ids are rebuilt from the table,
    // so they are the names Design gave.
    Unregister_Module_Data(*module, ids);
    module->Free();
    // The local name refers to the static pointer itself. Without this reset the next start would
    // register a freed module.
    module = nullptr;
}

}  // namespace qzv
