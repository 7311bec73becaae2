// Server entries and connection data per site, module and company.
#include "data/connection_data_lists.h"

#include <gtest/gtest.h>

using namespace qzv;

// Adding an id that is already listed returns the same entry and overwrites just the fields given
// as non-blank, so the second call with " " and "" changes nothing and the third moves the address
// while port "80" stays.
TEST(Connection_Data_Lists, ServersAreReplacedOnlyByNonBlankValues) {
    o_server_data_list servers;
    o_server_data* s = servers.add_server("S1", "10.0.0.1", "80", "HTTP");
    EXPECT_EQ(servers.add_server("S1", " ", "", ""), s);
    EXPECT_EQ(s->f_address, "10.0.0.1");
    servers.add_server("S1", "10.0.0.2", "", "");
    EXPECT_EQ(s->f_address, "10.0.0.2");
    EXPECT_EQ(s->f_port, "80");
    EXPECT_EQ(servers.index_of_server("s1"), -1);  // ids compare exactly
    EXPECT_EQ(servers.remove_server("S1"), 0);
    // The first removal reports 0; once the entry is gone the same id gives -1.
    EXPECT_EQ(servers.remove_server("S1"), -1);
}

TEST(Connection_Data_Lists, ModuleDataAssignAndLookup) {
    o_module_db_data data;
    data.set_module_id("ds");
    EXPECT_EQ(data.module_id(), "DS");
    // The list must hold five lines, in the order server, driver, database, user, password; four
    // lines are refused before anything is stored.
    EXPECT_FALSE(data.load_from_text_list(Text_Lines{"srv", "MYSQL", "db", "u"}));
    EXPECT_EQ(data.db_data.Server_Name, "");
    EXPECT_TRUE(data.load_from_text_list(Text_Lines{"srv", "MYSQL", "db", "u", "p"}));
    EXPECT_EQ(data.db_data.Password, "p");

    o_module_db_data other;
    other.db_data.Server_Name = "other";
    other.site_account_id = "SITE";
    data.assign(other, false);  // blanks keep the current values
    EXPECT_EQ(data.db_data.Server_Name, "other");
    EXPECT_EQ(data.db_data.Driver_Name, "MYSQL");
    EXPECT_EQ(data.site_account_id, "SITE");
    data.assign(other);  // forced: blanks too
    EXPECT_EQ(data.db_data.Driver_Name, "");

    o_module_db_data_list list;
    auto* entry = new o_module_db_data;
    entry->set_module_id("DS");
    entry->comp_id = "001";
    entry->site_account_id = "SITE";
    list.add(entry);
    // The module id matches in either letter case, but the company must agree: "002" finds nothing
    // and gives -1.
    EXPECT_EQ(list.get_item_by_site("SITE", "ds", "001"), entry);
    EXPECT_EQ(list.index_by_site("SITE", "DS", "002"), -1);
    list.clear_data();
}
