// The bonus plan's business objects.
#include "bonus/bonus_plan_objects.h"

#include <span>

#include "dictionary/detail_objects.h"
#include "directsales/kernel/offer_list.h"

namespace qzv {

namespace {

// These names are database columns. QUAL_UNIT_ID must stay the same as the Id_Column of
// C_DS_QUAL_UNITS, and HELD must exist under this name because Load_Entry asks for it.
constexpr T_Offer_Prop Qual_Unit_Props[] = {
    {"QUAL_UNIT_ID", PROPERTY_ID}, {"ANAME", PROPERTY_TEXT},    {"LNAME", PROPERTY_TEXT},
    {"HELD", PROPERTY_LOGIC},      {"QUAL_CAT", PROPERTY_TEXT}, {"AMOUNT", PROPERTY_NUM},
    {"MIN_BP", PROPERTY_NUM},      {"MAX_BP", PROPERTY_NUM},    {"GRP_COUNT", PROPERTY_NUM}};

// A group holds no amounts of its own; its units are listed in the detail that
// TC_DS_QUAL_GRP::Design adds.
constexpr T_Offer_Prop Qual_Grp_Props[] = {{"QUAL_GRP_ID", PROPERTY_ID},
                                           {"ANAME", PROPERTY_TEXT},
                                           {"LNAME", PROPERTY_TEXT},
                                           {"HELD", PROPERTY_LOGIC},
                                           {"QUAL_CAT", PROPERTY_TEXT}};

constexpr T_Offer_Prop Bonus_Unit_Props[] = {
    {"BONUS_UNIT_ID", PROPERTY_ID},    {"ANAME", PROPERTY_TEXT},
    {"LNAME", PROPERTY_TEXT},          {"HELD", PROPERTY_LOGIC},
    {"BONUS_CAT", PROPERTY_TEXT},      {"AMOUNT", PROPERTY_NUM},
    {"FOR_LEVEL", PROPERTY_NUM},       {"MERSH_UNIT_ID", PROPERTY_TEXT},
    {"BONUS_FROM", PROPERTY_TEXT},     {"BONUS_SCOPE", PROPERTY_TEXT},
    {"DISTRIBUTE_TYPE", PROPERTY_TEXT}};

constexpr T_Offer_Prop Bonus_Grp_Props[] = {{"BONUS_GRP_ID", PROPERTY_ID},
                                            {"ANAME", PROPERTY_TEXT},
                                            {"LNAME", PROPERTY_TEXT},
                                            {"HELD", PROPERTY_LOGIC},
                                            {"BONUS_CAT", PROPERTY_TEXT}};

// C_DS_Distr_Types::Load sorts by DISTR_LEVEL in SQL, so the column must stay in the table. The
// two group ids are plain text here, since the id of this object is DISTR_TYPE_ID.
constexpr T_Offer_Prop Distr_Type_Props[] = {{"DISTR_TYPE_ID", PROPERTY_ID},
                                             {"ANAME", PROPERTY_TEXT},
                                             {"LNAME", PROPERTY_TEXT},
                                             {"HELD", PROPERTY_LOGIC},
                                             {"IS_DIRECTOR", PROPERTY_LOGIC},
                                             {"DISTR_LEVEL", PROPERTY_NUM},
                                             {"QUAL_GRP_ID", PROPERTY_TEXT},
                                             {"BONUS_GRP_ID", PROPERTY_TEXT},
                                             {"DIR_RATIO", PROPERTY_NUM},
                                             {"GOLD_RATIO", PROPERTY_NUM},
                                             {"SAPHIRE_RATIO", PROPERTY_NUM},
                                             {"DIAMOND_RATIO", PROPERTY_NUM},
                                             {"FIXED_BONUS_AMOUNT", PROPERTY_NUM}};

// A detail of the object in the table, numbered by its COUNTER column, with the columns given
// (each bound to the column of its name).
O_Detailed_Attributes* Make_Plan_Detail(TMaster_Class& owner, std::string_view name,
                                        std::string_view table,
                                        std::span<const T_Offer_Prop> columns) {
    auto* rows = plat::Make<O_Detailed_Attributes>(&owner);
    rows->set_Name(std::string(name));
    rows->Table_Info_name = std::string(table);
    for (const T_Offer_Prop& c : columns) Make_Detail_Column(&owner, rows, c.name, c.type, c.name);
    // COUNTER is added here for every plan detail, so the column lists below leave it out. Listing
    // it there as well would create the column twice.
    rows->Counter_Col = Make_Detail_Column(&owner, rows, "COUNTER", PROPERTY_TEXT, "COUNTER");
    return rows;
}

constexpr T_Offer_Prop Qual_Grp_Unit_Cols[] = {{"QUAL_UNIT_ID", PROPERTY_ID}};
constexpr T_Offer_Prop Bonus_Grp_Unit_Cols[] = {{"BONUS_UNIT_ID", PROPERTY_ID}};
// LEVEL_COUNT is kept with the row; no rule reads it.
constexpr T_Offer_Prop Distr_Type_Month_Cols[] = {
    {"FOR_MONTHES", PROPERTY_NUM}, {"FROM_MONTHES", PROPERTY_NUM}, {"LEVEL_COUNT", PROPERTY_NUM}};

}  // namespace

void TC_DS_QUAL_UNIT::Design() {
    Design_Offer_Header(*this, "DS_Qual_Unit", "DS_QUAL_UNIT_TBL", Qual_Unit_Props);
}

// Both kinds of group call their detail "Units_Detailed", but each has its own table and its own
// id column. Code that looks the detail up by name depends on this spelling.
void TC_DS_QUAL_GRP::Design() {
    Design_Offer_Header(*this, "DS_Qual_Grp", "DS_QUAL_GRP_TBL", Qual_Grp_Props);
    Make_Plan_Detail(*this, "Units_Detailed", "DS_QUAL_GRP_UNITS_TBL", Qual_Grp_Unit_Cols);
}

void TC_DS_BONUS_UNIT::Design() {
    Design_Offer_Header(*this, "DS_BONUS_UNIT", "DS_BONUS_UNIT_TBL", Bonus_Unit_Props);
}

void TC_DS_BONUS_GRP::Design() {
    Design_Offer_Header(*this, "DS_BONUS_GRP", "DS_BONUS_GRP_TBL", Bonus_Grp_Props);
    Make_Plan_Detail(*this, "Units_Detailed", "DS_BONUS_GRP_UNITS_TBL", Bonus_Grp_Unit_Cols);
}

// The only plan object here whose detail holds figures by months instead of a list of units.
void TC_DS_Distr_Type::Design() {
    Design_Offer_Header(*this, "DS_DISTR_TYPE", "DS_DISTR_TYPE_TBL", Distr_Type_Props);
    Make_Plan_Detail(*this, "Months_Detailed", "DS_DISTR_TYPE_DETAIL_TBL", Distr_Type_Month_Cols);
}

// This object has no header of its own: the bands are the whole content, so Design_Offer_Header is
// not called. The detail is built by hand instead of with Make_Plan_Detail, which would add a
// COUNTER column.
void TC_DS_CATALOGS_DISCOUNT::Design() {
    auto* rows = plat::Make<O_Detailed_Attributes>(this);
    rows->set_Name("Bands_Detailed");
    rows->Table_Info_name = "DS_CATALOG_DISCOUNT_TBL";
    for (std::string_view col : {"BONUS_RATIO", "FROM_AMOUNT", "TO_AMOUNT", "CATALOG_PRICE",
                                 "CATALOG_COUNT", "TOTAL_DISCOUNT"})
        Make_Detail_Column(this, rows, col, PROPERTY_NUM, col);
}

T_Logic TC_DS_CATALOGS_DISCOUNT::Disk2Class_By_Key() {
    // Every band, in the order the schedule saved them.
    return Bands_Detailed().Disk2Class_By_Flds(nullptr);
}

// The first band that fits wins, and both ends belong to the band. With bands 0 to 100 giving 5
// and 100 to 200 giving 12, both at the ratio asked for, an amount of 100 gives 5, 150 gives 12
// and 250 gives 0. The ratio must be exactly equal; there is no nearest match. A band whose From
// is above its To never applies.
long double Catalog_Band_Discount(const std::vector<T_Catalog_Band>& bands, long double amount,
                                  long double ratio) {
    for (const T_Catalog_Band& band : bands)
        if (band.Ratio == ratio && band.From <= band.To && band.From <= amount && amount <= band.To)
            return band.Discount;
    return 0;
}

// Copies the loaded rows into plain values, so the search can run without the object. The row
// order is kept because Catalog_Band_Discount takes the first match. Before Disk2Class_By_Key has
// loaded rows, the list is empty and every discount is 0.
std::vector<T_Catalog_Band> TC_DS_CATALOGS_DISCOUNT::Bands() const {
    const O_Abs_Detail_Class& rows = Bands_Detailed();
    std::vector<T_Catalog_Band> bands;
    // The values are filled in by position: ratio, from, to, discount. The discount is the catalog
    // price times the count, so a price of 25 and a count of 4 give 100.
    for (int row = 0; row < rows.Rows_Count(); ++row)
        bands.push_back({rows.Get_Col("BONUS_RATIO")->Get_AsNum(row),
                         rows.Get_Col("FROM_AMOUNT")->Get_AsNum(row),
                         rows.Get_Col("TO_AMOUNT")->Get_AsNum(row),
                         rows.Get_Col("CATALOG_PRICE")->Get_AsNum(row) *
                             rows.Get_Col("CATALOG_COUNT")->Get_AsNum(row)});
    return bands;
}

long double TC_DS_CATALOGS_DISCOUNT::get_catalog_discount(long double amount,
                                                          long double ratio) const {
    // The list of bands is built anew at each call. A caller with many amounts can take Bands once
    // and call Catalog_Band_Discount itself.
    return Catalog_Band_Discount(Bands(), amount, ratio);
}

}  // namespace qzv
