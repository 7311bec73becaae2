// The save of a header-and-details document on SQLite beside the same reads and writes as
// prepared statements through the engine: a new document of 1,000 lines (its automatic number,
// the header, the lines, the log row and a dictionary-transaction row per line), then its
// re-save with ten lines changed (every line updated by its serial, the dictionary-transaction
// rows read and updated), each in one transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/master_objects.h"
#include "dictionary/session_dictionaries.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

// 1,000 lines; QZV_BENCH_ROWS sets another number for a run under a profiler.
const int line_count = [] {
    const char* rows = std::getenv("QZV_BENCH_ROWS");
    return rows != nullptr && std::atoi(rows) > 0 ? std::atoi(rows) : 1000;
}();
constexpr int changed_lines = 10;

std::string Item_Of(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "ITEM%05d", line);
    return text;
}

// The package unit: a numbered id, names and a date; lines with a counter, an item marked for
// dictionary transactions and a quantity.
class Package_Unit : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    O_Property* Prop(const char* name, T_Property_Type type) {
        auto* prop = plat::Make<O_Property>(this);
        prop->set_Name(name);
        prop->set_Prop_Type(type);
        prop->set_Fld_Name(name);
        return prop;
    }
    O_Detail_Property* Col(O_Detailed_Attributes* attrs, const char* name, T_Property_Type type) {
        auto* col = plat::Make<O_Detail_Property>(this);
        col->set_Name(name);
        col->set_Prop_Type(type);
        col->set_Fld_Name(name);
        col->set_Detailed_Attributes(attrs);
        return col;
    }
    void Design() override {
        table_Info_name = "DS_PACKAGE_UNIT_TBL";
        ID_Prop = Prop("PACKAGE_UNIT_ID", PROPERTY_ID);
        ID_Prop->set_Dict_Id("DS_PACKAGE_UNIT");
        ID_Prop->Key_Order = 1;
        Prop("ANAME", PROPERTY_TEXT)->Save2Dict_Trans = Logic_True;
        Prop("LNAME", PROPERTY_TEXT);
        Date_Prop = Prop("DOC_DATE", PROPERTY_TEXT);
        auto* attrs = plat::Make<O_Detailed_Attributes>(this);
        attrs->set_Name("Detailed");
        attrs->Table_Info_name = "DS_PACKAGE_UNIT_ITEMS_TBL";
        attrs->Counter_Col = Col(attrs, "LINE_NO", PROPERTY_TEXT);
        Col(attrs, "ITEM_ID", PROPERTY_ID)->set_Dict_Id("ST_ITEM");
        Col(attrs, "QTY", PROPERTY_NUM);
    }

public:
    O_Abs_Detail_Class& lines() { return *Get_Detail_Class(0); }
};

const T_System_Table header_table{
    "DS_PACKAGE_UNIT_TBL",
    SYS_DB_TYPE,
    "PU",
    {"PACKAGE_UNIT_ID;C;100", "ANAME;C;100", "LNAME;C;100", "DOC_DATE;C;10", "REC_OWNER;C;1"},
    {"PACKAGE_UNIT_ID"}};
const T_System_Table lines_table{"DS_PACKAGE_UNIT_ITEMS_TBL",
                                 SYS_DB_TYPE,
                                 "PUI",
                                 {"PACKAGE_UNIT_ID;C;100", "LINE_NO;C;4", "ITEM_ID;C;100", "QTY;N"},
                                 {"PACKAGE_UNIT_ID;LINE_NO"}};

std::string Db_File() {
    return (std::filesystem::temp_directory_path() /
            ("qzv_business_save_bench_" + std::to_string(getpid()) + ".sqlite"))
        .string();
}

// The system started with the two tables registered, the dictionaries, and a session whose
// every table goes through one SQLite connection; `Fresh` makes a new database of the system
// tables and the two tables.
class World {
public:
    World() {
        sid = Default_Session_Id();
        Set_Session_Comp_Id(sid, "001");
        Set_Session_User_Id(sid, "U1");
        Set_Session_Path(sid, std::filesystem::temp_directory_path().string() + "/");
        Get_Basic_Session(sid)->session_native_driver = "SQLITE";
        auto declarations = New_Table_Declarations();
        for (const T_System_Table* table : {&header_table, &lines_table})
            Add_Table_Declaration(*declarations, {.Name = std::string(table->Name),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = std::string(table->Table_Id),
                                                  .Module_Id = "DS"});
        module = std::make_unique<O_Table_Module>("DS", *declarations);
        auto unit = New_Dict("DS_PACKAGE_UNIT");
        unit->set_Fld_Names_Arab("PACKAGE_UNIT_ID");
        unit->set_Auto_Type(atContinous);
        unit->Format().set_Prefix("PU");
        unit->Format().set_Length(8);
        unit->Format().set_Pad_Zero(Logic_True);
        unit->F_Name_AFld_Name = "ANAME";
        unit->F_Name_LFld_Name = "LNAME";
        Get_Module_Dict_List().Add(unit.release());
        auto item = New_Dict("ST_ITEM");
        item->set_Fld_Names_Arab("ITEM_ID");
        Get_Module_Dict_List().Add(item.release());
        db.set_comp_id("001");
        db.set_Driver_Name("SQLITE");
        db.set_DB_Type(SYS_DB_TYPE);
        Set_Session_Force_DB_Info(sid, &db);
        Fresh();
        // The mark comes with an entry's stored row, which a module's entry does not give.
        Get_Comp_Dict(sid, "000", "ST_ITEM")->F_Save_Dict_Trans = Logic_True;
    }
    ~World() {
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        Get_Module_Dict_List().clear_data();
        module.reset();
        std::filesystem::remove(file);
    }

    void Fresh() {
        db.Force_Close_DB();
        Free_Engine_Connections();
        std::filesystem::remove(file);
        db.set_SQL_DB_Name(file);
        if (Create_System_Tables(sid, db) != 0 || Create_System_Table(sid, db, header_table) != 0 ||
            Create_System_Table(sid, db, lines_table) != 0)
            std::abort();
    }

    // A new document of the lines, not saved.
    Package_Unit* New_Document() {
        Package_Unit* unit = plat::Make<Package_Unit>(nullptr, sid);
        unit->set_prop_astext("ANAME", "وحدة");
        unit->set_prop_astext("LNAME", "Unit");
        unit->set_prop_astext("DOC_DATE", "2026-03-14");
        O_Abs_Detail_Class& lines = unit->lines();
        for (int i = 0; i < line_count; ++i) {
            lines.Add_Empty_Row();
            lines.Get_Col("ITEM_ID")->Set_AsText(i, Item_Of(i));
            lines.Get_Col("QTY")->Set_AsNum(i, i % 100 + 1);
        }
        return unit;
    }

    int Save(Package_Unit& unit) {
        Start_Session_Transaction(sid);
        const int saved = unit.Save2Disk();
        const int ended = End_Session_Transaction(sid);
        return saved != 0 ? saved : ended;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid;
    std::string file = Db_File();
    O_DB_Info db;
    std::unique_ptr<O_Table_Module> module;
};

void BM_Save_New_Document(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Fresh();
        Package_Unit* unit = world.New_Document();
        state.ResumeTiming();
        if (world.Save(*unit) != 0) state.SkipWithError("save");
        state.PauseTiming();
        unit->Free();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Save_New_Document)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Re_Save_Document(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Fresh();
        Package_Unit* unit = world.New_Document();
        if (world.Save(*unit) != 0) state.SkipWithError("first save");
        Package_Unit* loaded = plat::Make<Package_Unit>(nullptr, world.sid);
        loaded->ID_Prop->set_AsText(unit->ID_Prop->AsText());
        if (loaded->Disk2Class_By_Key() != Logic_True) state.SkipWithError("load");
        for (int i = 0; i < changed_lines; ++i)
            loaded->lines().Get_Col("QTY")->Set_AsNum(i * (line_count / changed_lines), 500);
        state.ResumeTiming();
        if (world.Save(*loaded) != 0) state.SkipWithError("save");
        state.PauseTiming();
        loaded->Free();
        unit->Free();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Re_Save_Document)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The same reads and writes as prepared statements through the engine

struct Raw_Names {
    std::string header, lines, log, trans;
};

// A fresh database as the system's, its physical table names.
Raw_Names Fresh_Raw(World& world) {
    world.Fresh();
    auto phys = [&](std::string_view name) {
        return Get_Table_Phys_Name(world.sid, Get_Table_Info(world.sid, name));
    };
    Raw_Names names{phys("DS_PACKAGE_UNIT_TBL"), phys("DS_PACKAGE_UNIT_ITEMS_TBL"),
                    phys("S_TRANS_LOG_TBL"), phys("S_DICT_TRANS_TBL")};
    world.db.Force_Close_DB();
    Free_Engine_Connections();
    return names;
}

plat::Db_Connect_Data Raw_Data(const World& world) {
    plat::Db_Connect_Data data;
    data.driver = "SQLITE";
    data.database = world.file;
    return data;
}

const char* const audit_columns =
    "MODULE_ID, COMP_ID, LAST_DATE, USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE";
const char* const audit_values = ":M, :C, :LD, :U, :LU, '0', :AT, :AD";

plat::Db_Params Audit(const std::string& serial) {
    return {{"S", plat::Db_Value(serial)},
            {"M", plat::Db_Value("DS")},
            {"C", plat::Db_Value("001")},
            {"LD", plat::Db_Value("2026-03-14")},
            {"U", plat::Db_Value("U1")},
            {"LU", plat::Db_Value("U1")},
            {"AT", plat::Db_Value("12:00:00.000")},
            {"AD", plat::Db_Value("2026-03-14")}};
}

// The new document's statements: the number, the existence check, the header, the count of its
// key, the log row, the lines and, per line, the read and insert of its dictionary-transaction
// row.
void Raw_New_Document(plat::Db_Connection& db, const Raw_Names& t) {
    db.begin();
    db.open_query("SELECT A.PACKAGE_UNIT_ID AS PACKAGE_UNIT_ID FROM " + t.header +
                  " A WHERE A.PACKAGE_UNIT_ID LIKE 'PU%' AND A.PACKAGE_UNIT_ID IS NOT NULL "
                  "ORDER BY LENGTH(A.PACKAGE_UNIT_ID) DESC, A.PACKAGE_UNIT_ID DESC");
    const std::string id = "PU000001";
    db.open_query("SELECT A.* FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K",
                  {{"K", plat::Db_Value(id)}});
    plat::Db_Params header = Audit("H1");
    header.push_back({"K", plat::Db_Value(id)});
    header.push_back({"AN", plat::Db_Value("وحدة")});
    header.push_back({"LN", plat::Db_Value("Unit")});
    header.push_back({"D", plat::Db_Value("2026-03-14")});
    db.execute("INSERT INTO " + t.header +
                   " (S_SERIAL, PACKAGE_UNIT_ID, ANAME, LNAME, DOC_DATE, REC_OWNER, " +
                   audit_columns + ") VALUES (:S, :K, :AN, :LN, :D, 'U', " + audit_values + ")",
               header);
    db.open_query("SELECT COUNT(*) AS N FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K",
                  {{"K", plat::Db_Value(id)}});
    plat::Db_Params log = Audit("L1");
    log.push_back({"V", plat::Db_Value(id)});
    db.execute("INSERT INTO " + t.log + " (S_SERIAL, OP_CATEGORY, OP_TYPE, DICT_ID, DICT_VAL, " +
                   audit_columns + ") VALUES (:S, '0', '10', 'DS_PACKAGE_UNIT', :V, " +
                   audit_values + ")",
               log);
    const std::string insert_line =
        "INSERT INTO " + t.lines + " (S_SERIAL, LINE_NO, ITEM_ID, QTY, PACKAGE_UNIT_ID, " +
        audit_columns + ") VALUES (:S, :N, :I, :Q, :K, " + audit_values + ")";
    char number[16];
    for (int i = 0; i < line_count; ++i) {
        std::snprintf(number, sizeof number, "%04d", i + 1);
        plat::Db_Params line = Audit("R" + std::to_string(i));
        line.push_back({"N", plat::Db_Value(number)});
        line.push_back({"I", plat::Db_Value(Item_Of(i))});
        line.push_back({"Q", plat::Db_Value(static_cast<long long>(i % 100 + 1))});
        line.push_back({"K", plat::Db_Value(id)});
        db.execute(insert_line, line);
    }
    const std::string read_trans = "SELECT A.* FROM " + t.trans +
                                   " A WHERE DICT_ID = 'ST_ITEM' AND DICT_VAL = :V AND "
                                   "TRANS_DICT_ID = 'DS_PACKAGE_UNIT' AND TRANS_DICT_VAL = :K";
    const std::string insert_trans =
        "INSERT INTO " + t.trans +
        " (S_SERIAL, DICT_ID, DICT_VAL, TRANS_DICT_ID, TRANS_DICT_VAL, TRANS_COUNTER, "
        "TRANS_DICT_DATE, TRANS_DICT_ANAME, TRANS_DICT_LNAME, TRANS_ANAME, TRANS_LNAME, " +
        std::string(audit_columns) +
        ") VALUES (:S, 'ST_ITEM', :V, 'DS_PACKAGE_UNIT', :K, :N, '2026-03-14', :AN, :LN, :T, :T, " +
        audit_values + ")";
    for (int i = 0; i < line_count; ++i) {
        const std::string item = Item_Of(i);
        db.open_query(read_trans, {{"V", plat::Db_Value(item)}, {"K", plat::Db_Value(id)}});
        std::snprintf(number, sizeof number, "%04d", i);
        plat::Db_Params row = Audit("T" + std::to_string(i));
        row.push_back({"V", plat::Db_Value(item)});
        row.push_back({"K", plat::Db_Value(id)});
        row.push_back({"N", plat::Db_Value(number)});
        row.push_back({"AN", plat::Db_Value("وحدة")});
        row.push_back({"LN", plat::Db_Value("Unit")});
        row.push_back({"T", plat::Db_Value(item + " - وحدة - ")});
        db.execute(insert_trans, row);
    }
    db.commit();
}

// The re-save's statements: the existence check, the header's update by serial, the log row,
// every line updated by its serial, and per line the read and update of its dictionary-
// transaction row.
void Raw_Re_Save(plat::Db_Connection& db, const Raw_Names& t) {
    const std::string id = "PU000001";
    const std::string set_audit = "LAST_DATE = :LD, LAST_USER = :LU, SENT = '0'";
    db.begin();
    db.open_query("SELECT A.* FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K",
                  {{"K", plat::Db_Value(id)}});
    db.execute("UPDATE " + t.header +
                   " SET PACKAGE_UNIT_ID = :K, ANAME = :AN, LNAME = :LN, DOC_DATE = :D, "
                   "REC_OWNER = 'U', " +
                   set_audit + " WHERE S_SERIAL = :S",
               {{"K", plat::Db_Value(id)},
                {"AN", plat::Db_Value("وحدة")},
                {"LN", plat::Db_Value("Unit")},
                {"D", plat::Db_Value("2026-03-14")},
                {"LD", plat::Db_Value("2026-03-14")},
                {"LU", plat::Db_Value("U1")},
                {"S", plat::Db_Value("H1")}});
    plat::Db_Params log = Audit("L2");
    log.push_back({"V", plat::Db_Value(id)});
    db.execute("INSERT INTO " + t.log + " (S_SERIAL, OP_CATEGORY, OP_TYPE, DICT_ID, DICT_VAL, " +
                   audit_columns + ") VALUES (:S, '0', '11', 'DS_PACKAGE_UNIT', :V, " +
                   audit_values + ")",
               log);
    const std::string update_line = "UPDATE " + t.lines +
                                    " SET LINE_NO = :N, ITEM_ID = :I, QTY = :Q, "
                                    "PACKAGE_UNIT_ID = :K, " +
                                    set_audit + " WHERE S_SERIAL = :S";
    char number[16];
    for (int i = 0; i < line_count; ++i) {
        std::snprintf(number, sizeof number, "%04d", i + 1);
        db.execute(update_line, {{"N", plat::Db_Value(number)},
                                 {"I", plat::Db_Value(Item_Of(i))},
                                 {"Q", plat::Db_Value(static_cast<long long>(i % 100 + 1))},
                                 {"K", plat::Db_Value(id)},
                                 {"LD", plat::Db_Value("2026-03-14")},
                                 {"LU", plat::Db_Value("U1")},
                                 {"S", plat::Db_Value("R" + std::to_string(i))}});
    }
    const std::string where =
        " WHERE DICT_ID = 'ST_ITEM' AND DICT_VAL = :V AND "
        "TRANS_DICT_ID = 'DS_PACKAGE_UNIT' AND TRANS_DICT_VAL = :K";
    const std::string read_trans = "SELECT A.* FROM " + t.trans + " A" + where;
    const std::string update_trans = "UPDATE " + t.trans +
                                     " SET TRANS_COUNTER = :N, TRANS_DICT_DATE = '2026-03-14', "
                                     "TRANS_DICT_ANAME = :AN, TRANS_DICT_LNAME = :LN, "
                                     "TRANS_ANAME = :T, TRANS_LNAME = :T, " +
                                     set_audit + where;
    for (int i = 0; i < line_count; ++i) {
        const std::string item = Item_Of(i);
        db.open_query(read_trans, {{"V", plat::Db_Value(item)}, {"K", plat::Db_Value(id)}});
        std::snprintf(number, sizeof number, "%04d", i);
        db.execute(update_trans, {{"N", plat::Db_Value(number)},
                                  {"AN", plat::Db_Value("وحدة")},
                                  {"LN", plat::Db_Value("Unit")},
                                  {"T", plat::Db_Value(item + " - وحدة - ")},
                                  {"LD", plat::Db_Value("2026-03-14")},
                                  {"LU", plat::Db_Value("U1")},
                                  {"V", plat::Db_Value(item)},
                                  {"K", plat::Db_Value(id)}});
    }
    db.commit();
}

void BM_Raw_New_Document(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        const Raw_Names names = Fresh_Raw(world);
        plat::Db_Connection db;
        db.open(Raw_Data(world));
        state.ResumeTiming();
        Raw_New_Document(db, names);
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_New_Document)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Re_Save(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        const Raw_Names names = Fresh_Raw(world);
        plat::Db_Connection db;
        db.open(Raw_Data(world));
        Raw_New_Document(db, names);
        state.ResumeTiming();
        Raw_Re_Save(db, names);
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_Re_Save)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"New document", "BM_Save_New_Document", "BM_Raw_New_Document"},
         {"Re-save", "BM_Re_Save_Document", "BM_Raw_Re_Save"}});
}
