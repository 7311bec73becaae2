// The common parts of the benches that run catalogue enquiries from their query forms offscreen
// on SQLite: a fresh bench database with the direct-selling dictionaries and forms and the
// catalogue registered, message boxes answered at once, the criteria set and the report fired
// as the operator does, and a raw connection of the bench's own to the same file.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/main_settings.h"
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
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/report.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"
#include "ui/forms/tool_bars.h"

namespace qzv::bench {

// Message boxes answered at once: the bench shows none.
struct Silent_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string&, const std::string&, int) override {
        return Logic_True;
    }
};

[[noreturn]] inline void Bench_Failed(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

// The bench database "<name>.sqlite" in a fresh folder of the bench, the monthly periods of 2026
// and the desktop's forms; the query forms the bench opened go before the dictionaries.
class Query_Form_World {
public:
    explicit Query_Form_World(const std::string& bench_name) {
        sid = Start_Sqlite_Session();
        folder = Fresh_Bench_Folder(bench_name);
        file = folder + "bench.sqlite";
        Make_Bench_Database(sid, folder, file);
        Main_Data().env_type = etdesktop;
        Set_Monthly_Periods_2026(sid);
        Set_Message_Presenter(&silent);
        if (DS_Master_Dicts_Start() != 0) Bench_Failed("dictionaries");
        Register_DS_Forms();
        Register_Catalogue_Forms();
        Open_Raw_Sqlite(raw, file);
    }
    virtual ~Query_Form_World() {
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
    Query_Form_World(const Query_Form_World&) = delete;
    Query_Form_World& operator=(const Query_Form_World&) = delete;

    std::string phys(std::string_view table) const { return System_Table_Phys_Name(sid, table); }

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

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file;
    plat::Db_Connection raw;
    Silent_Messages silent;
    std::vector<plat::Owned<TQ_Declared_Pair>> forms;
};

// The criterion's text set as the operator types it, its change handled.
inline void Set_Criterion(TQ_Declared_Pair& form, const char* id, const std::string& text) {
    O_Control* control = form.Criteria(id);
    if (control == nullptr) Bench_Failed(std::string("no control ") + id);
    control->set_AsText(text);
    if (control->OnChangeValue()) control->OnChangeValue()(control);
}

// Fires the form to the screen; the pages of its report.
inline long long Run_Report(TQ_Declared_Pair& form) {
    form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    if (report == nullptr) Bench_Failed("no report of " + form.Pair().Query.Id);
    return static_cast<long long>(report->Form_Report()->PageCount());
}

// The main of a query-form bench: the offscreen application, the benchmarks with the ratios,
// then `end` (the world freed) before the application goes.
template <typename End>
int Query_Form_Bench_Main(int argc, char** argv, const std::vector<Ratio>& ratios, End end) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char* app_argv[] = {argv[0], nullptr};
    plat::Application app(app_argc, app_argv);
    Read_Screen_PPI();
    const int result = Run_With_Ratios(argc, argv, ratios);
    end();
    End_Timers();
    return result;
}

}  // namespace qzv::bench
