// Tests of the timers driven by calling their tick and by a fixed clock: ticks per firing,
// immediate and stopped adding, paused and dated events, re-entry through nested ticks and
// pumped events, nested stops and resumes, and the program's timer list.
#include "ui/controls/timers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// Drives timers mostly by calling Do_Timer_Events, so that a tick comes when the test wants it and
// no real time passes. The handlers from record() append their sender to one log, and ticks()
// answers how much that log grew, which counts the firings of all recorded events together. Dated
// events read the clock that SetUp installs, and a test moves it by assigning to now. That clock
// captures the fixture, so TearDown takes it away before the fixture goes, and it also ends the
// program's timers so that none reach the next test.
struct Timers : ::testing::Test {
    o_timer timer{2000};
    T_Clock_Reading now{"2026-12-14", "10:00:00"};
    std::vector<Object*> senders;

    void SetUp() override {
        Set_Timer_Clock([this] { return now; });
    }
    void TearDown() override {
        Set_Timer_Clock(nullptr);
        End_Timers();
    }
    t_notify_event record() {
        return [this](Object* sender) { senders.push_back(sender); };
    }
    // Ticks n times; answers how many firings they brought.
    int ticks(int n) {
        const std::size_t before = senders.size();
        for (int i = 0; i < n; ++i) timer.Do_Timer_Events();
        return static_cast<int>(senders.size() - before);
    }
};

TEST_F(Timers, TicksPerFiringRoundHalfToEven) {
    struct Case {
        int interval, timer_interval, times;
    };
    // 5000 / 2000 = 2.5 goes down to 2 while 1.5 and 3.5 go up to 2 and 4, which tells
    // half-to-even from half-up. 1000 / 2000 = 0.5 gives 0, and so does a timer interval of 0, by
    // which nothing can be divided.
    const Case cases[] = {{5000, 2000, 2}, {3000, 2000, 2}, {7000, 2000, 4},
                          {2500, 2000, 1}, {1000, 2000, 0}, {4000, 0, 0}};
    for (const Case& c : cases) {
        o_notifyevent e;
        e.f_interval = c.interval;
        // A counter that is not zero beforehand shows that set_event_times restarts the count.
        e.f_check_counter = 1;
        e.set_event_times(c.timer_interval);
        EXPECT_EQ(e.f_event_times, c.times) << c.interval << " on " << c.timer_interval;
        EXPECT_EQ(e.f_check_counter, 0);
    }
}

TEST_F(Timers, IntervalEventsFireOnTheirTicks) {
    timer.add_event("every5s", etany, 5000, record());
    ASSERT_EQ(senders, std::vector<Object*>{nullptr});  // fired once at once, without a sender
    // 1000 on a 2000 timer rounds to 0 ticks per firing, which means firing on each tick.
    timer.add_event_stoped("every-tick", etany, 1000, record());
    EXPECT_EQ(senders.size(), 1u);  // not fired on adding
    EXPECT_EQ(ticks(1), 1);         // only the every-tick event
    EXPECT_EQ(ticks(1), 2);         // the 5 s event on the second tick
    EXPECT_EQ(senders.back(), &timer);
    // Two more ticks bring two firings of the every-tick event and one of the 5 s event, whose
    // count started again after it fired.
    EXPECT_EQ(ticks(2), 3);

    // The new interval recomputes the ticks of events already added: 5000 / 1000 = 5 and 1000 /
    // 1000 = 1. So four ticks bring four firings, and the fifth brings both events.
    timer.set_timer_time(1000);  // twice the ticks per firing
    EXPECT_TRUE(timer.is_timer_running());
    EXPECT_EQ(timer.event_list().get_notifyevent("EVERY5S")->f_event_times, 5);
    EXPECT_EQ(ticks(4), 4);
    EXPECT_EQ(ticks(1), 2);

    // 2000 / 1000 = 2 ticks per firing, so two ticks bring 2 + 1 firings.
    timer.set_event_interval("every5s", 2000);
    EXPECT_EQ(ticks(2), 3);
    timer.remove_event("EVERY-TICK");
    EXPECT_EQ(ticks(2), 1);
}

TEST_F(Timers, PausedEventNeitherFiresNorCounts) {
    // 4000 / 2000 = 2 ticks per firing. One tick is counted before the pause and the five during
    // it are not, so the first tick after the resume is the second counted one and fires.
    timer.add_event_stoped("e", etany, 4000, record());
    EXPECT_EQ(ticks(1), 0);
    timer.pause_event("E");
    EXPECT_EQ(ticks(5), 0);
    EXPECT_EQ(timer.event_list().get_notifyevent("e")->f_check_counter, 1);
    timer.resume_event("e");
    EXPECT_EQ(ticks(1), 1);
}

TEST_F(Timers, DatedEventsFireOnceWhenTheirTimeHasCome) {
    struct Case {
        const char* date;
        const char* time;
        bool fires;
    };
    // The clock stands at 2026-12-14 10:00:00. A time equal to it has come, but a day already past
    // does not count as come: 2026-12-13 stays silent although 09:00:00 is earlier than the clock.
    const Case cases[] = {{"2026-12-14", "09:59:59", true},
                          {"2026-12-14", "10:00:00", true},
                          {"2026-12-14", "10:00:01", false},
                          {"2026-12-13", "09:00:00", false},
                          {"", "09:00:00", true},
                          {"0000-00-00", "10:30:00", false},
                          {"2026-12-14", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time);
        o_timer t(2000);
        int fired = 0;
        t.add_date_time_event("d", etany, c.time, c.date, [&](Object*) { ++fired; });
        EXPECT_EQ(fired, 0);
        // Three ticks, so that an event firing on each tick would give 3 instead of 1.
        for (int i = 0; i < 3; ++i) t.Do_Timer_Events();
        EXPECT_EQ(fired, c.fires ? 1 : 0);
    }
    // A time of day not yet come fires once it has.
    timer.add_date_time_event("later", etany, "10:30:00", "", record());
    EXPECT_EQ(ticks(2), 0);
    now.time = "10:30:00";
    EXPECT_EQ(ticks(3), 1);
}

TEST_F(Timers, NestedTicksDoNothing) {
    // A handler that ticks again through the timer, its list or its own event.
    const std::vector<std::function<void()>> nested = {
        [this] { timer.Do_Timer_Events(); }, [this] { timer.event_list().DoEvents(&timer); },
        [this] { timer.event_list().get_notifyevent("E")->DoEvent(&timer); }};
    for (const auto& again : nested) {
        int fired = 0;
        timer.add_event_stoped("e", etany, 0, [&](Object*) {
            ++fired;
            again();
        });
        // The nested call must return without firing, or the handler would call itself without
        // end. The second tick then shows that the block is lifted once the handler has returned.
        timer.Do_Timer_Events();
        EXPECT_EQ(fired, 1);
        timer.Do_Timer_Events();
        EXPECT_EQ(fired, 2);
        timer.remove_event("e");
    }
}

TEST_F(Timers, HandlerPumpingEventsAbsorbsTheWindowTimersTicks) {
    o_timer fast(10);
    int fired = 0, running = 0, most_running = 0;
    // running goes above 1 only if a window tick fires the event while its first call is still
    // pumping. The later wait for three firings shows that the absorbed ticks did not stop the
    // timer.
    fast.add_event_stoped("pump", etany, 10, [&](Object*) {
        ++fired;
        ++running;
        most_running = std::max(most_running, running);
        // Events run while the handler waits, as a dialog would let them.
        if (fired == 1) test::Pump_Until([] { return false; }, 60);
        --running;
    });
    fast.run_timer();
    EXPECT_TRUE(test::Pump_Until([&] { return fired >= 3; }));
    fast.stop_timer();
    EXPECT_EQ(most_running, 1);
}

TEST_F(Timers, HandlerMayRemoveItsOwnEventOrClearItsTimer) {
    int fired = 0;
    timer.add_event_stoped("once", etany, 0, [&](Object*) {
        ++fired;
        timer.remove_event("once");
    });
    timer.add_event_stoped("clear", etany, 0, [&](Object*) { timer.clear_timer(); });
    // Neither handler writes to the log, so the answer is 0 and fired does the counting. Both
    // change the event list while the timer is still going through it.
    EXPECT_EQ(ticks(3), 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.event_list().count(), 0);

    o_timer* own = Add_Timer("self", 1000);
    own->add_event_stoped("end", etany, 0, [](Object*) { Remove_Timer("self"); });
    // The handler takes the timer off the program's list during its own tick, so own must not be
    // used after this call.
    own->Do_Timer_Events();
    EXPECT_EQ(Timer_List().get_by_id("self"), nullptr);
}

TEST_F(Timers, ThrowingHandlerLeavesTheTimerTicking) {
    int fired = 0;
    timer.add_event_stoped("bad", etany, 0, [&](Object*) {
        if (++fired == 1) throw std::runtime_error("no connection");
    });
    EXPECT_THROW(timer.Do_Timer_Events(), std::runtime_error);
    // Firing again shows that the exception also released the block on nested ticks; left set, it
    // would silence the event for good.
    timer.Do_Timer_Events();
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, StopsNestAndResumeOnlyWhatRan) {
    timer.run_timer();
    timer.stop_running_timer();
    // Stops are counted: after two of them the first resume leaves the timer still and the second
    // starts it.
    timer.stop_running_timer();  // a form opened while a save has stopped the timers
    timer.resume_run_timer();
    EXPECT_FALSE(timer.is_timer_running());
    timer.resume_run_timer();
    EXPECT_TRUE(timer.is_timer_running());
    timer.resume_run_timer();  // a resume without a stop changes nothing
    EXPECT_TRUE(timer.is_timer_running());

    o_timer stopped(2000);
    // This timer never ran, so the matching resume must not start it.
    stopped.stop_running_timer();
    stopped.resume_run_timer();
    EXPECT_FALSE(stopped.is_timer_running());
    stopped.resume_run_timer();
    EXPECT_FALSE(stopped.is_timer_running());
}

TEST_F(Timers, ProgramTimerListAndItsStops) {
    o_timer* fallback = Timer_List().get_by_id("");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->timer_id(), "_DEFAULT_TIMER");
    EXPECT_EQ(fallback->timer_interval(), 2000);
    EXPECT_TRUE(fallback->is_timer_running());
    EXPECT_EQ(Get_Default_Timer(), fallback);
    EXPECT_EQ(Timer_List().get_by_id("_default_timer"), fallback);

    o_timer* jobs = Add_Timer("jobs", 500);
    // Ids match without regard to case, so this answers the existing timer instead of adding a
    // second.
    EXPECT_EQ(Add_Timer("JOBS", 900), jobs);
    EXPECT_EQ(jobs->timer_id(), "JOBS");
    EXPECT_FALSE(jobs->is_timer_running());
    // An unknown timer id gives -1 and adds nothing; a known one gives 0 and fires the event at
    // once, hence the single sender.
    EXPECT_EQ(Timer_List().add_timer_event("nothing", "e", 100, record(), etany), -1);
    EXPECT_EQ(Timer_List().add_timer_event("jobs", "e", 100, record(), etany), 0);
    EXPECT_EQ(senders.size(), 1u);

    Stop_All_Timers();
    Stop_All_Timers();
    Resume_All_Timers();
    EXPECT_FALSE(fallback->is_timer_running());
    Resume_All_Timers();
    EXPECT_TRUE(fallback->is_timer_running());
    // jobs was not running when the stops came, so the resumes leave it stopped.
    EXPECT_FALSE(jobs->is_timer_running());

    Add_Default_Timer_Event_Seconds("mail", etdb, 6, record());
    EXPECT_EQ(senders.size(), 2u);
    // 6 seconds are 6000 ms, and 6000 / 2000 = 3 ticks per firing.
    EXPECT_EQ(fallback->event_list().get_notifyevent("MAIL")->f_event_times, 3);
    Remove_Default_Timer_Event("mail");
    EXPECT_EQ(fallback->event_list().get_notifyevent("MAIL"), nullptr);
    Remove_Timer("jobs");
    EXPECT_EQ(Timer_List().get_by_id("jobs"), nullptr);
}

}  // namespace
}  // namespace qzv
