// The save of a 350-line cash invoice through its form offscreen on SQLite (the before-save
// checks, the header, the lines, the stock voucher, the log and dictionary-transaction rows and
// the log line, in one transaction) beside the same rows written by prepared statements on an
// engine connection to the same file, in one transaction. The lines are typed through the form
// before the timing starts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/message_boxes.h"
#include "data/physical_table_names.h"
#include "data/startup.h"
#include "data/users_groups.h"
#include "db/system_tables.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/ds_abs_inv.h"
#include "platform/db/db_connection.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "ui/controls/data_control.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

constexpr int line_count = 350;
const std::string store_id = "S01";

std::string Item_Of(int line) {
    char text[16];
    std::snprintf(text, sizeof text, "IT%04d", line + 1);
    return text;
}

// Message boxes answered at once, their texts kept: the bench shows none.
struct Silent_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown += text + " | ";
        return Logic_True;
    }
    std::string shown;
};

// The bench cannot go on: why, on the error stream.
[[noreturn]] void Bench_Failed(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

class Bench_Msg_Module : public TDLLModule {
public:
    using TDLLModule::TDLLModule;
};

// The direct-selling world on one SQLite file: centre "1" with store "S01", distributor D02, the
// items priced and in stock, the invoice and voucher numbering dictionaries, the direct-selling
// messages and the monthly "SA" periods; a raw connection to the same file.
class World {
public:
    World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_cash_invoice_form_bench");
        file = folder + "invoices.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        Main_Data().env_type = etdesktop;
        Add_Dicts();
        messages_module.reset(plat::Make<Bench_Msg_Module>(nullptr));
        messages_module->Module_Id = "SA";
        Add_DS_Message_Lists(*messages_module);
        if (Register_Module_Data("SA", *messages_module) != 0) std::abort();
        bench::Set_Monthly_Periods_2026(sid);
        DS_Def_Srv_Center() = "1";
        DS_Shift_Date() = "2026-03-14";
        DS_Shift_Id() = "SH1";
        Set_Message_Presenter(&silent);
        Current_User().F_Local_User_Type = utADMIN_USER;
        Register_DS_Forms();
        bench::Open_Raw_Sqlite(raw, file);
        Add_Rows();
    }
    ~World() {
        raw.close();
        Set_Message_Presenter(nullptr);
        messages_module.reset();
        DS_Module_State_End();
        Free_Session_Dict_Lists(sid);
        Get_Module_Dict_List().clear_data();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    std::string phys(std::string_view table) const { return System_Table_Phys_Name(sid, table); }

    // A new cash invoice of D02 with the lines typed as the operator types them: each item
    // validated, then its store quantity 2; the offers count as filled.
    plat::Owned<TD_E_ABS_INV> Typed_Invoice() {
        silent.shown.clear();
        auto* made = plat::Class_Registry::Global().Create("TD_E_CA_INV", nullptr);
        plat::Owned<TD_E_ABS_INV> form{dynamic_cast<TD_E_ABS_INV*>(made)};
        if (!form) std::abort();
        form->set_session_id(sid);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        form->set_Owner_Module_Id("SA");
        O_Grid& grid = *form->Items_Grid();
        O_Column& item = *grid.get_column_by_id("ITEM_ID");
        O_Column& st_qty = *grid.get_column_by_id("ST_QTY");
        item.force_Load_From_Dict();
        dynamic_cast<O_Control&>(*form->Ctrl("DISTR_ID")).set_AsText("D02");
        for (int i = 0; i < line_count; ++i) {
            const int row = grid.Get_New_Row();
            grid.set_Current_Row(row);
            item.Set_AsText(row, Item_Of(i));
            bool typed = item.Validate_Cell(row) == Logic_True;
            st_qty.Set_AsText(row, "2");
            typed = typed && st_qty.Validate_Cell(row) == Logic_True;
            if (!typed) Bench_Failed("line " + Item_Of(i) + ": " + silent.shown);
        }
        form->F_Change_Flag = Logic_False;
        return form;
    }

    std::string sid, folder, file;
    plat::Db_Connection raw;
    Silent_Messages silent;

private:
    void Add_Dicts() {
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        auto items = New_Dict();
        items->set_Name("ST_ITEM");
        items->set_Fld_Names_Arab("ITEM_ID");
        items->set_master_Table_Info_Name("ST_ITEM_TBL");
        Get_Module_Dict_List().Add(items.release());
        auto amounts = New_Dict();
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        Get_Module_Dict_List().Add(amounts.release());
        auto vouchers = New_Dict("ST_OUT_SAL_VOU_ID");
        vouchers->set_Fld_Names_Arab("VOU_ID");
        vouchers->set_Auto_Type(atContinous);
        vouchers->Format().set_Length(8);
        vouchers->Format().set_Pad_Zero(Logic_True);
        vouchers->set_master_Table_Info_Name("ST_TRANS_HEADERS_TBL");
        Get_Module_Dict_List().Add(vouchers.release());
    }

    void Add_Rows() {
        raw.begin();
        auto param = [&](const char* id, const std::string& value) {
            raw.execute("INSERT INTO " + phys("S_PARAM_TBL") +
                            " (S_SERIAL, PARAM_ID, PARAM_VAL, COMP_NO, USER_NO) "
                            "VALUES (:S, :K, :V, '001', 'NO')",
                        {{"S", std::string("P") + id}, {"K", id}, {"V", value}});
        };
        param("SA_DEF_SL_LOC", "1");
        param("SA_DEF_ST", store_id);
        raw.execute("INSERT INTO " + phys("SA_SALES_LOCATIONS_TBL") +
                    " (S_SERIAL, SL_LOC_ID, LNAME, ANAME) VALUES ('C1', '1', 'One', 'One')");
        for (const char* id : {"D01", "D02"})
            raw.execute("INSERT INTO " + phys("DS_DISTR_TBL") +
                            " (S_SERIAL, DISTR_ID, SPONSOR_ID, SERVICE_CENTER, DISTR_LEVEL, "
                            "DISTR_ORDER, LNAME, ANAME) VALUES (:S, :K, :P, '1', :L, 1, :N, :N)",
                        {{"S", std::string("S") + id},
                         {"K", id},
                         {"P", std::string(id) == "D02" ? "D01" : ""},
                         {"L", std::string(id) == "D02" ? 2 : 1},
                         {"N", std::string("Name ") + id}});
        for (int i = 0; i < line_count; ++i) {
            const std::string item = Item_Of(i);
            raw.execute("INSERT INTO " + phys("ST_ITEM_TBL") +
                            " (S_SERIAL, ITEM_ID, ITEM_TYPE, PRFT_RATIO, ROUND_TO, LNAME, PRICE, "
                            "VOLUM, WEIGHT) VALUES (:S, :K, '0', 14, 0, :N, 37, 25, 7.5)",
                        {{"S", "I" + item}, {"K", item}, {"N", "Item " + item}});
            raw.execute("INSERT INTO " + phys("ST_TRANS_DETAILS_TBL") +
                            " (S_SERIAL, TRANS_TYPE, VOU_ID, STORE_ID, ITEM_ID, QTY, VOU_SIGN) "
                            "VALUES (:S, 'ST_RC_STI_I', :V, :ST, :K, 1000, '1')",
                        {{"S", "R" + item}, {"V", "V" + item}, {"ST", store_id}, {"K", item}});
        }
        raw.commit();
    }

    Startup startup{std::string(), Register_System_Tables};
    plat::Owned<Bench_Msg_Module> messages_module;
};

// The world, made on first use and ended before the application goes.
World& The_World() { return bench::Lazy_World<World>::get(); }

// A row written by the save: its table and its columns with their values.
struct Written_Row {
    std::string table;
    plat::Db_Params values;
};

// The serials of the table's rows; the tables of the file that have serials.
std::set<std::string> Serials_Of(plat::Db_Connection& raw, const std::string& table) {
    std::set<std::string> serials;
    for (auto r = raw.open_query("SELECT S_SERIAL FROM " + table); !r->eof(); r->next())
        serials.insert(r->value(std::size_t{0}).as_text());
    return serials;
}
std::vector<std::string> Tables_Of(plat::Db_Connection& raw) {
    std::vector<std::string> tables;
    for (auto r = raw.open_query("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                 "sql LIKE '%S_SERIAL%'");
         !r->eof(); r->next())
        tables.push_back(r->value(std::size_t{0}).as_text());
    return tables;
}

// The serials of every table that has them.
using Table_Serials = std::vector<std::pair<std::string, std::set<std::string>>>;
Table_Serials Serials_Now(World& world) {
    Table_Serials serials;
    for (const std::string& table : Tables_Of(world.raw))
        serials.emplace_back(table, Serials_Of(world.raw, table));
    return serials;
}

// The rows of a serial not there before.
std::vector<Written_Row> Rows_Added_Since(World& world, const Table_Serials& before) {
    std::vector<Written_Row> rows;
    for (const auto& [table, kept] : before) {
        auto r = world.raw.open_query("SELECT * FROM " + table);
        for (; !r->eof(); r->next()) {
            if (kept.contains(r->value("S_SERIAL").as_text())) continue;
            Written_Row row{table, {}};
            for (std::size_t c = 0; c < r->columns().size(); ++c)
                row.values.push_back({r->columns()[c].name, r->value(c)});
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The rows one save of the form writes: every row of a serial not there before it.
std::vector<Written_Row> Rows_Written_By_A_Save(World& world) {
    const Table_Serials before = Serials_Now(world);
    plat::Owned<TD_E_ABS_INV> form = world.Typed_Invoice();
    if (form->do_Save_Form_Data() != 0) Bench_Failed("save: " + world.silent.shown);
    form.reset();
    return Rows_Added_Since(world, before);
}

// The written rows gone, from outside.
void Remove_Rows(World& world, const std::vector<Written_Row>& rows) {
    world.raw.begin();
    for (const Written_Row& row : rows)
        for (const plat::Db_Param& value : row.values)
            if (value.name == "S_SERIAL")
                world.raw.execute("DELETE FROM " + row.table + " WHERE S_SERIAL = :S",
                                  {{"S", value.value}});
    world.raw.commit();
}

// Each save works on the same world: the rows it wrote are removed after it, as the raw side
// removes its rows, so that a save does not find the stock lines of the saves before it.
void BM_Save_Cash_Invoice_Form(benchmark::State& state) {
    World& world = The_World();
    const Table_Serials before = Serials_Now(world);
    for (auto _ : state) {
        state.PauseTiming();
        plat::Owned<TD_E_ABS_INV> form = world.Typed_Invoice();
        state.ResumeTiming();
        const int saved = form->do_Save_Form_Data();
        state.PauseTiming();
        form.reset();
        Remove_Rows(world, Rows_Added_Since(world, before));
        state.ResumeTiming();
        if (saved != 0) {
            state.SkipWithError(("save: " + world.silent.shown).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Save_Cash_Invoice_Form)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same rows by prepared statements: the reads of the invoice and voucher numbers and of the
// invoice's existence, then an insert per row (one statement text per table), in one
// transaction.
void Raw_Save(World& world, const std::vector<Written_Row>& rows) {
    plat::Db_Connection& raw = world.raw;
    raw.begin();
    raw.open_query("SELECT MAX(DOC_ID) FROM " + world.phys("AR_INV_TBL") +
                   " WHERE FLAG_TYPE = 'CA'");
    raw.open_query("SELECT MAX(VOU_ID) FROM " + world.phys("ST_TRANS_HEADERS_TBL") +
                   " WHERE TRANS_TYPE = 'SL_IS_SLO_O'");
    raw.open_query(
        "SELECT A.* FROM " + world.phys("AR_INV_TBL") + " A WHERE FLAG_TYPE = 'CA' AND DOC_ID = :K",
        {{"K", "0"}});
    std::string table, insert;
    for (const Written_Row& row : rows) {
        if (row.table != table) {
            table = row.table;
            std::string names, values;
            for (const plat::Db_Param& value : row.values) {
                names += (names.empty() ? "" : ", ") + value.name;
                values += (values.empty() ? ":" : ", :") + value.name;
            }
            insert = "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")";
        }
        raw.execute(insert, row.values);
    }
    raw.commit();
}

void BM_Raw_Insert_Cash_Invoice_Rows(benchmark::State& state) {
    World& world = The_World();
    static const std::vector<Written_Row> rows = Rows_Written_By_A_Save(world);
    for (auto _ : state) {
        state.PauseTiming();
        Remove_Rows(world, rows);
        state.ResumeTiming();
        Raw_Save(world, rows);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Raw_Insert_Cash_Invoice_Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

// Typing the lines through the form, each item and quantity validated as the operator types
// them: the cost of entering a long invoice, outside the save.
void BM_Type_Cash_Invoice_Lines(benchmark::State& state) {
    World& world = The_World();
    for (auto _ : state) {
        plat::Owned<TD_E_ABS_INV> form = world.Typed_Invoice();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * line_count);
}
BENCHMARK(BM_Type_Cash_Invoice_Lines)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
}  // namespace qzv

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char app_name[] = "cash_invoice_form_bench";
    char* app_argv[] = {app_name, nullptr};
    qzv::plat::Application app(app_argc, app_argv);
    qzv::Read_Screen_PPI();
    const int result =
        qzv::bench::Run_With_Ratios(argc, argv,
                                    {{"form save over raw rows", "BM_Save_Cash_Invoice_Form",
                                      "BM_Raw_Insert_Cash_Invoice_Rows"}});
    qzv::bench::Lazy_World<qzv::World>::end();
    qzv::End_Timers();
    return result;
}
