// Named timers on the GUI thread and their timed events. A timer ticks through the message
// loop; at each tick it walks its events, each of which fires every so many ticks (an interval
// event) or once when its date and time of day have come (a dated event). All timers stop while
// a form opens or saves and resume afterwards; the stops nest. The clock the dated events read
// can be replaced, and a tick can be given by calling Do_Timer_Events, so tests need not wait.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "platform/component/component.h"

namespace qzv {

namespace plat {
class Timer;
}

// The handler of a timed event; the sender is the ticking timer, or none when the event fires
// at once on being added.
using t_notify_event = std::function<void(Object* sender)>;

// What the clock says: the date "YYYY-MM-DD" and the time of day "hh:mm:ss".
struct T_Clock_Reading {
    std::string date;
    std::string time;
};
// Replaces the clock the dated events read; an empty function gives back the system clock.
void Set_Timer_Clock(std::function<T_Clock_Reading()> clock);
// What the clock the dated events read says now.
T_Clock_Reading Read_Timer_Clock();

class o_notifyevent : public Object {
public:
    o_notifyevent() = default;
    // Ticks per firing: the interval over the timer interval, rounded half to even (0 when the
    // timer interval is 0); the counter starts again.
    void set_event_times(int timer_interval);
    void DoEvent(Object* sender);

    std::string f_event_id;
    t_notify_event f_event;
    t_object_event f_obj_event;
    t_object_error_event f_err_event;
    int f_interval = 0;
    std::string f_event_date;
    std::string f_event_on_time;
    int f_check_counter = 0;
    bool f_pause = false;
    bool f_sound_on = false;
    int f_event_times = 0;
    bool f_in_process = false;
    t_event_type f_event_type = etany;

private:
    bool is_dated() const;
    void fire(Object* sender);
    // Expires when the event is freed, so that a handler may remove its own event.
    std::shared_ptr<const int> f_alive = std::make_shared<const int>(0);
};

class o_notifyevent_list : public O_Owning_List<o_notifyevent> {
public:
    o_notifyevent* Get_Item(int index) const { return static_cast<o_notifyevent*>(get_obj(index)); }
    o_notifyevent* add_object_event(std::string_view id, t_event_type type, int interval,
                                    t_object_event event);
    o_notifyevent* add_notifyevent(std::string_view id, t_event_type type, int interval,
                                   t_notify_event event);
    // An event with interval 0 that fires once at its date ("YYYY-MM-DD", blank for any day)
    // and time of day ("hh:mm:ss").
    o_notifyevent* add_date_time_notifyevent(std::string_view id, t_event_type type,
                                             std::string_view time, std::string_view date,
                                             t_notify_event event);
    // Frees the first event of the id.
    void remove_notifyevent(std::string_view id);
    // Frees that very event when the list holds it.
    void remove_item(const o_notifyevent* item);
    // Fires the notify event of the first event of the id at once: 0, or -1 without one.
    int Donotifyevent(std::string_view id, Object* sender);
    int get_notifyevent_index(std::string_view id) const;
    o_notifyevent* get_notifyevent(std::string_view id) const;
    // Every event in list order, unless the list is already at work.
    void DoEvents(Object* sender);

    bool f_in_process = false;

private:
    o_notifyevent* add_item(std::string_view id, t_event_type type, int interval);
    std::shared_ptr<const int> f_alive = std::make_shared<const int>(0);
};

class o_timer : public Object {
public:
    // A stopped timer of the interval in milliseconds.
    explicit o_timer(int interval);
    ~o_timer() override;
    o_timer(const o_timer&) = delete;
    o_timer& operator=(const o_timer&) = delete;

    const std::string& timer_id() const { return f_timer_id; }
    int timer_interval() const { return f_timer_interval; }
    o_notifyevent_list& event_list();

    void add_date_time_event(std::string_view id, t_event_type type, std::string_view time,
                             std::string_view date, t_notify_event event);
    // Adds an interval event and fires it once at once with no sender.
    void add_event(std::string_view id, t_event_type type, int interval, t_notify_event event);
    void add_obj_event(std::string_view id, t_event_type type, int interval, t_object_event event);
    // Adds an interval event without firing it.
    void add_event_stoped(std::string_view id, t_event_type type, int interval,
                          t_notify_event event);
    void remove_event(std::string_view id);
    void set_event_interval(std::string_view id, int interval);
    void pause_event(std::string_view id);
    void resume_event(std::string_view id);
    // Stops, takes the new interval, recomputes every event's ticks per firing and starts.
    void set_timer_time(int interval);
    void stop_timer();
    // Around form work. The stops nest: the outermost stop remembers whether the timer ran and
    // its matching resume starts it again; the inner ones only count.
    void stop_running_timer();
    void resume_run_timer();
    void run_timer();
    bool is_timer_running() const;
    // Stops the timer and frees its events.
    void clear_timer();

    // The tick: runs the events with the timer as sender, unless a tick is already at work.
    void Do_Timer_Events();

    bool f_in_processing = false;
    std::string f_timer_id;
    bool f_last_run_status = false;

private:
    plat::Owned<plat::Timer> f_timer;
    std::unique_ptr<o_notifyevent_list> f_event_list;
    int f_timer_interval = 0;
    int f_stop_depth = 0;
    std::shared_ptr<const int> f_alive = std::make_shared<const int>(0);
};

class o_timer_list : public O_Owning_List<o_timer> {
public:
    o_timer* get_item(int index) const { return static_cast<o_timer*>(get_obj(index)); }
    // By upper-cased id, a blank id meaning the default timer; none when absent.
    o_timer* get_by_id(std::string_view id) const;
    // The timer of the id, else a new stopped one.
    o_timer* add_timer(std::string_view id, int interval);
    // These add to the named timer and answer 0, or -1 when it does not exist.
    int add_timer_date_time_event(std::string_view timer_id, std::string_view event_id,
                                  std::string_view time, std::string_view date,
                                  t_notify_event event, t_event_type type);
    int add_timer_event(std::string_view timer_id, std::string_view event_id, int interval,
                        t_notify_event event, t_event_type type);
    int add_timer_obj_event(std::string_view timer_id, std::string_view event_id, int interval,
                            t_object_event event, t_event_type type);
    int add_timer_event_stoped(std::string_view timer_id, std::string_view event_id, int interval,
                               t_notify_event event, t_event_type type);
    void remove_timer_event(std::string_view timer_id, std::string_view event_id);
    void remove_timer(std::string_view id);

private:
    // Runs `add` on the timer of the id: 0, or -1 when there is none.
    template <class Add>
    int with_timer(std::string_view timer_id, Add&& add) {
        o_timer* timer = get_by_id(timer_id);
        if (timer == nullptr) return -1;
        add(*timer);
        return 0;
    }
};

inline constexpr std::string_view Default_Timer_Id = "_DEFAULT_TIMER";

// The program's timers, made on first use with the default timer (2000 ms, started).
o_timer_list& Timer_List();
// Frees the timers; the desktop's end calls it before the application goes.
void End_Timers();

// The timer of the id (blank for the default timer) while the program's timers exist; none
// otherwise. It never makes them, so an object going after the timers may ask it.
o_timer* Find_Timer(std::string_view id);
// The default timer, made with 2000 ms when missing and started each time it is asked for.
o_timer* Get_Default_Timer();
o_timer* Add_Timer(std::string_view id, int interval);
void Remove_Timer(std::string_view id);
void Run_Timer(std::string_view id);
void Clear_Timer(std::string_view id);
int Add_Timer_Date_Time_Event(std::string_view timer_id, std::string_view event_id,
                              t_event_type type, std::string_view time, std::string_view date,
                              t_notify_event event);
void Add_Default_Timer_Event(std::string_view event_id, t_event_type type, int interval,
                             t_notify_event event);
void Add_Default_Timer_Event_Seconds(std::string_view event_id, t_event_type type, int seconds,
                                     t_notify_event event);
void Remove_Default_Timer_Event(std::string_view event_id);
void Stop_All_Timers();
void Resume_All_Timers();

}  // namespace qzv
