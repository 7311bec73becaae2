// Timers, timed events and the program's timer list over the desktop layer's timer.
#include "ui/controls/timers.h"

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "platform/gui/timer.h"

namespace qzv {

namespace {

// Runs named timers whose ticks walk a list of events and fire each by tick count or by the clock.
// A tick goes from Do_Timer_Events through DoEvents to each event's DoEvent, and fire calls the
// handlers. One program-wide list owns the timers, a timer owns its event list, and that list owns
// its events. Timer, list and event each have a busy flag against re-entry and a token that shows
// whether a handler freed them meanwhile. An interval event's tick count is derived, so it must be
// recomputed whenever its own or the timer's interval changes.
constexpr int default_timer_interval = 2000;

std::function<T_Clock_Reading()>& clock_function() {
    static std::function<T_Clock_Reading()> clock;
    return clock;
}

T_Clock_Reading read_clock() {
    // An empty function means no replacement is set, and the system clock answers.
    if (clock_function()) return clock_function()();
    return {Today_Greg_Text(), Now_Time_Text()};
}

bool is_zero_date(std::string_view date) { return Is_Empty_Text(date) || date == "0000-00-00"; }

// a / b rounded to the nearest integer, halves to the even one.
int divide_half_even(int a, int b) {
    // For a from 0 up and b above 0. 5000 / 2000 is a tie with the even quotient 2 and stays 2;
    // 7000 / 2000 is a tie with the odd 3 and becomes 4.
    int quotient = a / b, twice_rest = 2 * (a % b);
    if (twice_rest > b || (twice_rest == b && quotient % 2 != 0)) ++quotient;
    return quotient;
}

// Holds a re-entry flag for a scope and clears it on the way out, an exception included, unless
// its owner was freed meanwhile (a handler may remove its own event or timer).
class Busy_Flag {
public:
    // Keeps only a weak reference, so the guard itself never makes a freed owner look alive.
    Busy_Flag(bool& flag, const std::shared_ptr<const int>& owner_alive)
        : flag_(flag), alive_(owner_alive) {
        flag_ = true;
    }
    ~Busy_Flag() {
        // flag_ refers to a member of the owner, so it may be written only while the owner lives.
        if (!alive_.expired()) flag_ = false;
    }
    Busy_Flag(const Busy_Flag&) = delete;
    Busy_Flag& operator=(const Busy_Flag&) = delete;
    bool owner_alive() const { return !alive_.expired(); }

private:
    bool& flag_;
    std::weak_ptr<const int> alive_;
};

}  // namespace

void Set_Timer_Clock(std::function<T_Clock_Reading()> clock) {
    clock_function() = std::move(clock);
}

T_Clock_Reading Read_Timer_Clock() { return read_clock(); }

// ---- o_notifyevent -------------------------------------------------------------------------

void o_notifyevent::set_event_times(int timer_interval) {
    // An interval of 10000 on a 2000 timer gives 5 ticks; 500 gives 0, which DoEvent treats like 1
    // and fires at every tick.
    f_event_times = timer_interval == 0 ? 0 : divide_half_even(f_interval, timer_interval);
    f_check_counter = 0;
}

bool o_notifyevent::is_dated() const {
    // Either part is enough. A time alone fits any day; a date alone fires at the first tick of
    // that day, since a blank time sorts before every other.
    return !is_zero_date(f_event_date) || Is_Not_Empty_Text(f_event_on_time);
}

void o_notifyevent::fire(Object* sender) {
    if (f_sound_on) Beep_Sound();
    // The handlers are kept aside: either may free this event.
    const t_notify_event event = f_event;
    const t_object_event obj_event = f_obj_event;
    // Copied before the first handler runs, because f_alive goes with the event; the second
    // handler is skipped if the first one freed it.
    const std::weak_ptr<const int> alive = f_alive;
    if (event) event(sender);
    if (obj_event && !alive.expired()) obj_event(sender);
}

void o_notifyevent::DoEvent(Object* sender) {
    // A paused event returns before counting, so after resuming it goes on from the count it had.
    if (f_pause || f_in_process) return;
    const Busy_Flag busy(f_in_process, f_alive);
    if (is_dated()) {
        // For a dated event the counter is no tick count but the mark that it has fired; 1 keeps
        // it from firing again.
        if (f_check_counter == 0) {
            const T_Clock_Reading now = read_clock();
            const bool day_ok = is_zero_date(f_event_date) || now.date == f_event_date;
            // Text comparison orders times correctly because "hh:mm:ss" has fixed width. An event
            // for "09:30:00" fires at the first tick that reads that time or later, such as
            // "09:30:01", but a given date must match exactly.
            if (day_ok && f_event_on_time <= now.time) {
                // Marked before firing, since the handler may free this event and nothing may be
                // written to it afterwards.
                f_check_counter = 1;
                fire(sender);
            }
        }
    } else if (++f_check_counter >= f_event_times || f_event_times <= 1) {
        // With 5 ticks per firing the counter runs 1, 2, 3, 4 and the fifth tick lands here. The
        // reset comes before fire for the same reason as the mark above.
        f_check_counter = 0;
        fire(sender);
    }
}

// ---- o_notifyevent_list --------------------------------------------------------------------

o_notifyevent* o_notifyevent_list::add_item(std::string_view id, t_event_type type, int interval) {
    auto event = std::make_unique<o_notifyevent>();
    // Stored in upper case so that lookups ignore case. The id is not checked for duplicates;
    // lookups by id then find the first one. The tick count stays 0, firing at every tick, until
    // set_event_times is called.
    event->f_event_id = Upper_Text(id);
    event->f_event_type = type;
    event->f_interval = interval;
    return Add_Owned(std::move(event));
}

o_notifyevent* o_notifyevent_list::add_object_event(std::string_view id, t_event_type type,
                                                    int interval, t_object_event event) {
    o_notifyevent* item = add_item(id, type, interval);
    item->f_obj_event = std::move(event);
    return item;
}

o_notifyevent* o_notifyevent_list::add_notifyevent(std::string_view id, t_event_type type,
                                                   int interval, t_notify_event event) {
    o_notifyevent* item = add_item(id, type, interval);
    item->f_event = std::move(event);
    return item;
}

o_notifyevent* o_notifyevent_list::add_date_time_notifyevent(std::string_view id, t_event_type type,
                                                             std::string_view time,
                                                             std::string_view date,
                                                             t_notify_event event) {
    // The interval of 0 plays no part while a date or time is set. With both blank the event is
    // not dated and fires at every tick.
    o_notifyevent* item = add_notifyevent(id, type, 0, std::move(event));
    item->f_event_on_time = time;
    item->f_event_date = date;
    return item;
}

void o_notifyevent_list::remove_notifyevent(std::string_view id) {
    const int index = get_notifyevent_index(id);
    if (index >= 0) delete_free(index);
}

void o_notifyevent_list::remove_item(const o_notifyevent* item) {
    // Compares addresses without reading through the pointer, and leaves other events of the same
    // id alone.
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i) == item) {
            delete_free(i);
            return;
        }
}

int o_notifyevent_list::Donotifyevent(std::string_view id, Object* sender) {
    o_notifyevent* item = get_notifyevent(id);
    if (item == nullptr) return -1;
    // Copied because the handler may remove its own event. Pause, counter and object handler play
    // no part here, and the answer is 0 even when the notify handler is empty.
    const t_notify_event event = item->f_event;
    if (event) event(sender);
    return 0;
}

int o_notifyevent_list::get_notifyevent_index(std::string_view id) const {
    const std::string key = Upper_Text(id);
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->f_event_id == key) return i;
    return -1;
}

o_notifyevent* o_notifyevent_list::get_notifyevent(std::string_view id) const {
    const int index = get_notifyevent_index(id);
    return index < 0 ? nullptr : Get_Item(index);
}

void o_notifyevent_list::DoEvents(Object* sender) {
    if (f_in_process) return;
    // The loop below asks owner_alive before count(), because the list's members are gone once a
    // handler frees the timer. The count is read anew at each step, as handlers can change it.
    const Busy_Flag busy(f_in_process, f_alive);
    // Handlers may add or remove events, or free the list with its timer.
    for (int i = 0; busy.owner_alive() && i < count(); ++i) Get_Item(i)->DoEvent(sender);
}

// ---- o_timer -------------------------------------------------------------------------------

o_timer::o_timer(int interval)
    : f_timer(plat::Make<plat::Timer>(nullptr)), f_timer_interval(interval) {
    // Kept off while the interval and handler are set; ticks begin only with run_timer.
    f_timer->set_Enabled(false);
    f_timer->set_Interval(interval);
    f_timer->OnTimer = [this](plat::Component*) { Do_Timer_Events(); };
}

// Defined here because the header only forward-declares plat::Timer, and freeing it needs the full
// type.
o_timer::~o_timer() = default;

o_notifyevent_list& o_timer::event_list() {
    if (!f_event_list) f_event_list = std::make_unique<o_notifyevent_list>();
    return *f_event_list;
}

void o_timer::add_date_time_event(std::string_view id, t_event_type type, std::string_view time,
                                  std::string_view date, t_notify_event event) {
    // Neither fired nor given a tick count: a dated event waits for the clock.
    event_list().add_date_time_notifyevent(id, type, time, date, std::move(event));
}

void o_timer::add_event(std::string_view id, t_event_type type, int interval,
                        t_notify_event event) {
    o_notifyevent* item = event_list().add_notifyevent(id, type, interval, std::move(event));
    item->set_event_times(f_timer_interval);
    // Copied, and called last, because the handler may remove its own event and leave item
    // dangling. The call bypasses fire, so it makes no beep and leaves the counter at 0; the next
    // firing comes after the full number of ticks.
    const t_notify_event handler = item->f_event;
    if (handler) handler(nullptr);
}

void o_timer::add_obj_event(std::string_view id, t_event_type type, int interval,
                            t_object_event event) {
    o_notifyevent* item = event_list().add_object_event(id, type, interval, std::move(event));
    item->set_event_times(f_timer_interval);
    // The same order as in add_event: the tick count is set first, and item is not touched after
    // the call.
    const t_object_event handler = item->f_obj_event;
    if (handler) handler(nullptr);
}

void o_timer::add_event_stoped(std::string_view id, t_event_type type, int interval,
                               t_notify_event event) {
    // The first firing comes only after the full count: an interval of 10000 on a 2000 timer waits
    // for the fifth tick.
    event_list()
        .add_notifyevent(id, type, interval, std::move(event))
        ->set_event_times(f_timer_interval);
}

void o_timer::remove_event(std::string_view id) { event_list().remove_notifyevent(id); }

void o_timer::set_event_interval(std::string_view id, int interval) {
    if (o_notifyevent* item = event_list().get_notifyevent(id)) {
        item->f_interval = interval;
        // The tick count derives from the interval, so without this call the old rhythm would go
        // on. It also restarts the count.
        item->set_event_times(f_timer_interval);
    }
}

void o_timer::pause_event(std::string_view id) {
    if (o_notifyevent* item = event_list().get_notifyevent(id)) item->f_pause = true;
}

void o_timer::resume_event(std::string_view id) {
    if (o_notifyevent* item = event_list().get_notifyevent(id)) item->f_pause = false;
}

void o_timer::set_timer_time(int interval) {
    stop_timer();
    f_timer_interval = interval;
    o_notifyevent_list& events = event_list();
    // An event of 10000 ms goes from 5 ticks at 2000 to 2 ticks at 5000.
    for (int i = 0; i < events.count(); ++i) events.Get_Item(i)->set_event_times(interval);
    // Starts the timer even if it stood still before the call.
    run_timer();
}

void o_timer::stop_timer() { f_timer->set_Enabled(false); }

void o_timer::stop_running_timer() {
    // Only the outermost stop records the state; an inner one would record the timer as already
    // stopped. Two stops and two resumes take the depth through 1, 2, 1, 0, and only the last
    // resume can start it.
    if (f_stop_depth++ == 0) f_last_run_status = is_timer_running();
    stop_timer();
}

void o_timer::resume_run_timer() {
    // A resume without a stop is ignored, so the depth never falls below 0.
    if (f_stop_depth == 0) return;
    if (--f_stop_depth == 0 && f_last_run_status) run_timer();
}

void o_timer::run_timer() {
    // Hands over the current interval on each start; this is how a change made by set_timer_time
    // reaches the desktop layer's timer.
    f_timer->set_Interval(f_timer_interval);
    f_timer->set_Enabled(true);
}

bool o_timer::is_timer_running() const { return f_timer->Enabled(); }

void o_timer::clear_timer() {
    stop_timer();
    // The timer itself stays in its list and can take new events, but needs run_timer to tick
    // again.
    event_list().clear_data();
}

void o_timer::Do_Timer_Events() {
    // A handler that runs a message loop can let another tick in; such a tick is dropped, not
    // queued.
    if (f_in_processing) return;
    const Busy_Flag busy(f_in_processing, f_alive);
    event_list().DoEvents(this);
}

// ---- o_timer_list --------------------------------------------------------------------------

o_timer* o_timer_list::get_by_id(std::string_view id) const {
    // Default_Timer_Id is upper case already, so it matches the stored ids unchanged.
    const std::string key = Is_Empty_Text(id) ? std::string(Default_Timer_Id) : Upper_Text(id);
    for (int i = 0; i < count(); ++i)
        if (get_item(i)->f_timer_id == key) return get_item(i);
    return nullptr;
}

o_timer* o_timer_list::add_timer(std::string_view id, int interval) {
    // An existing timer comes back as it is, and the interval passed in is ignored.
    if (o_timer* timer = get_by_id(id)) return timer;
    auto timer = std::make_unique<o_timer>(interval);
    timer->f_timer_id = Upper_Text(id);
    return Add_Owned(std::move(timer));
}

int o_timer_list::add_timer_date_time_event(std::string_view timer_id, std::string_view event_id,
                                            std::string_view time, std::string_view date,
                                            t_notify_event event, t_event_type type) {
    // with_timer runs the lambda before it returns or not at all, so capturing the arguments by
    // reference holds.
    return with_timer(timer_id, [&](o_timer& timer) {
        timer.add_date_time_event(event_id, type, time, date, std::move(event));
    });
}

int o_timer_list::add_timer_event(std::string_view timer_id, std::string_view event_id,
                                  int interval, t_notify_event event, t_event_type type) {
    // When this answers 0, the handler has already run once, through add_event.
    return with_timer(timer_id, [&](o_timer& timer) {
        timer.add_event(event_id, type, interval, std::move(event));
    });
}

int o_timer_list::add_timer_obj_event(std::string_view timer_id, std::string_view event_id,
                                      int interval, t_object_event event, t_event_type type) {
    return with_timer(timer_id, [&](o_timer& timer) {
        timer.add_obj_event(event_id, type, interval, std::move(event));
    });
}

int o_timer_list::add_timer_event_stoped(std::string_view timer_id, std::string_view event_id,
                                         int interval, t_notify_event event, t_event_type type) {
    return with_timer(timer_id, [&](o_timer& timer) {
        timer.add_event_stoped(event_id, type, interval, std::move(event));
    });
}

void o_timer_list::remove_timer_event(std::string_view timer_id, std::string_view event_id) {
    if (o_timer* timer = get_by_id(timer_id)) timer->remove_event(event_id);
}

void o_timer_list::remove_timer(std::string_view id) {
    // A blank id removes the default timer; Get_Default_Timer makes a new one when next asked.
    if (o_timer* timer = get_by_id(id)) delete_free(indexof(timer));
}

// ---- the program's timers ------------------------------------------------------------------

namespace {
// Kept apart from Timer_List so that End_Timers and Find_Timer can reach the holder without making
// the timers.
std::unique_ptr<o_timer_list>& timer_list_holder() {
    static std::unique_ptr<o_timer_list> list;
    return list;
}
}  // namespace

o_timer_list& Timer_List() {
    std::unique_ptr<o_timer_list>& list = timer_list_holder();
    // Also true after End_Timers, so a later call makes a fresh list with a running default timer.
    if (!list) {
        list = std::make_unique<o_timer_list>();
        list->add_timer(Default_Timer_Id, default_timer_interval)->run_timer();
    }
    return *list;
}

void End_Timers() { timer_list_holder().reset(); }

o_timer* Find_Timer(std::string_view id) {
    const std::unique_ptr<o_timer_list>& list = timer_list_holder();
    return list ? list->get_by_id(id) : nullptr;
}

o_timer* Get_Default_Timer() {
    // Timer_List adds the default timer only when it makes the list; add_timer puts it back if it
    // was removed since.
    o_timer* timer = Timer_List().add_timer(Default_Timer_Id, default_timer_interval);
    // Also restarts a default timer that Clear_Timer has stopped.
    timer->run_timer();
    return timer;
}

o_timer* Add_Timer(std::string_view id, int interval) {
    // A new timer is stopped, so the caller must follow with Run_Timer.
    return Timer_List().add_timer(id, interval);
}

void Remove_Timer(std::string_view id) { Timer_List().remove_timer(id); }

void Run_Timer(std::string_view id) {
    if (o_timer* timer = Timer_List().get_by_id(id)) timer->run_timer();
}

void Clear_Timer(std::string_view id) {
    if (o_timer* timer = Timer_List().get_by_id(id)) timer->clear_timer();
}

int Add_Timer_Date_Time_Event(std::string_view timer_id, std::string_view event_id,
                              t_event_type type, std::string_view time, std::string_view date,
                              t_notify_event event) {
    // The type moves from third place here to last in the list's method.
    return Timer_List().add_timer_date_time_event(timer_id, event_id, time, date, std::move(event),
                                                  type);
}

void Add_Default_Timer_Event(std::string_view event_id, t_event_type type, int interval,
                             t_notify_event event) {
    // The handler runs once before this returns, so whatever it uses must be ready beforehand.
    Get_Default_Timer()->add_event(event_id, type, interval, std::move(event));
}

void Add_Default_Timer_Event_Seconds(std::string_view event_id, t_event_type type, int seconds,
                                     t_notify_event event) {
    // 30 seconds become 30000 ms, or 15 ticks of the 2000 ms timer. Above 2147483 seconds the
    // product no longer fits a 32-bit int.
    Add_Default_Timer_Event(event_id, type, seconds * 1000, std::move(event));
}

void Remove_Default_Timer_Event(std::string_view event_id) {
    // The blank id finds the default timer without starting it, as Get_Default_Timer would.
    if (o_timer* timer = Timer_List().get_by_id({})) timer->remove_event(event_id);
}

void Stop_All_Timers() {
    o_timer_list& list = Timer_List();
    // Each call needs its own Resume_All_Timers, since every timer counts its stops.
    for (int i = 0; i < list.count(); ++i) list.get_item(i)->stop_running_timer();
}

void Resume_All_Timers() {
    o_timer_list& list = Timer_List();
    // A timer added after the stop has depth 0, so its resume changes nothing.
    for (int i = 0; i < list.count(); ++i) list.get_item(i)->resume_run_timer();
}

}  // namespace qzv
