// Tests of the status bar: its mail-check event on the default timer, one beep per run of
// checks that find unread mail, the warning text and colour, and a tick after the bar went.
#include "ui/controls/status_panel.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "output/mailbox.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/timers.h"

namespace qzv {
namespace {

struct Status_Bar : test::Control_Fixture<> {
    int beeps = 0;
    void SetUp() override {
        Default_Session_Id() = "SB1";
        Open_Basic_Session("SB1");
        Main_Sys_Params().set_Bareed_interval(0);
        Main_Sys_Params().set_use_Bareed(Logic_True);
        Set_Beep_Handler([this] { ++beeps; });
        form->set_Color(plat::color::silver);
    }
    void TearDown() override {
        Set_Beep_Handler({});
        Session_Bareed().Receive.Clear();
        Main_Sys_Params().set_use_Bareed(Logic_False);
        while (Close_Basic_Session("SB1") == 0) {
        }
        Default_Session_Id().clear();
    }
    QZV_Status_Panel* make_bar() {
        auto* bar = plat::Make<QZV_Status_Panel>(form.get());
        bar->set_Parent(form.get());
        return bar;
    }
    static o_notifyevent* bareed_event() {
        return Get_Default_Timer()->event_list().get_notifyevent(Bareed_Event_Id);
    }
    // One tick of the default timer in which the mail check is due.
    static void tick() {
        o_notifyevent* event = bareed_event();
        ASSERT_NE(event, nullptr);
        event->f_check_counter = event->f_event_times - 1;
        Get_Default_Timer()->Do_Timer_Events();
    }
    static void set_unread(bool unread) {
        Session_Bareed().Receive.Clear();
        if (!unread) return;
        auto message = std::make_unique<O_Resalah>();
        message->Resalah_Status = rsUnread;
        Session_Bareed().Receive.Add(std::move(message));
    }
};

TEST_F(Status_Bar, OneBeepForEachRunOfChecksThatFindUnreadMail) {
    set_unread(true);
    auto* bar = make_bar();
    ASSERT_NE(bareed_event(), nullptr);
    EXPECT_EQ(bareed_event()->f_interval, 180000);  // Bareed_interval 0
    EXPECT_EQ(bareed_event()->f_event_type, etdb);
    EXPECT_TRUE(bar->BorderEdge());
    // The check at creation is the first of the run.
    EXPECT_EQ(beeps, 1);
    tick();
    tick();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(bar->Color(), 0x008000);
    EXPECT_EQ(bar->Date_Time_Text().rfind("!!!! Unread BAREED            ", 0), 0u);

    set_unread(false);
    tick();
    EXPECT_EQ(bar->Color(), plat::color::silver);  // the owning form's
    EXPECT_EQ(bar->Date_Time_Text(), bar->Make_Date_Time_Text());
    set_unread(true);
    bar->set_Language(Get_Lang1());
    tick();
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(bar->Date_Time_Text().rfind("!!!! بريد لم يقرأ            ", 0), 0u);
    bar->Free();
}

TEST_F(Status_Bar, AFreedBarTakesItsOwnEventOffTheTimer) {
    auto* first = make_bar();
    auto* second = make_bar();
    o_notifyevent_list& events = Get_Default_Timer()->event_list();
    const int before = events.count();
    first->Free();
    EXPECT_EQ(events.count(), before - 1);
    set_unread(true);
    tick();  // the second bar's check: the freed one is not called
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(second->Color(), 0x008000);
    second->Free();
    EXPECT_EQ(bareed_event(), nullptr);
    Get_Default_Timer()->Do_Timer_Events();
    EXPECT_EQ(beeps, 1);
}

}  // namespace
}  // namespace qzv
