// Two sales enquiries run from their query forms offscreen on SQLite, each beside the raw way:
// its report's own SQL (the declared lines with the fragments the run wrote and the tables'
// names) read straight into rows through an engine connection to the same file.
// - Sales transactions by customer ("Q_SALES_TRANS") over the year 2026: 25,000 documents of the
//   four kinds with 4 lines each, 100,000 invoice lines (target: under 5 s).
// - The voucher list ("Q_SL_VOU_LIST") of 5,000 cash vouchers by voucher number, the items value
//   read per voucher (target: under 10 s).
// The number of rows of both ways is compared once before the timed runs.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/message_boxes.h"
#include "data/physical_table_names.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/db/db_connection.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

constexpr int document_count = 25000;
constexpr int lines_per_document = 4;
constexpr int customer_count = 200;
// The cash vouchers among the first 8,332 documents (six in ten are cash): 5,000.
constexpr const char* last_listed = "V008331";
constexpr int listed_count = 5000;

std::string Numbered(const char* prefix, int n, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%0*d", prefix, digits, n);
    return text;
}

// Message boxes answered at once: the bench shows none.
struct Silent_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string&, const std::string&, int) override {
        return Logic_True;
    }
};

[[noreturn]] void Bench_Failed(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

class World {
public:
    World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_sales_enquiries_bench");
        file = folder + "sales.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        Main_Data().env_type = etdesktop;
        bench::Set_Monthly_Periods_2026(sid);
        Set_Message_Presenter(&silent);
        if (DS_Master_Dicts_Start() != 0) Bench_Failed("dictionaries");
        Register_DS_Forms();
        Register_Catalogue_Forms();
        bench::Open_Raw_Sqlite(raw, file);
        Add_Rows();
    }
    ~World() {
        // The report forms go before their query forms, both before the dictionaries.
        for (plat::Owned<TQ_Declared_Pair>& form : forms)
            if (O_ROForm* report = form->ROForm()) report->Free();
        forms.clear();
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        raw.close();
        DS_Master_Dicts_End();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid);
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    std::string phys(std::string_view table) const { return System_Table_Phys_Name(sid, table); }

    // Documents k = 0 .. 24,999, numbered "V000000" on: kinds CA (six in ten), CR (two), RC, RD;
    // a customer of 200 each, dates spread over 2026; four lines of items I0 .. I9.
    void Add_Rows() {
        raw.begin();
        for (int i = 0; i < 10; ++i)
            raw.execute("INSERT INTO " + phys("ST_ITEM_TBL") +
                            " (ITEM_ID, ANAME, LNAME, ITEM_TYPE) VALUES (:I, :N, :N, '0')",
                        {{"I", Numbered("I", i, 1)}, {"N", Numbered("Item ", i, 1)}});
        const char* kinds[] = {"CA", "CA", "CA", "CA", "CA", "CA", "CR", "CR", "RC", "RD"};
        for (int k = 0; k < document_count; ++k) {
            const std::string id = Numbered("V", k, 6);
            const char* kind = kinds[k % 10];
            char date[16];
            std::snprintf(date, sizeof date, "2026-%02d-%02d", k % 12 + 1, k % 28 + 1);
            const int gross = 40 + k % 97 * 4;
            raw.execute("INSERT INTO " + phys("AR_INV_TBL") +
                            " (FLAG_TYPE, DOC_ID, DOC_DATE, AR_AC_ID, DISTR_ID, TOTAL_VAL, "
                            "DISC_VAL, NET_VAL, INV_NET_AFTER_TAX, CURR_RATE, VOID) VALUES (:F, "
                            ":D, :T, :C, 'D01', :G, :S, :N, :N, 1, '0')",
                        {{"F", kind},
                         {"D", id},
                         {"T", date},
                         {"C", Numbered("K", k % customer_count, 3)},
                         {"G", gross},
                         {"S", gross / 10},
                         {"N", gross - gross / 10}});
            for (int l = 0; l < lines_per_document; ++l)
                raw.execute("INSERT INTO " + phys("SA_INVOICES_ITEMS_TBL") +
                                " (DOC_TYPE, DOC_ID, COUNTER, DOC_DATE, ITEM_ID, QTY, PRICE, "
                                "PRICE2, NET_TOTAL) VALUES (:F, :D, :C, :T, :I, 1, :P, :P, :P)",
                            {{"F", kind},
                             {"D", id},
                             {"C", Numbered("", l + 1, 4)},
                             {"T", date},
                             {"I", Numbered("I", (k + l) % 10, 1)},
                             {"P", gross / lines_per_document}});
        }
        raw.commit();
    }

    // The pair's query form, in Latin, started, kept for the process.
    TQ_Declared_Pair& Form(const char* id) {
        plat::Owned<TQ_Declared_Pair> form{dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id))};
        if (!form) Bench_Failed(std::string("no form ") + id);
        form->set_session_id(sid);
        form->Set_Lang(LATIN);
        form->Start_Form(form.get());
        forms.push_back(std::move(form));
        return *forms.back();
    }

    std::string sid, folder, file;
    plat::Db_Connection raw;
    Silent_Messages silent;
    std::vector<plat::Owned<TQ_Declared_Pair>> forms;
    Startup startup{std::string(), Register_System_Tables};
};

std::unique_ptr<World>& World_Slot() {
    static std::unique_ptr<World> world;
    return world;
}
World& The_World() {
    if (!World_Slot()) World_Slot() = std::make_unique<World>();
    return *World_Slot();
}

void Set(TQ_Declared_Pair& form, const char* id, const std::string& text) {
    O_Control* control = form.Criteria(id);
    if (control == nullptr) Bench_Failed(std::string("no control ") + id);
    control->set_AsText(text);
    if (control->OnChangeValue()) control->OnChangeValue()(control);
}

// Fires the form to the screen; the rows of its report's first table.
long long Run(TQ_Declared_Pair& form) {
    form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    if (report == nullptr) Bench_Failed("no report of " + form.Pair().Query.Id);
    return static_cast<long long>(report->Form_Report()->PageCount());
}

// The report's first table's SQL as the run sends it: "&TABLE" as its file's name, each "~ID"
// the fragment the run wrote (double quotes as the engine reads them), and the fragments' and
// the criteria's bound values.
struct Raw_Query {
    std::string sql;
    plat::Db_Params params;
};
Raw_Query Raw_Sql(World& world, TQ_Declared_Pair& form) {
    const T_Pair_Declaration* pair = &form.Pair();
    Raw_Query q;
    const Text_Lines& lines = pair->Report.Tables.at(0).SQL;
    for (int i = 0; i < lines.count(); ++i) q.sql += lines[i] + "\n";
    for (std::size_t at = q.sql.find('&'); at != std::string::npos; at = q.sql.find('&', at)) {
        std::size_t end = at + 1;
        while (end < q.sql.size() &&
               (std::isalnum(static_cast<unsigned char>(q.sql[end])) != 0 || q.sql[end] == '_'))
            ++end;
        const std::string name = world.phys(Upper_Text(q.sql.substr(at + 1, end - at - 1)));
        q.sql.replace(at, end - at, name);
        at += name.size();
    }
    for (const T_Pair_Control& c : pair->Query.Controls) {
        if (c.Kind != pckFragment) continue;
        T_Sql_Fragment fragment = form.Fragment(c.Id);
        if (fragment.sql.empty()) fragment.sql = Trim_Text(form.Criteria_Text(c.Id));
        for (char& ch : fragment.sql)
            if (ch == '"') ch = '\'';
        for (std::size_t at = q.sql.find("~" + c.Id); at != std::string::npos;
             at = q.sql.find("~" + c.Id, at))
            q.sql.replace(at, c.Id.size() + 1, fragment.sql);
        for (const T_Sql_Param& p : fragment.params.items())
            q.params.push_back({p.name, plat::Db_Value(p.text)});
    }
    for (const char* id : {"FROM_DATE", "TO_DATE"})
        if (q.sql.find(std::string(":") + id) != std::string::npos)
            q.params.push_back({id, plat::Db_Value(Trim_Text(form.Criteria_Text(id)))});
    return q;
}

// Every row of the query read, each column's text taken.
long long Read_All(World& world, const Raw_Query& q) {
    long long rows = 0;
    std::size_t length = 0;
    auto result = world.raw.open_query(q.sql, q.params, plat::Db_Read::forward_only);
    for (; !result->eof(); result->next(), ++rows)
        for (std::size_t c = 0; c < result->columns().size(); ++c)
            length += result->value(c).as_text().size();
    benchmark::DoNotOptimize(length);
    return rows;
}

// ---- Sales transactions by customer over the year

TQ_Declared_Pair& Sl_Trans_Form(World& world) {
    static TQ_Declared_Pair* form = nullptr;
    if (form != nullptr) return *form;
    form = &world.Form("Q_SALES_TRANS");
    dynamic_cast<O_ComboBox*>(form->Criteria("REPORT_TYPE"))->set_Selected_Item(0);
    Set(*form, "FROM_DATE", "2026-01-01");
    Set(*form, "TO_DATE", "2026-12-31");
    // A first run writes the fragments the raw way reads; the rows of both ways agree.
    Run(*form);
    const long long raw_rows = Read_All(world, Raw_Sql(world, *form));
    if (raw_rows != document_count) Bench_Failed("raw rows " + std::to_string(raw_rows));
    return *form;
}

void BM_Sales_Trans_Report(benchmark::State& state) {
    World& world = The_World();
    TQ_Declared_Pair& form = Sl_Trans_Form(world);
    for (auto _ : state) benchmark::DoNotOptimize(Run(form));
    state.SetItemsProcessed(state.iterations() * document_count * lines_per_document);
}
BENCHMARK(BM_Sales_Trans_Report)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Sales_Trans_Raw(benchmark::State& state) {
    World& world = The_World();
    const Raw_Query q = Raw_Sql(world, Sl_Trans_Form(world));
    for (auto _ : state) benchmark::DoNotOptimize(Read_All(world, q));
    state.SetItemsProcessed(state.iterations() * document_count * lines_per_document);
}
BENCHMARK(BM_Sales_Trans_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The voucher list of 5,000 cash vouchers with their items value

TQ_Declared_Pair& Vou_List_Form(World& world) {
    static TQ_Declared_Pair* form = nullptr;
    if (form != nullptr) return *form;
    form = &world.Form("Q_SL_VOU_LIST");
    Set(*form, "SELECTION_OPTION", "1");
    Set(*form, "FROM_VOUCHER_NO", "V000000");
    Set(*form, "TO_VOUCHER_NO", last_listed);
    Set(*form, "ALL_CHECK", "1");
    Set(*form, "INCLUDE_ITEMS", "1");
    Run(*form);
    const long long raw_rows = Read_All(world, Raw_Sql(world, *form));
    if (raw_rows != listed_count) Bench_Failed("raw vouchers " + std::to_string(raw_rows));
    return *form;
}

void BM_Voucher_List_Report(benchmark::State& state) {
    World& world = The_World();
    TQ_Declared_Pair& form = Vou_List_Form(world);
    for (auto _ : state) benchmark::DoNotOptimize(Run(form));
    state.SetItemsProcessed(state.iterations() * listed_count);
}
BENCHMARK(BM_Voucher_List_Report)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Voucher_List_Raw(benchmark::State& state) {
    World& world = The_World();
    const Raw_Query q = Raw_Sql(world, Vou_List_Form(world));
    for (auto _ : state) benchmark::DoNotOptimize(Read_All(world, q));
    state.SetItemsProcessed(state.iterations() * listed_count);
}
BENCHMARK(BM_Voucher_List_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qzv

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char app_name[] = "sales_enquiries_bench";
    char* app_argv[] = {app_name, nullptr};
    qzv::plat::Application app(app_argc, app_argv);
    qzv::Read_Screen_PPI();
    const int result = qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"sales transactions over raw", "BM_Sales_Trans_Report", "BM_Sales_Trans_Raw"},
         {"voucher list over raw", "BM_Voucher_List_Report", "BM_Voucher_List_Raw"}});
    qzv::World_Slot().reset();
    qzv::End_Timers();
    return result;
}
