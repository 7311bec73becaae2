// The shipment suites' fixture: the direct-selling world of the invoice rules with shipments,
// shipment types and shipping prices written directly.
#pragma once

#include <initializer_list>
#include <string>

#include "core/numbers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv::test {

class Shipment_Test : public Inv_Rules_Test {
protected:
    // A shipment of D02 to place P1 with company C1 from centre "1", dated 2026-03-10; pairs
    // override or add columns.
    void shipment(const std::string& id, T_Inv_Rules_Columns more = {}) {
        O_Flds flds;
        for (const auto& [name, value] : more) flds.Add_Text_Fld(name, value);
        for (const auto& [name, value] : {std::pair<const char*, const char*>{"DISTR_ID", "D02"},
                                          {"DS_SHIPMENT_PLACE", "P1"},
                                          {"DS_SHIPMENT_COMP", "C1"},
                                          {"SL_LOC_ID", "1"},
                                          {"DOC_DATE", "2026-03-10"},
                                          {"SHIPMENT_STATUS", "1"}})
            if (flds.Fld_Is_Exist(name) == nullptr) flds.Add_Text_Fld(name, value);
        flds.Add_Text_Fld("DS_SHIPMENT", id);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_SHIPMENT_TBL", flds), 0);
    }
    // A price row of the company, place and location: band (from, to], fixed charge and charge
    // per kilogram; `added` orders rows of one counter.
    void price(const std::string& comp, const std::string& place, const std::string& loc,
               const std::string& counter, const std::string& from, const std::string& to,
               const std::string& min, const std::string& value,
               const std::string& added = "10:00:00") {
        insert_row("DS_SHIPMENT_PRICES_TBL", {{"DS_SHIPMENT_COMP", comp},
                                              {"DS_SHIPMENT_PLACE", place},
                                              {"SL_LOC_ID", loc},
                                              {"COUNTER", counter},
                                              {"FROM_WEIGHT", from},
                                              {"TO_WEIGHT", to},
                                              {"MIN_CHARGE", min},
                                              {"SHIPMENT_VALUE", value},
                                              {"ADD_DATE", "2026-01-01"},
                                              {"ADD_TIME", added}});
    }
    // A number column of the shipment's row, as its general text rounded to 4 decimals (a
    // server's number column may hold a single-precision value); "(none)" without the row.
    std::string ship_num(const std::string& id, const std::string& column) {
        auto r = outside_.open_query("SELECT " + column + " AS V FROM " + phys("DS_SHIPMENT_TBL") +
                                     " WHERE DS_SHIPMENT = '" + id + "'");
        if (r->eof()) return "(none)";
        return Num_To_Text(Round_Num(4, r->value("V").as_number()));
    }
    // Several number columns, joined by blanks.
    std::string ship_nums(const std::string& id, std::initializer_list<const char*> columns) {
        std::string text;
        for (const char* column : columns) text += (text.empty() ? "" : " ") + ship_num(id, column);
        return text;
    }
};

// Registers the numbering of a kind of shipment document: within its kind, eight zero-padded
// digits.
inline void Add_Ship_Trans_Kind_Dict(const char* dict_id) {
    auto dict = New_Dict(dict_id);
    dict->set_Fld_Names_Arab("TRANS_TYPE;DS_SHIPMENT_TRANS");
    dict->set_Auto_Type(atContinous);
    dict->Init_Value().set_AsText(dict_id);
    dict->Format().set_Length(8);
    dict->Format().set_Pad_Zero(Logic_True);
    dict->Format().Levels().Clear();
    dict->Format().Levels().Put(1, 8);
    dict->set_master_Table_Info_Name("DS_SHIPMENT_TRANS_TBL");
    Get_Module_Dict_List().Add(dict.release());
}

}  // namespace qzv::test
