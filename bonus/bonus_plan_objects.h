// The business objects of the bonus plan: qualification units and groups, bonus units and groups,
// distributor types (titles) with their confirmation rows, and the catalogs discount schedule.
// Each is a master record loaded by its key with its detail rows; the plan's master-data forms
// maintain them.
#pragma once

#include <string_view>
#include <vector>

#include "dictionary/master_objects.h"

namespace qzv {

// A catalogs discount band: the PD ratio it applies to, its range of net bonus and its discount
// (CATALOG_PRICE x CATALOG_COUNT).
struct T_Catalog_Band {
    long double Ratio = 0, From = 0, To = 0, Discount = 0;
};

// The discount of the first band of exactly the ratio whose range (both ends, From <= To) holds
// the amount; 0 when none fits.
long double Catalog_Band_Discount(const std::vector<T_Catalog_Band>& bands, long double amount,
                                  long double ratio);

// A qualification unit: what is measured (QUAL_CAT 0 to 5), its band (MIN_BP to MAX_BP), the
// amount that gives ratio 1 and the separated sons it needs (GRP_COUNT).
class TC_DS_QUAL_UNIT : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;
};

// A qualification group: its units in row order (detail "Units_Detailed", column QUAL_UNIT_ID);
// QUAL_CAT 1 is met by any unit, any other kind needs every unit.
class TC_DS_QUAL_GRP : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    O_Abs_Detail_Class& Units_Detailed() const { return *Detail_By_Id("Units_Detailed"); }
};

class TC_DS_BONUS_UNIT : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;
};

// A bonus group: its units in row order (detail "Units_Detailed", column BONUS_UNIT_ID).
class TC_DS_BONUS_GRP : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    O_Abs_Detail_Class& Units_Detailed() const { return *Detail_By_Id("Units_Detailed"); }
};

// A distributor type (a title) of rank DISTR_LEVEL, its qualification group, its title ratios
// and fixed bonus, and the confirmation rows (detail "Months_Detailed": FOR_MONTHES of the last
// FROM_MONTHES months).
class TC_DS_Distr_Type : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    O_Abs_Detail_Class& Months_Detailed() const { return *Detail_By_Id("Months_Detailed"); }
};

// The catalogs discount schedule: no header row, its bands are every row of
// DS_CATALOG_DISCOUNT_TBL (detail "Bands_Detailed"), by ratio and lower bound.
class TC_DS_CATALOGS_DISCOUNT : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // Reads every band; '1' (the schedule has no header that could be missing).
    T_Logic Disk2Class_By_Key() override;
    // CATALOG_PRICE x CATALOG_COUNT of the first band of exactly the ratio whose range (both
    // ends, FROM_AMOUNT <= TO_AMOUNT) holds the amount; 0 when none fits.
    long double get_catalog_discount(long double amount, long double ratio) const;
    // The bands in their order.
    std::vector<T_Catalog_Band> Bands() const;

    O_Abs_Detail_Class& Bands_Detailed() const { return *Detail_By_Id("Bands_Detailed"); }
};

}  // namespace qzv
