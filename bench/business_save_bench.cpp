// The save of a header-and-details document on SQLite beside the same reads and writes as
// prepared statements of the SQLite C API: a new document of 1,000 and 4,000 lines (its
// automatic number, the header, the lines, the log row, one read of the document's
// dictionary-transaction rows and a row per line), then its re-save with ten lines changed
// (every line updated by its serial, the dictionary-transaction rows read once and updated),
// each in one transaction. Ratios: each save over its baseline, and the time per line at 4,000
// lines over that at 1,000.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "bench/raw_sqlite_db.h"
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
using qzv::bench::Raw_Binds;
using qzv::bench::Raw_Db;

namespace {

// The line count of a bench is divided by this to spread the changes evenly, so it must not be
// larger than that count.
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
    // The property and its database field get the same name, so each name used in Design must be a
    // column of the table declared further down.
    O_Property* Prop(const char* name, T_Property_Type type) {
        auto* prop = plat::Make<O_Property>(this);
        prop->set_Name(name);
        prop->set_Prop_Type(type);
        prop->set_Fld_Name(name);
        return prop;
    }
    O_Detail_Property* Col(O_Detailed_Attributes* attrs, const char* name, T_Property_Type type) {
        return Make_Detail_Column(this, attrs, name, type, name);
    }
    // The table names here must match header_table and lines_table, and the dictionary ids must
    // match the entries that World adds. A name changed in one place has to be changed in the
    // others and in the raw statements.
    void Design() override {
        table_Info_name = "BENCH_PACKAGE_UNIT_TBL";
        ID_Prop = Prop("PACKAGE_UNIT_ID", PROPERTY_ID);
        ID_Prop->set_Dict_Id("DS_PACKAGE_UNIT");
        ID_Prop->Key_Order = 1;
        // The raw statements mirror this mark by putting the document's name into the text of each
        // dictionary-transaction row, as in "ITEM00000 - وحدة - ".
        Prop("ANAME", PROPERTY_TEXT)->Save2Dict_Trans = Logic_True;
        Prop("LNAME", PROPERTY_TEXT);
        Date_Prop = Prop("DOC_DATE", PROPERTY_TEXT);
        auto* attrs = plat::Make<O_Detailed_Attributes>(this);
        attrs->set_Name("Detailed");
        attrs->Table_Info_name = "BENCH_PACKAGE_UNIT_ITEMS_TBL";
        // New_Document never fills this column: as the counter it is left to the class, while the
        // raw statements write "0001", "0002" and so on themselves.
        attrs->Counter_Col = Col(attrs, "LINE_NO", PROPERTY_TEXT);
        Col(attrs, "ITEM_ID", PROPERTY_ID)->set_Dict_Id("ST_ITEM");
        Col(attrs, "QTY", PROPERTY_NUM);
    }

public:
    // Index 0 is the one set of detail columns that Design makes.
    O_Abs_Detail_Class& lines() { return *Get_Detail_Class(0); }
};

// Each column is given as name, type and, for text, length. S_SERIAL and the audit columns, which
// the raw statements also fill, are not listed: they come with the creation of the table.
const T_System_Table header_table{
    "BENCH_PACKAGE_UNIT_TBL",
    SYS_DB_TYPE,
    "PU",
    {"PACKAGE_UNIT_ID;C;100", "ANAME;C;100", "LNAME;C;100", "DOC_DATE;C;10", "REC_OWNER;C;1"},
    {"PACKAGE_UNIT_ID"}};
// The key joins document and line number, so a number may occur once in a document. Four
// characters are enough for the 4,000 lines of the larger run.
const T_System_Table lines_table{"BENCH_PACKAGE_UNIT_ITEMS_TBL",
                                 SYS_DB_TYPE,
                                 "PUI",
                                 {"PACKAGE_UNIT_ID;C;100", "LINE_NO;C;4", "ITEM_ID;C;100", "QTY;N"},
                                 {"PACKAGE_UNIT_ID;LINE_NO"}};

// The process id in the name keeps two runs at the same time from deleting each other's database.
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
    // The order matters: the session comes first because later calls need its id, and the tables
    // and dictionaries are declared before Fresh creates the database. `startup` is a member, so
    // the system is already running when this body begins.
    World() {
        sid = bench::Start_Sqlite_Session();
        auto declarations = New_Table_Declarations();
        for (const T_System_Table* table : {&header_table, &lines_table})
            Add_Table_Declaration(*declarations, {.Name = std::string(table->Name),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = std::string(table->Table_Id),
                                                  .Module_Id = "DS"});
        module = std::make_unique<O_Table_Module>("DS", *declarations);
        // The numbering settings give "PU" and zeros up to eight characters, so the first document
        // of an empty database is PU000001. The raw statements use that number as a constant, and
        // it must follow any change here.
        auto unit = New_Dict("DS_PACKAGE_UNIT");
        unit->set_Fld_Names_Arab("PACKAGE_UNIT_ID");
        unit->set_Auto_Type(atContinous);
        unit->Format().set_Prefix("PU");
        unit->Format().set_Length(8);
        unit->Format().set_Pad_Zero(Logic_True);
        unit->F_Name_AFld_Name = "ANAME";
        unit->F_Name_LFld_Name = "LNAME";
        // release() hands the entry over to the module list, which the destructor empties.
        Get_Module_Dict_List().Add(unit.release());
        auto item = New_Dict("ST_ITEM");
        item->set_Fld_Names_Arab("ITEM_ID");
        Get_Module_Dict_List().Add(item.release());
        db.set_comp_id("001");
        db.set_Driver_Name("SQLITE");
        db.set_DB_Type(SYS_DB_TYPE);
        // The session keeps the address of the member `db`, so a World must stay where it was
        // built, and the destructor has to take the address back before `db` goes.
        Set_Session_Force_DB_Info(sid, &db);
        Fresh();
        // The mark comes with an entry's stored row, which a module's entry does not give.
        Get_Comp_Dict(sid, "000", "ST_ITEM")->F_Save_Dict_Trans = Logic_True;
    }
    // Taken down in reverse: the session lets go of `db`, the connections close, the dictionaries
    // and the module go, and the file is deleted last. Each bench run builds its own World in the
    // same process, so entries left behind would meet those of the next one.
    ~World() {
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        Get_Module_Dict_List().clear_data();
        module.reset();
        std::filesystem::remove(file);
    }

    // The connections must be closed before the file is removed; an open one would go on using the
    // deleted file instead of the new one. The constructor calls this too, when there may be no
    // file yet. A table that cannot be created ends the program, since no timing would mean
    // anything without it.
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
    Package_Unit* New_Document(int line_count) {
        // The unit is made without an owner, so the caller has to end it with Free. Its id is left
        // unset and comes from the automatic numbering at the save.
        Package_Unit* unit = plat::Make<Package_Unit>(nullptr, sid);
        unit->set_prop_astext("ANAME", "وحدة");
        unit->set_prop_astext("LNAME", "Unit");
        unit->set_prop_astext("DOC_DATE", "2026-03-14");
        O_Abs_Detail_Class& lines = unit->lines();
        for (int i = 0; i < line_count; ++i) {
            // Each new row is appended, so its index equals i and the two columns can be set at
            // once. Quantities run from 1 to 100 and start again: row 99 gets 100 and row 100 gets
            // 1.
            lines.Add_Empty_Row();
            lines.Get_Col("ITEM_ID")->Set_AsText(i, Item_Of(i));
            lines.Get_Col("QTY")->Set_AsNum(i, i % 100 + 1);
        }
        return unit;
    }

    // The transaction is ended even when the save failed, so the session is not left inside it.
    // The save's error is answered first, and the result of ending the transaction counts only if
    // the save went well.
    int Save(Package_Unit& unit) {
        Start_Session_Transaction(sid);
        const int saved = unit.Save2Disk();
        const int ended = End_Session_Transaction(sid);
        return saved != 0 ? saved : ended;
    }

    // Declared first, so it is constructed before the other members and destroyed after them; `db`
    // and `module` therefore live entirely while the system is started.
    Startup startup{std::string(), Register_System_Tables};
    std::string sid;
    std::string file = Db_File();
    O_DB_Info db;
    std::unique_ptr<O_Table_Module> module;
};

// The new database, the filling of the document and its release are all outside the timing, so
// what is measured is World::Save with its transaction. Starting from an empty database makes each
// run store the same number, PU000001.
void BM_Save_New_Document(benchmark::State& state) {
    const int line_count = static_cast<int>(state.range(0));
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Fresh();
        Package_Unit* unit = world.New_Document(line_count);
        state.ResumeTiming();
        // SkipWithError marks the run as failed but does not leave the loop body, so the unit is
        // still freed below.
        if (world.Save(*unit) != 0) state.SkipWithError("save");
        state.PauseTiming();
        unit->Free();
        state.ResumeTiming();
    }
    // Lines are counted as items, so the reported rate reads as lines per second.
    state.SetItemsProcessed(state.iterations() * line_count);
}
// A single iteration per run is fixed because each one needs a database of its own, which takes
// untimed work the library would otherwise repeat many times.
BENCHMARK(BM_Save_New_Document)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first save, the load and the changes are untimed preparation. The document is loaded into a
// second object, so the timed save works on rows read from the database, as when a user opens and
// changes a stored document.
void BM_Re_Save_Document(benchmark::State& state) {
    const int line_count = static_cast<int>(state.range(0));
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        world.Fresh();
        Package_Unit* unit = world.New_Document(line_count);
        if (world.Save(*unit) != 0) state.SkipWithError("first save");
        Package_Unit* loaded = plat::Make<Package_Unit>(nullptr, world.sid);
        // The first save gave `unit` its automatic number; it is passed on here as the key to load
        // by.
        loaded->ID_Prop->set_AsText(unit->ID_Prop->AsText());
        if (loaded->Disk2Class_By_Key() != Logic_True) state.SkipWithError("load");
        // The changed rows lie evenly over the document: 0, 100 ... 900 of 1,000 lines, or 0, 400
        // ... 3600 of 4,000. The value 500 is above the highest quantity of a new document, 100,
        // so each of the ten rows really changes.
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
BENCHMARK(BM_Re_Save_Document)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The same reads and writes as prepared statements of the SQLite C API

struct Raw_Names {
    // Fresh_Raw fills these by position, so a changed order here must be changed there as well.
    std::string header, lines, log, trans;
};

// A fresh database as the system's, its physical table names.
Raw_Names Fresh_Raw(World& world) {
    // The system creates the tables, so both sides of a ratio write to the same table definitions.
    // The physical names are looked up while the session still has its connection; after that all
    // connections are closed, leaving the file to the raw connection alone.
    world.Fresh();
    auto phys = [&](std::string_view name) {
        return Get_Table_Phys_Name(world.sid, Get_Table_Info(world.sid, name));
    };
    Raw_Names names{phys("BENCH_PACKAGE_UNIT_TBL"), phys("BENCH_PACKAGE_UNIT_ITEMS_TBL"),
                    phys("S_TRANS_LOG_TBL"), phys("S_DICT_TRANS_TBL")};
    world.db.Force_Close_DB();
    Free_Engine_Connections();
    return names;
}

// These names and the values below are paired by position, eight of each. SENT has a literal '0'
// in the values, which is why Audit gives no bind for it.
const char* const audit_columns =
    "MODULE_ID, COMP_ID, LAST_DATE, USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE";
const char* const audit_values = ":M, :C, :LD, :U, :LU, '0', :AT, :AD";
// This is the number the automatic numbering gives to the first document of an empty database:
// "PU" and six digits. The raw statements write it directly.
const std::string doc_id = "PU000001";

// Besides the audit values this binds the row's serial, and callers append the binds of their own
// columns. Serials follow a fixed pattern, H1 for the header, L1 and L2 for the log, R0 onwards
// for lines and T0 onwards for transaction rows, so that the re-save can address header and lines.
Raw_Binds Audit(const std::string& serial) {
    return {{"S", serial}, {"M", "DS"},  {"C", "001"},           {"LD", "2026-03-14"},
            {"U", "U1"},   {"LU", "U1"}, {"AT", "12:00:00.000"}, {"AD", "2026-03-14"}};
}

std::string Line_No(int line) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", line);
    return number;
}

// The document's log row of the operation type.
void Raw_Log(Raw_Db& db, const Raw_Names& t, const std::string& serial, const std::string& type) {
    // The callers pass type 10 for a new document and 11 for a re-save. Each also passes its own
    // serial, because in the re-save bench both rows end up in the same table.
    Raw_Binds log = Audit(serial);
    log.insert(log.end(), {{"V", doc_id}, {"T", type}});
    db.run("INSERT INTO " + t.log + " (S_SERIAL, OP_CATEGORY, OP_TYPE, DICT_ID, DICT_VAL, " +
               audit_columns + ") VALUES (:S, '0', :T, 'DS_PACKAGE_UNIT', :V, " + audit_values +
               ")",
           log);
}

// The one read of the document's dictionary-transaction rows.
void Raw_Read_Trans(Raw_Db& db, const Raw_Names& t) {
    // It is called once for a whole document, not once per line. A new document has no such rows
    // yet; at the re-save there is one for each line.
    db.run("SELECT A.* FROM " + t.trans +
               " A WHERE TRANS_DICT_ID = 'DS_PACKAGE_UNIT' AND TRANS_DICT_VAL = :K",
           {{"K", doc_id}});
}

// The new document's statements: the number, the existence check, the header, the count of its
// key, the log row, the lines, the read of the document's dictionary-transaction rows and the
// insert of a row per line.
void Raw_New_Document(Raw_Db& db, const Raw_Names& t, int line_count) {
    // One transaction covers all the statements, as in World::Save, so the cost of the commit is
    // paid once on both sides of the ratio.
    db.run("BEGIN");
    // Sorting by length before text puts the highest number first: as plain text PU999999 would
    // come before PU1000000 in this descending order. The answer is not used, as the number is the
    // constant doc_id; the query is there for its cost.
    db.run("SELECT A.PACKAGE_UNIT_ID AS PACKAGE_UNIT_ID FROM " + t.header +
           " A WHERE A.PACKAGE_UNIT_ID LIKE 'PU%' AND A.PACKAGE_UNIT_ID IS NOT NULL "
           "ORDER BY LENGTH(A.PACKAGE_UNIT_ID) DESC, A.PACKAGE_UNIT_ID DESC");
    db.run("SELECT A.* FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K", {{"K", doc_id}});
    Raw_Binds header = Audit("H1");
    header.insert(header.end(),
                  {{"K", doc_id}, {"AN", "وحدة"}, {"LN", "Unit"}, {"D", "2026-03-14"}});
    db.run("INSERT INTO " + t.header +
               " (S_SERIAL, PACKAGE_UNIT_ID, ANAME, LNAME, DOC_DATE, REC_OWNER, " + audit_columns +
               ") VALUES (:S, :K, :AN, :LN, :D, 'U', " + audit_values + ")",
           header);
    db.run("SELECT COUNT(*) AS N FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K",
           {{"K", doc_id}});
    Raw_Log(db, t, "L1", "10");
    // The text is put together once before the loop, and only the bound values differ from line to
    // line.
    const std::string insert_line =
        "INSERT INTO " + t.lines + " (S_SERIAL, LINE_NO, ITEM_ID, QTY, PACKAGE_UNIT_ID, " +
        audit_columns + ") VALUES (:S, :N, :I, :Q, :K, " + audit_values + ")";
    for (int i = 0; i < line_count; ++i) {
        Raw_Binds line = Audit("R" + std::to_string(i));
        // Line numbers start at 1 but items at 0, as in the system's document: the first row is
        // line "0001" with item "ITEM00000".
        line.insert(line.end(), {{"N", Line_No(i + 1)},
                                 {"I", Item_Of(i)},
                                 {"Q", static_cast<long long>(i % 100 + 1)},
                                 {"K", doc_id}});
        db.run(insert_line, line);
    }
    Raw_Read_Trans(db, t);
    // :T stands twice in the values, so a single bind fills both the Arabic and the Latin text of
    // the row.
    const std::string insert_trans =
        "INSERT INTO " + t.trans +
        " (S_SERIAL, DICT_ID, DICT_VAL, TRANS_DICT_ID, TRANS_DICT_VAL, TRANS_COUNTER, "
        "TRANS_DICT_DATE, TRANS_DICT_ANAME, TRANS_DICT_LNAME, TRANS_ANAME, TRANS_LNAME, " +
        std::string(audit_columns) +
        ") VALUES (:S, 'ST_ITEM', :V, 'DS_PACKAGE_UNIT', :K, :N, '2026-03-14', :AN, :LN, :T, :T, " +
        audit_values + ")";
    for (int i = 0; i < line_count; ++i) {
        const std::string item = Item_Of(i);
        Raw_Binds row = Audit("T" + std::to_string(i));
        // Every line has a different item, so the item together with the document's number
        // identifies one row. The update in Raw_Re_Save depends on that. The counter starts at
        // "0000" here, one below the line number.
        row.insert(row.end(), {{"V", item},
                               {"K", doc_id},
                               {"N", Line_No(i)},
                               {"AN", "وحدة"},
                               {"LN", "Unit"},
                               {"T", item + " - وحدة - "}});
        db.run(insert_trans, row);
    }
    db.run("COMMIT");
}

// The re-save's statements: the existence check, the header's update by serial, the log row,
// every line updated by its serial, the read of the document's dictionary-transaction rows and
// the update of each by its keys.
void Raw_Re_Save(Raw_Db& db, const Raw_Names& t, int line_count) {
    // A re-save sets only the last date, the last user and SENT; who added the row and when stays
    // as inserted. That is why the updates list their binds themselves instead of taking the full
    // set from Audit.
    const std::string set_audit = "LAST_DATE = :LD, LAST_USER = :LU, SENT = '0'";
    db.run("BEGIN");
    db.run("SELECT A.* FROM " + t.header + " A WHERE PACKAGE_UNIT_ID = :K", {{"K", doc_id}});
    // The serial H1 was given by Raw_New_Document, which must have run on the same file before;
    // otherwise this and the following updates would find no rows.
    db.run("UPDATE " + t.header +
               " SET PACKAGE_UNIT_ID = :K, ANAME = :AN, LNAME = :LN, DOC_DATE = :D, "
               "REC_OWNER = 'U', " +
               set_audit + " WHERE S_SERIAL = :S",
           {{"K", doc_id},
            {"AN", "وحدة"},
            {"LN", "Unit"},
            {"D", "2026-03-14"},
            {"LD", "2026-03-14"},
            {"LU", "U1"},
            {"S", "H1"}});
    Raw_Log(db, t, "L2", "11");
    const std::string update_line = "UPDATE " + t.lines +
                                    " SET LINE_NO = :N, ITEM_ID = :I, QTY = :Q, "
                                    "PACKAGE_UNIT_ID = :K, " +
                                    set_audit + " WHERE S_SERIAL = :S";
    // Every line is written, not just the ten changed ones, because that is what the system's save
    // does. The number of statements therefore does not depend on changed_lines, and the
    // quantities can stay as they were.
    for (int i = 0; i < line_count; ++i)
        db.run(update_line, {{"N", Line_No(i + 1)},
                             {"I", Item_Of(i)},
                             {"Q", static_cast<long long>(i % 100 + 1)},
                             {"K", doc_id},
                             {"LD", "2026-03-14"},
                             {"LU", "U1"},
                             {"S", "R" + std::to_string(i)}});
    Raw_Read_Trans(db, t);
    // These rows are found by their four key values instead of a serial, so each update includes
    // the search for its row.
    const std::string update_trans =
        "UPDATE " + t.trans +
        " SET TRANS_COUNTER = :N, TRANS_DICT_DATE = '2026-03-14', TRANS_DICT_ANAME = :AN, "
        "TRANS_DICT_LNAME = :LN, TRANS_ANAME = :T, TRANS_LNAME = :T, " +
        set_audit +
        " WHERE DICT_ID = 'ST_ITEM' AND DICT_VAL = :V AND TRANS_DICT_ID = 'DS_PACKAGE_UNIT' AND "
        "TRANS_DICT_VAL = :K";
    for (int i = 0; i < line_count; ++i) {
        const std::string item = Item_Of(i);
        db.run(update_trans, {{"N", Line_No(i)},
                              {"AN", "وحدة"},
                              {"LN", "Unit"},
                              {"T", item + " - وحدة - "},
                              {"LD", "2026-03-14"},
                              {"LU", "U1"},
                              {"V", item},
                              {"K", doc_id}});
    }
    db.run("COMMIT");
}

void BM_Raw_New_Document(benchmark::State& state) {
    const int line_count = static_cast<int>(state.range(0));
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        // The names come first because Fresh_Raw deletes and remakes the file; a raw connection
        // opened earlier would hold the deleted one. Opening and closing the connection are left
        // out of the timing.
        const Raw_Names names = Fresh_Raw(world);
        auto db = std::make_unique<Raw_Db>(world.file);
        state.ResumeTiming();
        Raw_New_Document(*db, names, line_count);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_New_Document)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Re_Save(benchmark::State& state) {
    const int line_count = static_cast<int>(state.range(0));
    World world;
    for (auto _ : state) {
        state.PauseTiming();
        const Raw_Names names = Fresh_Raw(world);
        auto db = std::make_unique<Raw_Db>(world.file);
        // This untimed insert provides the rows and serials that the timed updates refer to.
        Raw_New_Document(*db, names, line_count);
        state.ResumeTiming();
        Raw_Re_Save(*db, names, line_count);
        state.PauseTiming();
        // The raw connection is closed before the next Fresh or the World's destructor removes the
        // file.
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_Re_Save)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The ratios refer to benches by name and argument, so a renamed bench or another line count has
// to be changed here too. Each system save is set against the raw bench of the same size.
int main(int argc, char** argv) {
    std::vector<qzv::bench::Ratio> ratios;
    for (const char* lines : {"1000", "4000"}) {
        const std::string n = lines;
        ratios.push_back(
            {"new document " + n, "BM_Save_New_Document/" + n, "BM_Raw_New_Document/" + n});
        ratios.push_back({"re-save " + n, "BM_Re_Save_Document/" + n, "BM_Raw_Re_Save/" + n});
    }
    // The 4 is the ratio of the line counts, 4,000 to 1,000, and turns the ratio of times into one
    // per line: 40 ms against 10 ms gives 1, steady growth, while 60 ms against 10 ms gives 1.5.
    ratios.push_back({"growth per line new document", "BM_Save_New_Document/4000",
                      "BM_Save_New_Document/1000", 4});
    ratios.push_back(
        {"growth per line re-save", "BM_Re_Save_Document/4000", "BM_Re_Save_Document/1000", 4});
    return qzv::bench::Run_With_Ratios(argc, argv, ratios);
}
