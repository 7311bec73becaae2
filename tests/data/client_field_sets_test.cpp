// Tests of the client field-set cache and of reading the server list.
#include "data/client_field_sets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/main_settings.h"
#include "data/connection_data_lists.h"
#include "data/startup.h"

namespace qzv {
namespace {

TEST(Client_Field_Sets, Key_Ignores_Case_And_Entries_Copy_The_Record) {
    // The optional lets the test end Startup by hand. The inner block destroys the cache and the
    // record first, so neither outlives it.
    std::optional<Startup> startup(std::in_place);
    {
        o_data_flds_list cache;
        O_Flds record;
        record.Add_Text_Fld("NAME", "A");
        o_data_flds* entry = cache.add_data_flds("t1", "id", record, "f", "v1");
        ASSERT_NE(entry, nullptr);
        // All four key parts ignore case, so this is a duplicate and is refused with a null
        // pointer. The first entry stays.
        EXPECT_EQ(cache.add_data_flds("T1", "ID", record, "F", "V1"), nullptr);
        // Changing the record after it was added must not reach the cache, which still answers
        // "A".
        record.Fld_Is_Exist("NAME")->set_AsText("B");
        O_Flds* cached = cache.get_flds("T1", "Id", "F", "v1");
        ASSERT_EQ(cached, &entry->flds());
        EXPECT_EQ(cached->AsText("NAME"), "A");
        // An empty key part is no wildcard: the entry stored under "f" is not found without it.
        EXPECT_EQ(cache.get_flds("T1", "ID", "", "V1"), nullptr);

        cache.add_data_flds("t1", "other", record, "", "v2");
        cache.add_data_flds("t2", "id", record, "", "v1");
        EXPECT_EQ(cache.delete_data_flds("t2", "id", "", "v9"), -1);
        EXPECT_EQ(cache.count(), 3);
        // Both T1 entries go whatever their other key parts, taking the count from 3 to 1. The
        // return value is -1 here too, so the count is what tells this from the failed delete
        // above.
        EXPECT_EQ(cache.delete_table_flds("T1"), -1);
        ASSERT_EQ(cache.count(), 1);
        EXPECT_EQ(cache.get_item(0)->f_table_name, "T2");
    }
    startup.reset();
}

TEST(Client_Field_Sets, Server_List_From_The_Program_Folder) {
    std::optional<Startup> startup(std::in_place);
    // Read_Server_List takes a bare name and looks in the program folder. The process id keeps
    // parallel runs off each other's file.
    const std::string name = "qzvclient_test_" + std::to_string(getpid()) + ".cfg";
    {
        o_server_data_list list;
        EXPECT_EQ(Read_Server_List(name, list), -1179);
        EXPECT_EQ(list.count(), 0);

        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the list is read. Section MAIN has no REQUEST_TYPE and gets GET.
        std::ofstream(Program_Path() + name)
            << "[main]\nADDRESS=10.0.0.1\nPORT=8080\nTOKEN=s3cr3t\n"
               "[Second]\nREQUEST_TYPE=POST\nDESCR=Two\n";
        ASSERT_EQ(Read_Server_List(name, list), 0);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.get_item(0)->f_server_id, "MAIN");
        EXPECT_EQ(list.get_item(0)->f_address, "10.0.0.1");
        EXPECT_EQ(list.get_item(0)->f_port, "8080");
        EXPECT_EQ(list.get_item(0)->f_secret_token, "s3cr3t");
        EXPECT_EQ(list.get_item(0)->f_request_type, "GET");
        EXPECT_EQ(list.get_item(1)->f_server_id, "SECOND");
        EXPECT_EQ(list.get_item(1)->f_request_type, "POST");
        EXPECT_EQ(list.get_item(1)->f_server_descr, "Two");
    }
    std::filesystem::remove(Program_Path() + name);
    startup.reset();
}

}  // namespace
}  // namespace qzv
