// Tests of client sessions: the list without a configuration file, lookups by id, the
// company's dictionary entries and the distributor dictionaries.
#include "data/client_sessions.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/main_settings.h"
#include "data/startup.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {
namespace {

// Client sessions are started on top of Startup and ended before it, so the teardown runs in the
// reverse order of the setup.
class Client_Sessions : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Client_Sessions_Start();
    }
    void TearDown() override {
        Client_Sessions_End();
        startup_.reset();
    }

    std::optional<Startup> startup_;
};

// An entry whose id is kept exactly as given (no name form), freed by the list that takes it.
O_Dict* Held_Dict(std::string_view id) {
    // After release() no smart pointer frees the entry: it belongs to the list that accepts it, or
    // to the caller if the list refuses it.
    auto* dict = qzv::New_Dict().release();
    dict->FId = std::string(id);
    return dict;
}

TEST_F(Client_Sessions, List_Starts_Without_Configuration_File_And_Finds_Sessions) {
    EXPECT_EQ(Client_Session_List().server_list().count(), 0);
    EXPECT_EQ(Client_Session_List().get_client_session("NOPE"), nullptr);
    // "XX" is answered with a session although the list was empty, while the unknown "NOPE" gives
    // null. Asking again returns the same object, so the count stays at 1.
    o_client_session* xx = Client_Session_List().get_client_session("XX");
    ASSERT_NE(xx, nullptr);
    EXPECT_EQ(xx->comp_id(), "001");
    EXPECT_EQ(xx->basic_session()->site_account_id, "XX");
    EXPECT_EQ(Client_Session_List().get_client_session("XX"), xx);
    EXPECT_EQ(Client_Session_List().count(), 1);

    const std::string id = Client_Session_List().get_new_client_session_id();
    EXPECT_EQ(id[0], 'S');
    o_client_session* made = Client_Session_List().get_client_session(id);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->path(), Program_Path());

    // The server is added through one session and found through the other, so both reach the same
    // server list.
    o_server_data* server = made->add_server_data("SRV", "", "10.0.0.2", "80", "T");
    EXPECT_EQ(xx->server_list().get_server("SRV"), server);
    EXPECT_EQ(made->remove_server("SRV"), 0);
}

TEST_F(Client_Sessions, Dictionaries_Of_The_Company_And_Of_Distributors) {
    o_client_session* session = Client_Session_List().get_client_session("XX");
    O_Dict* held = Held_Dict("D1");
    EXPECT_EQ(session->add_dict(held), Logic_True);
    EXPECT_EQ(held->F_Comp_Id, "001");
    // Ids are compared ignoring case, so "d1" clashes with the listed D1. A refused entry is not
    // taken over, which is why the test deletes it.
    O_Dict* again = Held_Dict("d1");
    EXPECT_EQ(session->add_dict(again), Logic_False);
    delete again;
    EXPECT_EQ(session->get_dict("D1"), held);
    session->add_dict(Held_Dict("D2"));

    O_Data_Table& distr = session->distr_dict_table();
    // The first two characters are the module and the text after the semicolon is the dictionary:
    // "SA;D1" gives SA and D1. The row is added first, so that Rows_Count() - 1 points at it.
    for (const char* row : {"SA;D1", "ST;D2", "SA;MISSING"}) {
        const std::string text(row);
        distr.Add_Empty_Row();
        distr.Set_Cell_AsText("DICT_MODULE_ID", distr.Rows_Count() - 1, text.substr(0, 2));
        distr.Set_Cell_AsText("DICT_ID", distr.Rows_Count() - 1, text.substr(3));
    }
    O_List found;
    // Of the three rows only SA;D1 counts: D2 belongs to module ST, and MISSING names no
    // dictionary of the company. The list receives the session's own object, now marked as a
    // distributor dictionary.
    EXPECT_EQ(get_distr_dict_list("XX", "SA", found), 0);
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.get_obj(0), held);
    EXPECT_EQ(held->f_is_distr, Logic_True);
}

}  // namespace
}  // namespace qzv

#include "data/menu_item_records.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

using Menu_Rows = Db_Test;

TEST_P(Menu_Rows, Saving_An_Entry_Twice_Updates_The_One_Row) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    auto item = Make<o_obj_Menu_Item>(nullptr);
    item->set_menu_Id("M100");
    item->set_lcaption("Vouchers");
    item->set_Order(3);
    item->set_Access_Type("READWRITE");
    EXPECT_EQ(Save_Menu_Item_Row(sid_, "GL", *item), 0);
    item->set_lcaption("Voucher types");
    item->set_enabled(Logic_False);
    EXPECT_EQ(Save_Menu_Item_Row(sid_, "GL", *item), 0);
    // The count over the whole table shows that the second save made no new row. The condition
    // below then checks that the changed caption and the cleared enabled flag arrived, with "GL"
    // in both the menu and the module column.
    EXPECT_EQ(count("S_MENU_TBL"), 1);
    EXPECT_EQ(count("S_MENU_TBL",
                    "MENU_ID='M100' AND COMP_ID='001' AND MAIN_MENU='GL' AND "
                    "MODULE_ID='GL' AND LCAPTION='Voucher types' AND MENU_ORDER=3 AND "
                    "ACCESSTYPE='READWRITE' AND ACTIVATE='0' AND VISIBLE='1'"),
              1);

    // The longest access keyword fits the column.
    item->set_Access_Type("QUERYREPORT");
    EXPECT_EQ(Save_Menu_Item_Row(sid_, "GL", *item), 0);
    EXPECT_EQ(count("S_MENU_TBL", "MENU_ID='M100' AND ACCESSTYPE='QUERYREPORT'"), 1);
}

// Each test of the suite runs once per backend named here.
INSTANTIATE_TEST_SUITE_P(Backends, Menu_Rows, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
