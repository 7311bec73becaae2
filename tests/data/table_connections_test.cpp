// Tests of table connections and qualified table names on a stored table.
#include "data/table_connections.h"

#include <gtest/gtest.h>

#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

using Table_Connections_Test = test::Stored_Tables_Test;

// Checks which connection a registered table is given and how its qualified name is built on that
// connection. With no database of its own, the table must resolve to the very connection object
// the session holds for its module, company part and kind.
TEST_P(Table_Connections_Test, TableWithoutDatabaseApartUsesTheSessionConnection) {
    O_Table_Info* entry = Table_Info_By_Name("S_PARAM_TBL");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(Table_Uses_Session_DB(entry));
    O_DB_Info* session_db = Get_Session_DB_Info(
        sid(), entry->Module_Id(), Get_Table_Comp_Part(sid(), entry), entry->DB_Type());
    ASSERT_NE(session_db, nullptr);
    // Compares pointers: an equal but separate connection would not do.
    EXPECT_EQ(Get_Table_DB_Info(sid(), entry), session_db);
    EXPECT_TRUE(session_db->Connected());
    EXPECT_EQ(Get_Full_Table_Name_On(sid(), entry, session_db), phys("S_PARAM_TBL"));
    EXPECT_EQ(Get_Registered_Full_Table_Name_On(sid(), entry, session_db), phys("S_PARAM_TBL"));
    // The name taken from the entry must match the one looked up by a lower-case name.
    EXPECT_EQ(Get_Registered_Owner_Table_Name(sid(), session_db, entry),
              Get_Owner_Table_Name(sid(), session_db, "s_param_tbl"));
    // Without a connection or an entry the name comes back empty.
    EXPECT_EQ(Get_Registered_Owner_Table_Name(sid(), nullptr, entry), "");
    EXPECT_EQ(Get_Registered_Full_Table_Name_On(sid(), nullptr, session_db), "");
    // The flag alone decides the answer for an existing entry; a null entry answers false as well.
    entry->Has_Separate_DB = Logic_True;
    EXPECT_FALSE(Table_Uses_Session_DB(entry));
    EXPECT_FALSE(Table_Uses_Session_DB(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Backends, Table_Connections_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
