// Tests of the shipment transaction documents on both databases: an event recorded for a shipment
// writes a numbered header of its kind and one detail row carrying the header's date and only
// the fields named like a detail property; two events make two documents.
#include "shipments/shipment_trans.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {
namespace {

// Registers a numbering dictionary for one kind of shipment document, records two events for the
// same shipment, and reads the resulting headers and detail rows back through the fixture's
// separate connection. The dictionary sits in module-wide lists and not in the fixture, so it has
// to be added after the base setup and removed before the base teardown.
class Shipment_Trans : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // The void documents are numbered within their kind, eight zero-padded digits.
        auto dict = New_Dict("DS_SHIP_VOID");
        // The kind comes before the number in the key, and the initial value below fixes that
        // kind.
        dict->set_Fld_Names_Arab("TRANS_TYPE;DS_SHIPMENT_TRANS");
        dict->set_Auto_Type(atContinous);
        dict->Init_Value().set_AsText("DS_SHIP_VOID");
        dict->Format().set_Length(8);
        dict->Format().set_Pad_Zero(Logic_True);
        dict->Format().Levels().Clear();
        // One level as wide as the whole format: 1 becomes 00000001.
        dict->Format().Levels().Put(1, 8);
        dict->set_master_Table_Info_Name("DS_SHIPMENT_TRANS_TBL");
        // release() gives up ownership, so from here on the module list holds the dictionary.
        Get_Module_Dict_List().Add(dict.release());
    }
    void TearDown() override {
        Clear_Dict_Module_Rows();
        // Left in place, the entry would still be there when the next backend's run adds its own.
        Get_Module_Dict_List().clear_data();
        DS_Db_Test::TearDown();
    }
    std::string rows(const char* table, const std::string& columns) {
        auto r = outside_.open_query("SELECT " + columns + " FROM " + phys(table) +
                                     " ORDER BY DS_SHIPMENT_TRANS");
        std::string text;
        for (; !r->eof(); r->next()) {
            // An empty last column still gets its separator, so such a row ends in a space before
            // the semicolon.
            for (std::size_t i = 0; i < r->columns().size(); ++i)
                text += (i ? " " : "") + r->value(i).as_text();
            text += ";";
        }
        return text;
    }
};

TEST_P(Shipment_Trans, AnEventIsOneNumberedDocumentWithItsRow) {
    O_Flds fields;
    fields.Add_Text_Fld("TRANS_ANAME", "إلغاء تأثير بوليصة");
    fields.Add_Text_Fld("TRANS_LNAME", "Voiding Shipment");
    // The detail's ANAME must come from TRANS_ANAME; this text may reach neither the header nor
    // the row.
    fields.Add_Text_Fld("ANAME", "header text ignored");
    fields.Add_Text_Fld("NOT_A_PROPERTY", "ignored");
    fields.Add_Num_Fld("NO_OF_PACKING", 3);
    ASSERT_EQ(Add_Shipment_Trans(sid_, "DS_SHIP_VOID", "SH1", &fields), 0);
    // No fields are passed here, which is why the second row's LNAME is expected empty.
    ASSERT_EQ(Add_Shipment_Trans_Simple(sid_, "DS_SHIP_VOID", "SH1"), 0);
    const std::string today = Today_Date_Text();
    EXPECT_EQ(rows("DS_SHIPMENT_TRANS_TBL", "TRANS_TYPE, DS_SHIPMENT_TRANS, TRANS_DATE"),
              "DS_SHIP_VOID 00000001 " + today + ";DS_SHIP_VOID 00000002 " + today + ";");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "ANAME IS NOT NULL AND ANAME <> ''"), 0);
    EXPECT_EQ(rows("DS_SHIPMENT_TRANS_DETAIL_TBL",
                   "TRANS_TYPE, DS_SHIPMENT_TRANS, DS_SHIPMENT, TRANS_DATE, LNAME"),
              "DS_SHIP_VOID 00000001 SH1 " + today +
                  " Voiding Shipment;DS_SHIP_VOID 00000002 SH1 " + today + " ;");
    // The number field and the Arabic name are matched in the query itself, so exactly one row
    // must hold both.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL",
                    "DS_SHIPMENT_TRANS='00000001' AND NO_OF_PACKING=3 AND ANAME='" +
                        std::string("إلغاء تأثير بوليصة") + "'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Trans, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
