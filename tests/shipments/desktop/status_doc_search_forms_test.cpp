// Offscreen tests of the status-change documents' search forms on SQLite and MariaDB: the
// delivery search lists the delivery documents alone with their receiver's name; the other two
// list the documents of every kind.
#include "shipments/desktop/status_doc_search_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/forms/search_forms.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Opens search forms by their id and compares the rows they list as one line of text. SetUp stores
// one receiver and three documents of different kinds, and registers the forms before a test asks
// for one. The helper creates, starts and reads a form within one call, so nothing is carried from
// one search to the next. TearDown clears the dictionary lists and the ids kept for dictionaries
// on disk before the base fixture ends.
class Status_Doc_Search_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Ship_Forms();
        insert_row("DS_SHIPMENT_RECEIVER_TBL",
                   {{"RECEIVER", "R1"}, {"ANAME", "مندوب"}, {"LNAME", "Courier One"}});
        // The three documents differ in kind and number and share date and receiver, so a missing
        // row can be due to its kind alone.
        for (const auto& [type, number] :
             {std::pair{"DLV", "00000001"}, std::pair{"RET_DLV", "00000002"},
              std::pair{"DS_SHIP_HELD", "00000003"}})
            insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", type},
                                                 {"DS_SHIPMENT_TRANS", number},
                                                 {"TRANS_DATE", "2026-03-01"},
                                                 {"RECEIVER", "R1"}});
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // The key and the second column of each row listed by the search of that id.
    std::string listed(const char* search_id, const char* key, const char* other) {
        plat::Owned<O_Query_Search_Form> form = Create_Search_Form_By_Id(search_id);
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so the
        // check is an EXPECT followed by a return.
        EXPECT_NE(form.get(), nullptr) << search_id;
        if (form.get() == nullptr) return "";
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        // The language decides which name of the receiver is shown: Courier One from LNAME, not
        // the one in ANAME.
        form->set_Language(LATIN);
        form->force_Start_Form();
        O_Query_Search_Grid& grid = form->Search_grid();
        std::string text;
        // Rows count from 1. Each adds "key:other" and a space, so the expected texts end in a
        // space too.
        for (int r = 1; r <= grid.Last_Visible_Record(); ++r)
            text += Trim_Text(grid.Column_By_Id(key)->Get_AsText(r)) + ":" +
                    Trim_Text(grid.Column_By_Id(other)->Get_AsText(r)) + " ";
        return text;
    }
};

TEST_P(Status_Doc_Search_Test, TheSearchesListTheirDocuments) {
    EXPECT_EQ(listed("S_DS_SHIPMENT_DLV", "DS_SHIPMENT_DLV", "RECEIVER_NAME"),
              "00000001:Courier One ");
    // This search shows its numbers under DS_SHIPMENT_DLV too, yet it is not limited to deliveries
    // and lists all three documents.
    EXPECT_EQ(listed("S_DS_SHIPMENT_RET_DLV", "DS_SHIPMENT_DLV", "RECEIVER"),
              "00000001:R1 00000002:R1 00000003:R1 ");
    EXPECT_EQ(listed("S_DS_Shipment_TRANS", "DS_SHIPMENT_TRANS", "TRANS_TYPE"),
              "00000001:DLV 00000002:RET_DLV 00000003:DS_SHIP_HELD ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Status_Doc_Search_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
