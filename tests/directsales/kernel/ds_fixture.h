// The direct-selling kernel's database fixture, on both engines: a new system database with two
// service centres and a dozen distributors five levels deep. Centre "1" codes as "01", centre
// "40" as "14". The stored rows carry the codes a rebuild gives, but for one gap: D02's sons
// stand at orders 1 and 3 (D05 at 3, his code with "003").
//
//   D01 (1)                         01001
//     D02 (1)                       0100101001
//       D04 (40)                    ...14001
//         D07 (1)                   ...01001
//           D10 (40)  D11 (none: his sponsor's centre)
//       D05 (1)   order 3
//     D03 (40)                      0100114002
//       D06 (40)
//         D08 (1)  D09 (40)
//     D12 (1)                       0100101003
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {

class DS_Fixture_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        centre("1", "Centre One");
        centre("40", "Centre Forty");
        distr("D01", "", "1", 1, 1, "01001");
        distr("D02", "D01", "1", 2, 1, "0100101001");
        distr("D03", "D01", "40", 2, 2, "0100114002");
        distr("D12", "D01", "1", 2, 3, "0100101003");
        distr("D04", "D02", "40", 3, 1, "010010100114001");
        distr("D05", "D02", "1", 3, 3, "010010100101003");
        distr("D06", "D03", "40", 3, 1, "010011400214001");
        distr("D07", "D04", "1", 4, 1, "01001010011400101001");
        distr("D08", "D06", "1", 4, 1, "01001140021400101001");
        distr("D09", "D06", "40", 4, 2, "01001140021400114002");
        distr("D10", "D07", "40", 5, 1, "0100101001140010100114001");
        distr("D11", "D07", "", 5, 2, "0100101001140010100101002");
        // The invoice work's items: I14 taxed 14% and 0%, I105 taxed 10% then 5%, INS a
        // non-stock item without taxes. The store is the id invoices and vouchers carry.
        item("I14", "0", "14", "0");
        item("I105", "0", "10", "5");
        item("INS", "1", "0", "0");
    }

    static constexpr const char* Store_Id = "S01";

    // An item with its kind (ITEM_TYPE) and its two tax rates (PRFT_RATIO, TAX_2_PERCENT).
    void item(const std::string& id, const std::string& kind, const std::string& tax_1,
              const std::string& tax_2) {
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", id},
                                   {"ITEM_TYPE", kind},
                                   {"PRFT_RATIO", tax_1},
                                   {"TAX_2_PERCENT", tax_2},
                                   {"LNAME", "Item " + id}});
    }

    void centre(const std::string& id, const std::string& name) {
        insert_row("SA_SALES_LOCATIONS_TBL", {{"SL_LOC_ID", id}, {"LNAME", name}, {"ANAME", name}});
    }

    // An empty code is left NULL: codes are unique, and NULLs do not meet in the key.
    void distr(const std::string& id, const std::string& sponsor, const std::string& centre,
               int level, int order, const std::string& icode) {
        O_Flds flds;
        for (const auto& [name, value] : {std::pair<const char*, std::string>{"DISTR_ID", id},
                                          {"SPONSOR_ID", sponsor},
                                          {"SERVICE_CENTER", centre},
                                          {"DISTR_LEVEL", std::to_string(level)},
                                          {"DISTR_ORDER", std::to_string(order)},
                                          {"ICODE", icode},
                                          {"LNAME", "Name " + id},
                                          {"ANAME", "اسم " + id}})
            if (!value.empty() || std::string_view(name) != "ICODE") flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_DISTR_TBL", flds), 0) << id;
    }

    // Updates the distributors' rows from outside: "SET ... WHERE ...".
    void on_distrs(const std::string& sql_after_table) {
        outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " " + sql_after_table);
    }

    // The distributor's row as "ICODE level order".
    std::string row_of(const std::string& id) {
        auto r = outside_.open_query("SELECT ICODE, DISTR_LEVEL, DISTR_ORDER FROM " +
                                     phys("DS_DISTR_TBL") + " WHERE DISTR_ID = '" + id + "'");
        if (r->eof()) return "(none)";
        return r->value("ICODE").as_text() + " " +
               std::to_string(r->value("DISTR_LEVEL").as_integer()) + " " +
               std::to_string(r->value("DISTR_ORDER").as_integer());
    }
};

// Fiscal periods of module "SA": twelve periods a year from January 1st of the year (period 2 is
// February).
inline void DS_Monthly_Periods_Of_Year(const std::string& sid, const std::string& year) {
    o_periods_basic* periods = Get_Comp_Periods(sid, "SA");
    ASSERT_NE(periods, nullptr);
    periods->set_Year_Start(year + "-01-01");
    periods->set_Periods_per_Year(12);
}

// The same from 2026-01-01.
inline void DS_Monthly_Periods_2026(const std::string& sid) {
    DS_Monthly_Periods_Of_Year(sid, "2026");
}

}  // namespace qzv::test
