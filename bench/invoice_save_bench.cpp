// The save of a 350-line direct-selling invoice with its tax rows on SQLite (header, lines, the
// checks of the save and the tax header and detail rows, in one transaction) beside raw prepared
// inserts of the same rows on an engine connection to the same file, in one transaction.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "data/db_connections.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

// The raw save below writes its header and tax totals as literals that hold only for 350 lines:
// 175 even lines of 114 and 175 odd ones of 100 make 37450. Changing this count, or the line
// totals, means working those literals out again.
constexpr int line_count = 350;
// This count has to stay even. An item is picked as line % 50, which keeps the parity of the line
// number only for an even count, and the tax rates go by the item's parity while the totals go by
// the line's. With 350 lines, each item stands on seven of them.
constexpr int item_count = 50;
// Both benchmarks write the invoice under this one number, so the rows of one run must be gone
// before the next begins.
const std::string doc_id = "B1000001";

std::string Item_Of(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "ITEM%03d", line % item_count);
    return text;
}
// Tax rates 14/0 on even items, 10/5 on odd ones; line totals of 114 and 100.
long double Line_Total(int line) { return line % 2 == 0 ? 114 : 100; }

// The system's database with the items stored, the invoice numbering dictionaries and the tax
// rows switched on; a raw connection to the same file.
class World {
public:
    // The members are already built when this body starts, so the start-up object is in place
    // before the session opens. The database is made before the raw connection opens the same
    // file, and the physical table names need the session id.
    World() {
        // The save makes the SA periods; the list that holds them must outlive this world, whose
        // end frees them.
        Periods_List();
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_invoice_save_bench");
        file = folder + "invoices.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        // Each dictionary is filled while the unique pointer still owns it, then release() hands
        // it to the module list. The prefix mark is set on the entry found through the session
        // afterwards, since that lookup needs the dictionary to be listed first.
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
            // The company's entry takes the mark from its stored row, which this one has not.
            Get_Dict_By_Id(sid, Inv_Type_Dict_Id(type))->F_Use_System_Prefix = Logic_True;
        }
        // Without this switch the save would be measured against a raw baseline that writes tax
        // rows it does not write itself.
        Get_SA_Params().Param("DS_GENERATE_TAX_INV")->set_AsLogic(Logic_True);
        // The same two characters begin the document number used by both benchmarks.
        DS_Branch_Prefix() = "B1";
        bench::Open_Raw_Sqlite(raw, file);
        // One transaction holds the fifty inserts, so SQLite does not commit after each one. It
        // has to be committed before the session's own connection can write, because a SQLite file
        // takes one writer at a time.
        raw.begin();
        for (int i = 0; i < item_count; ++i)
            raw.execute(
                "INSERT INTO " + phys("ST_ITEM_TBL") +
                    " (ITEM_ID, ITEM_TYPE, PRFT_RATIO, TAX_2_PERCENT) VALUES (:K, '0', :T1, :T2)",
                {{"K", Item_Of(i)}, {"T1", i % 2 == 0 ? 14 : 10}, {"T2", i % 2 == 0 ? 0 : 5}});
        raw.commit();
    }
    // The world is a static object, so this runs at program exit, after the ratios are reported.
    // Both the raw connection and the engine connections are closed before the folder is removed,
    // as some platforms refuse to delete a file that is still open.
    ~World() {
        raw.close();
        DS_Module_State_End();
        Free_Session_Dict_Lists(sid);
        Get_Module_Dict_List().clear_data();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The name is looked up at each call, so inside the long loops the finished statement text is
    // kept instead of being built again for every row.
    std::string phys(std::string_view table) const { return System_Table_Phys_Name(sid, table); }

    // The invoice's rows gone, from outside.
    void Clear() {
        // The deletes take no condition because these tables hold nothing but the one benchmark
        // invoice. The item table is left alone, since both ways of saving need its tax rates. The
        // commit ends the raw connection's write before the session opens its own transaction on
        // the same file.
        raw.begin();
        for (const char* table : {"AR_INV_TBL", "SA_INVOICES_ITEMS_TBL", "DS_INV_HEADER_TAX_TBL",
                                  "DS_INV_DETAIL_ITEM_TAX_TBL"})
            raw.execute("DELETE FROM " + phys(table));
        raw.commit();
    }

    // The caller owns the returned object and gives it back with Free(). The values match those
    // the raw save binds, such as type CA, distributor D01 and store S01; a change on one side has
    // to be made on the other, or the two no longer write the same invoice.
    TC_DS_ABS_INV* New_Invoice() {
        auto* inv = plat::Make<TC_DS_ABS_INV>(nullptr, sid, "SA");
        inv->Set_Inv_Type("CA");
        inv->set_prop_astext("Doc_Id", doc_id);
        inv->set_prop_astext("DISTR_ID", "D01");
        inv->Get_Prop("Doc_Date")->set_AsDate("2026-03-14");
        inv->set_prop_astext("STORE_ID", "S01");
        inv->set_prop_astext("LOC_ID", "1");
        O_Abs_Detail_Class& lines = inv->Invoice_Items_Details();
        long double total = 0;
        // A row is added before its cells are set, so index i is the row just added. With a
        // quantity of 2 the price is half the line total: 57 for an even line and 50 for an odd
        // one.
        for (int i = 0; i < line_count; ++i) {
            lines.Add_Empty_Row();
            lines.Get_Col("ITEM_ID")->Set_AsText(i, Item_Of(i));
            lines.Get_Col("Qty")->Set_AsNum(i, 2);
            lines.Get_Col("ST_QTY")->Set_AsNum(i, 2);
            lines.Get_Col("Net_Price")->Set_AsNum(i, Line_Total(i) / 2);
            lines.Get_Col("Total_Price")->Set_AsNum(i, Line_Total(i));
            total += Line_Total(i);
        }
        // The header's net value is the sum of the lines, 175 * 114 + 175 * 100 = 37450, the same
        // figure the raw save writes.
        inv->Get_Prop("NET_VAL")->set_AsNum(total);
        return inv;
    }

    // Declared first, so it is built before the other members and destroyed after them, once the
    // destructor's body has closed the connections.
    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file;
    plat::Db_Connection raw;
};

// The world is built at the first call and then shared by both benchmarks. They call it before
// their timed loop starts, so the set-up is not counted, whichever of them runs first.
World& The_World() {
    static World world;
    return world;
}

void BM_Save_Invoice_With_Taxes(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) {
        // Emptying the tables and filling the 350 lines in memory stay outside the timing; the
        // clock covers the opening of the transaction, the save and the commit.
        state.PauseTiming();
        world.Clear();
        TC_DS_ABS_INV* inv = world.New_Invoice();
        state.ResumeTiming();
        Start_Session_Transaction(world.sid);
        // The result is kept and not tested at once, so that the transaction is ended even after a
        // failed save. In the condition below, the call that ends it stands on the left of the ||
        // and therefore runs every time.
        const int saved = inv->Save2Disk();
        if (End_Session_Transaction(world.sid) != 0 || saved != 0) state.SkipWithError("save");
        state.PauseTiming();
        inv->Free();
        state.ResumeTiming();
    }
    // Counting lines, not invoices, makes the reported rate lines per second, in the same unit as
    // the raw benchmark's.
    state.SetItemsProcessed(state.iterations() * line_count);
}
// The fixed count stops the library from repeating the loop until its minimum time is reached, so
// the figure is that of one save. The function's name is also written as a string in main and has
// to be changed there with it.
BENCHMARK(BM_Save_Invoice_With_Taxes)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The same rows as raw prepared inserts

const char* const audit_columns =
    "S_SERIAL, MODULE_ID, COMP_ID, LAST_DATE, USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE";
// The values stand in the order of the audit columns above, nine for nine. :D is used twice, for
// LAST_DATE and ADD_DATE, so one bound date fills both.
const char* const audit_values = ":S, 'SA', '001', :D, 'ADMIN', 'ADMIN', '0', :T, :D";

// An insert of the columns, each bound to a parameter of its own name, with the audit columns.
std::string Insert_Of(const std::string& table, const std::vector<std::string>& columns) {
    // Each name keeps its trailing comma because the audit columns always follow. For the single
    // column DOC_ID the text has (DOC_ID, S_SERIAL, ...) and VALUES (:DOC_ID, :S, ...). Names go
    // into the statement as they are, so they must be plain column names.
    std::string names, values;
    for (const std::string& column : columns) {
        names += column + ", ";
        values += ":" + column + ", ";
    }
    return "INSERT INTO " + table + " (" + names + audit_columns + ") VALUES (" + values +
           audit_values + ")";
}

// The parameters are taken by value, so the caller's row is left as it was. S, D and T are the
// names the audit values use; a row passed here must not bind a parameter of its own under one of
// them.
plat::Db_Params With_Audit(plat::Db_Params params, const std::string& serial) {
    params.push_back({"S", serial});
    params.push_back({"D", "2026-03-14"});
    params.push_back({"T", "12:00:00.000"});
    return params;
}

// Every column the invoice's header and lines are written with: the given values, else ""
// for a text column and 0 for a number one (the names starting with "#").
plat::Db_Params Row_Of(const std::vector<std::string_view>& columns, plat::Db_Params values) {
    // The result follows the order of the columns, not that of the given values. A given name that
    // is not among the columns is dropped without notice, and if a name is given twice the later
    // value wins. For "#NET_VAL" the mark is cut off, and the row gets NET_VAL with the given
    // 37450, or 0 if none was given.
    plat::Db_Params row;
    for (std::string_view column : columns) {
        const bool number = column[0] == '#';
        const std::string name(number ? column.substr(1) : column);
        plat::Db_Value value = number ? plat::Db_Value(0) : plat::Db_Value("");
        for (const plat::Db_Param& given : values)
            if (given.name == name) value = given.value;
        row.push_back({name, value});
    }
    return row;
}
// Taking the names from the finished row, where the "#" is already gone, keeps the statement's
// parameters equal to the ones that are bound.
std::vector<std::string> Names_Of(const plat::Db_Params& row) {
    std::vector<std::string> names;
    for (const plat::Db_Param& param : row) names.push_back(param.name);
    return names;
}

// The "#" only chooses the default value and never reaches the SQL. A number column listed without
// it would be written as an empty text whenever no value is given.
const std::vector<std::string_view> header_columns = {"SO_ID",
                                                      "AR_AC_ID",
                                                      "DOC_ID",
                                                      "SM_ID",
                                                      "PRJ_ID",
                                                      "AREA_ID",
                                                      "DOC_DATE",
                                                      "VOID",
                                                      "#TOTAL_VAL",
                                                      "#DISC_RATIO",
                                                      "#NET_VAL",
                                                      "#DISC_VAL",
                                                      "AREMARKS",
                                                      "SL_LOC_ID",
                                                      "POSTED",
                                                      "FLAG_TYPE",
                                                      "PERIOD_NO",
                                                      "GROUP_ID",
                                                      "CREATE_SO",
                                                      "SO_DATE",
                                                      "LREMARKS",
                                                      "DOC_TYPE",
                                                      "#RET_VAL",
                                                      "HELD",
                                                      "DISTR_ID",
                                                      "#TOTAL_BP",
                                                      "#TOTAL_BV",
                                                      "#VOU_SIGN",
                                                      "ORG_INV_ID",
                                                      "VE_DATE",
                                                      "#INV_NET_AFTER_TAX",
                                                      "SHIFT_ID",
                                                      "#NON_STOCK_TOTAL",
                                                      "STORE_ID",
                                                      "DS_SHIPMENT_COMP",
                                                      "DS_SHIPMENT_PLACE",
                                                      "DS_SHIPMENT",
                                                      "BRANCH_ID",
                                                      "HOLD_PAY",
                                                      "DISTR_REQUESTER",
                                                      "#INV_WEIGHT",
                                                      "#INV_ADD_TAX",
                                                      "VOID_PAY",
                                                      "#INST_AMOUNT",
                                                      "REC_OWNER"};
// Every line is written with these 30 columns and the nine audit ones, though only 14 values are
// given; the rest take their defaults.
const std::vector<std::string_view> line_columns = {
    "DOC_TYPE",        "DOC_ID",      "COUNTER",       "DOC_DATE",       "STORE_ID",
    "PERIOD_NO",       "ITEM_ID",     "#QTY",          "#PRICE",         "#DISC_RAT",
    "#DISC_VAL",       "#NET_VALUE",  "#NET_TOTAL",    "CC_ID",          "#COST",
    "PACKING_ID",      "BATCH_ID",    "#PACK_UNITS",   "REL_ID",         "IT_GRP_ID",
    "#RET_QTY",        "#ST_QTY",     "#ITEM_BP",      "#ITEM_BV",       "GIFT_TYPE",
    "DS_PRIZE_ROW_ID", "#RET_ST_QTY", "OFFER_ITEM_ID", "OFFER2_ITEM_ID", "#DLV_QTY"};

// What the save needs beside its rows, as the business objects' benchmark counts it (the
// existence check, the count of the key after the insert, the log row), the reads of the
// items' rates and the lines' total, the deletes of earlier tax rows and the tax header's
// existence check, and the inserts of the rows.
void Raw_Save(World& world) {
    // Called only after the tables were emptied. The reads drop their results: they are here for
    // their cost, so that the baseline sends the database the same kind of work as the save.
    plat::Db_Connection& raw = world.raw;
    raw.begin();
    std::string items;
    // Gives 'ITEM000', 'ITEM001' and so on, with the comma before every id but the first. The ids
    // can stand in the text unescaped because Item_Of makes them from letters and digits.
    for (int i = 0; i < item_count; ++i) items += (i ? ", '" : "'") + Item_Of(i) + "'";
    raw.open_query("SELECT ITEM_ID, ITEM_TYPE, PRFT_RATIO, TAX_2_PERCENT FROM " +
                   world.phys("ST_ITEM_TBL") + " WHERE ITEM_ID IN (" + items + ")");
    const plat::Db_Params header = Row_Of(header_columns, {{"FLAG_TYPE", "CA"},
                                                           {"DOC_ID", doc_id},
                                                           {"DISTR_ID", "D01"},
                                                           {"DOC_DATE", "2026-03-14"},
                                                           {"STORE_ID", "S01"},
                                                           {"SL_LOC_ID", "1"},
                                                           {"NET_VAL", 37450},
                                                           {"VOU_SIGN", 1},
                                                           {"PERIOD_NO", "003"},
                                                           {"VE_DATE", "2026-03-14"},
                                                           {"INV_NET_AFTER_TAX", 37450}});
    const plat::Db_Params key = {{"T", "CA"}, {"K", doc_id}};
    // Begins with the alias A, so it must directly follow a table name. It suits the invoice
    // header and the tax header, which both have FLAG_TYPE; the line and line tax tables are keyed
    // by DOC_TYPE and get their own condition.
    const std::string where_key = " A WHERE FLAG_TYPE = :T AND DOC_ID = :K";
    raw.open_query("SELECT A.* FROM " + world.phys("AR_INV_TBL") + where_key, key);
    raw.execute(Insert_Of(world.phys("AR_INV_TBL"), Names_Of(header)), With_Audit(header, "H1"));
    // Runs in the same transaction as the insert, so it already sees the new header.
    raw.open_query("SELECT COUNT(*) AS N FROM " + world.phys("AR_INV_TBL") + where_key, key);
    raw.execute("INSERT INTO " + world.phys("S_TRANS_LOG_TBL") +
                    " (OP_CATEGORY, OP_TYPE, DICT_ID, DICT_VAL, " + audit_columns +
                    ") VALUES ('0', '10', 'AR_CASH_INV', :V, " + audit_values + ")",
                With_Audit({{"V", doc_id}}, "G1"));
    std::string insert_line;
    char counter[8];
    for (int i = 0; i < line_count; ++i) {
        // Counts from 1, so the lines run from "0001" to "0350". The tax loop below makes the same
        // text, which ties each tax row to its line.
        std::snprintf(counter, sizeof counter, "%04d", i + 1);
        const plat::Db_Params line = Row_Of(line_columns, {{"DOC_TYPE", "CA"},
                                                           {"DOC_ID", doc_id},
                                                           {"COUNTER", counter},
                                                           {"DOC_DATE", "2026-03-14"},
                                                           {"STORE_ID", "S01"},
                                                           {"PERIOD_NO", "003"},
                                                           {"ITEM_ID", Item_Of(i)},
                                                           {"QTY", 2},
                                                           {"NET_VALUE", Line_Total(i) / 2},
                                                           {"NET_TOTAL", Line_Total(i)},
                                                           {"PACK_UNITS", 1},
                                                           {"ST_QTY", 2},
                                                           {"DLV_QTY", 2},
                                                           {"GIFT_TYPE", "0"}});
        // The statement is built on the first pass and reused after it. That works because Row_Of
        // returns the same names in the same order for every line.
        if (insert_line.empty())
            insert_line = Insert_Of(world.phys("SA_INVOICES_ITEMS_TBL"), Names_Of(line));
        raw.execute(insert_line, With_Audit(line, "L" + std::to_string(i)));
    }
    // Has to come after the line inserts, since it adds up the rows just written: 37450, the
    // header's net value.
    raw.open_query("SELECT SUM(NET_TOTAL) AS TOTAL_DETAIL FROM " +
                       world.phys("SA_INVOICES_ITEMS_TBL") + " WHERE DOC_TYPE = :T AND DOC_ID = :K",
                   {{"T", "CA"}, {"K", doc_id}});
    // Nothing matches here, as the tables were emptied before the run, but both deletes are still
    // sent. They must stay ahead of the tax inserts, or they would remove the new rows.
    raw.execute("DELETE FROM " + world.phys("DS_INV_DETAIL_ITEM_TAX_TBL") +
                    " WHERE DOC_TYPE = :T AND DOC_ID = :K",
                {{"T", "CA"}, {"K", doc_id}});
    raw.execute("DELETE FROM " + world.phys("DS_INV_HEADER_TAX_TBL") +
                    " WHERE FLAG_TYPE = :T AND DOC_ID = :K",
                {{"T", "CA"}, {"K", doc_id}});
    raw.open_query("SELECT A.* FROM " + world.phys("DS_INV_HEADER_TAX_TBL") + where_key, key);
    // These values do not pass through Row_Of, so there are no defaults and each listed column
    // needs its own entry. The totals are sums over the lines: TAX_1 is 175 * 14 + 175 * 8.66 =
    // 3965.5, TAX_2 is 175 * 4.76 = 833, and 37450 less both leaves 32651.5.
    raw.execute(Insert_Of(world.phys("DS_INV_HEADER_TAX_TBL"),
                          {"FLAG_TYPE", "DOC_ID", "DISTR_ID", "STORE_ID", "SL_LOC_ID", "DOC_DATE",
                           "TOTAL_VAL", "VOU_SIGN", "VOID", "HELD", "TAX_1_AMOUNT", "TAX_2_AMOUNT",
                           "INV_NET_BEFORE_TAX", "INV_NET_AFTER_TAX"}),
                With_Audit({{"FLAG_TYPE", "CA"},
                            {"DOC_ID", doc_id},
                            {"DISTR_ID", "D01"},
                            {"STORE_ID", "S01"},
                            {"SL_LOC_ID", "1"},
                            {"DOC_DATE", "2026-03-14"},
                            {"TOTAL_VAL", 37450},
                            {"VOU_SIGN", 1},
                            {"VOID", "0"},
                            {"HELD", "0"},
                            {"TAX_1_AMOUNT", 3965.5},
                            {"TAX_2_AMOUNT", 833},
                            {"INV_NET_BEFORE_TAX", 32651.5},
                            {"INV_NET_AFTER_TAX", 37450}},
                           "X1"));
    const std::string insert_tax =
        Insert_Of(world.phys("DS_INV_DETAIL_ITEM_TAX_TBL"),
                  {"DOC_TYPE", "DOC_ID", "COUNTER", "ITEM_ID", "STORE_ID", "GIFT_TYPE", "DOC_DATE",
                   "BRANCH_ID", "TAX_1_PERCENT", "TAX_2_PERCENT", "TAX_1_AMOUNT", "TAX_2_AMOUNT",
                   "VOU_SIGN", "QTY", "UNIT_PRICE_BEFORE_TAX", "UNIT_PRICE_AFTER_TAX",
                   "NET_TOTAL_BEFORE_TAX", "NET_TOTAL_AFTER_TAX"});
    for (int i = 0; i < line_count; ++i) {
        std::snprintf(counter, sizeof counter, "%04d", i + 1);
        // The line total includes the taxes. An even line of 114 is 100 plus 14%. An odd line of
        // 100 is first divided by 1.05, giving 95.24 and a second tax of 4.76, then by 1.10,
        // giving 86.58 and a first tax of 8.66. Half of 86.58 is the unit price of 43.29.
        const bool even = i % 2 == 0;
        raw.execute(insert_tax, With_Audit({{"DOC_TYPE", "CA"},
                                            {"DOC_ID", doc_id},
                                            {"COUNTER", counter},
                                            {"ITEM_ID", Item_Of(i)},
                                            {"STORE_ID", "S01"},
                                            {"GIFT_TYPE", ""},
                                            {"DOC_DATE", "2026-03-14"},
                                            {"BRANCH_ID", "1"},
                                            {"TAX_1_PERCENT", even ? 14 : 10},
                                            {"TAX_2_PERCENT", even ? 0 : 5},
                                            {"TAX_1_AMOUNT", even ? 14 : 8.66},
                                            {"TAX_2_AMOUNT", even ? 0 : 4.76},
                                            {"VOU_SIGN", 1},
                                            {"QTY", 2},
                                            {"UNIT_PRICE_BEFORE_TAX", even ? 50 : 43.29},
                                            {"UNIT_PRICE_AFTER_TAX", Line_Total(i) / 2},
                                            {"NET_TOTAL_BEFORE_TAX", even ? 100 : 86.58},
                                            {"NET_TOTAL_AFTER_TAX", Line_Total(i)}},
                                           "T" + std::to_string(i)));
    }
    // The commit falls inside the timed part, as the end of the session's transaction does in the
    // other benchmark.
    raw.commit();
}

// Only the emptying of the tables is left out of the timing. Building the rows and statement texts
// is counted along with the database work.
void BM_Raw_Insert_Invoice_Rows(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) {
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
        Raw_Save(world);
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_Insert_Invoice_Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The first benchmark name is the one measured and the second its baseline. Both must match the
// function names registered above, since they are plain strings the compiler cannot check.
int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"invoice 350 lines with taxes", "BM_Save_Invoice_With_Taxes",
          "BM_Raw_Insert_Invoice_Rows"}});
}
