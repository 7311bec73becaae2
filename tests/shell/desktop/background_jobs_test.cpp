// Tests of background jobs on every backend, with a clock the test sets and timer ticks the
// test gives: the monitor loads its module's jobs of today still to come (a past one, another
// module's and tomorrow's are not loaded), two jobs of one time run once each at the first tick
// at that time and mark their lines, a search form's job presses nothing, and a job whose form
// the user may not open is marked done, not run, and its line says so.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "platform/gui/class_registry.h"
#include "shell/desktop/background_process_form.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/timers.h"
#include "ui/forms/process_form.h"

namespace qzv {
namespace {

int& process_runs() {
    static int runs = 0;
    return runs;
}
int& forms_made() {
    static int made = 0;
    return made;
}

// A process form whose process counts its runs.
class Job_Process_Form : public O_PForm {
protected:
    using O_PForm::O_PForm;

public:
    void Design() override {
        ++forms_made();
        set_Name("JOB_PROCESS");
        auto* prop = plat::Make<O_PFrmProp>(this);
        prop->set_Name("O_PFrmProp1");
        prop->set_Parent(this);
        prop->set_Id("JOB_PROCESS");
        prop->OnDoIt = [](plat::Component*) { ++process_runs(); };
    }
};

// The same form taken as a search form: its job presses no button.
class Job_Search_Form : public Job_Process_Form {
protected:
    using Job_Process_Form::Job_Process_Form;

public:
    void Create() override {
        Job_Process_Form::Create();
        set_Form_Type(ftSearch_Form);
    }
};

class Background_Jobs : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages);
        Set_Session_User_Id(sid_, "U1");
        Set_Timer_Clock([this] { return now; });
        plat::Class_Registry::Global().Register<Job_Process_Form>("TJOB_PROCESS");
        plat::Class_Registry::Global().Register<Job_Search_Form>("TJOB_SEARCH");
        process_runs() = 0;
        forms_made() = 0;
    }
    void TearDown() override {
        monitor.reset();
        plat::Class_Registry::Global().Unregister("TJOB_PROCESS");
        plat::Class_Registry::Global().Unregister("TJOB_SEARCH");
        Set_Timer_Clock(nullptr);
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    void user_type(const char* type) {
        insert_row("S_USER_TBL", {{"USER_ID", "U1"}, {"OBJ_TYPE", "U"}, {"USER_TYPE", type}});
    }
    void job(const char* id, const char* module, const char* date, const char* time,
             const char* form) {
        insert_row("S_BACKGROUND_PROCESS_TBL", {{"S_BACKGROUND_PROCESS", id},
                                                {"MODULE_ID", module},
                                                {"PROCESS_DATE", date},
                                                {"PROCESS_TIME", time},
                                                {"FORM_NAME", form},
                                                {"ANAME", std::string("ع") + id},
                                                {"LNAME", std::string("Job ") + id}});
    }
    void open_monitor() {
        monitor.emplace(plat::Make<To_Background_Process_do_form>(nullptr));
        (*monitor)->set_session_id(sid_);
        (*monitor)->set_Owner_Module_Id("M1");
        (*monitor)->Start_Form(monitor->get());
    }
    void tick_at(const char* time) {
        now.time = time;
        o_timer* timer = Find_Timer(Background_Timer_Id);
        ASSERT_NE(timer, nullptr);
        timer->Do_Timer_Events();
    }
    std::vector<std::string> job_ids() const {
        std::vector<std::string> ids;
        o_background_process_list* jobs = (*monitor)->Jobs();
        for (int i = 0; i < jobs->count(); ++i) ids.push_back(jobs->Item(i)->f_process_id);
        return ids;
    }
    std::string line(int index) const { return (*monitor)->Process_List()->Get_LItem(index); }

    test::Recorded_Messages messages;
    T_Clock_Reading now{"2026-12-14", "10:00:00"};
    std::optional<plat::Owned<To_Background_Process_do_form>> monitor;
};

TEST_P(Background_Jobs, TheDueJobsOfTheModuleRunOnceEachAtTheirTime) {
    user_type("S");
    job("J3", "M1", "2026-12-14", "11:00:00", "JOB_SEARCH");
    job("J1", "M1", "2026-12-14", "10:30:00", "JOB_PROCESS");
    job("J2", "M1", "2026-12-14", "10:30:00", "job_process");
    job("J0", "M1", "2026-12-14", "09:00:00", "JOB_PROCESS");  // past: not loaded
    job("JX", "M2", "2026-12-14", "10:30:00", "JOB_PROCESS");  // another module
    job("JT", "M1", "2026-12-15", "10:30:00", "JOB_PROCESS");  // tomorrow
    open_monitor();
    EXPECT_EQ(job_ids(), (std::vector<std::string>{"J1", "J2", "J3"}));
    EXPECT_EQ(line(0), "JOB_PROCESS 2026-12-14 10:30:00 Job J1");

    tick_at("10:29:59");
    EXPECT_EQ(process_runs(), 0);
    tick_at("10:30:20");
    EXPECT_EQ(process_runs(), 2);
    tick_at("10:31:20");
    EXPECT_EQ(process_runs(), 2);  // once each
    EXPECT_EQ(line(0),
              "JOB_PROCESS 2026-12-14 10:30:00 Job J1 --- Processing Starts...10:30:20 --- "
              "Processing End...10:30:20");

    // The search form is made and filled, but no button is pressed.
    tick_at("11:00:00");
    EXPECT_EQ(forms_made(), 3);
    EXPECT_EQ(process_runs(), 2);
    EXPECT_EQ((*monitor)->Jobs()->Item(2)->f_done, 1);
    EXPECT_TRUE(messages.texts.empty());

    // Tomorrow's job comes with a restart on that day; closing the monitor stops the jobs.
    now.date = "2026-12-15";
    now.time = "08:00:00";
    (*monitor)->RESTART_BTNClick(nullptr);
    EXPECT_EQ(job_ids(), (std::vector<std::string>{"JT"}));
    monitor.reset();
    EXPECT_EQ(Find_Timer(Background_Timer_Id), nullptr);
}

TEST_P(Background_Jobs, AJobWhoseFormTheUserMayNotOpenIsRefused) {
    // A normal user without menu rights on the form; an administrator-only form, which the
    // program's user (not an administrator) may not open even as the job's super user.
    for (const char* type : {"N", "S"}) {
        SCOPED_TRACE(type);
        outside_.execute("DELETE FROM " + phys("S_USER_TBL"));
        outside_.execute("DELETE FROM " + phys("S_BACKGROUND_PROCESS_TBL"));
        user_type(type);
        job("J1", "M1", "2026-12-14", "10:30:00",
            std::string(type) == "N" ? "JOB_PROCESS" : "EXTRA_DEF_FORM");
        now.time = "10:00:00";
        open_monitor();
        tick_at("10:30:00");
        EXPECT_EQ(forms_made(), 0);
        EXPECT_EQ(process_runs(), 0);
        EXPECT_EQ((*monitor)->Jobs()->Item(0)->f_done, 1);
        EXPECT_NE(line(0).find("Processing Refused"), std::string::npos) << line(0);
        EXPECT_TRUE(messages.texts.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Background_Jobs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
