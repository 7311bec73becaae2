// The program's mailbox and the module functions the status bar and the main window call.
#include "output/mailbox.h"

#include <algorithm>
#include <limits>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "platform/os/os_services.h"

namespace qzv {

namespace {

// Three minutes.
constexpr int default_interval_ms = 180000;
constexpr long long ms_per_minute = 60000;

bool Mail_On(std::string_view session_id) {
    return Get_Session_Main_Params(session_id).use_Bareed() == Logic_True;
}

}  // namespace

const std::string& O_Bareed::Dict_Id() {
    if (F_Dict_Id.empty()) F_Dict_Id = "S_USER";
    return F_Dict_Id;
}

const std::string& O_Bareed::Dict_Val() {
    if (F_Dict_Val.empty()) F_Dict_Val = Get_Session_User_Id(F_Session_Id);
    return F_Dict_Val;
}

int O_Bareed::Increment_Load_Bareed(std::string_view session_id) {
    // Mail_On is not asked here; the callers in this file test it first.
    F_Session_Id = std::string(session_id);
    // Tick and flag are set before the load and whatever it answers, so the next timed load waits
    // a full interval from here.
    F_Last_Load_Tick = plat::tick_count_ms();
    F_Loaded = true;
    return Load_New_Receive();
}

void O_Bareed::Check_Bareed_Load(std::string_view session_id) {
    // Recorded even when mail is off, because Unread_Count asks the settings of this recorded
    // session.
    F_Session_Id = std::string(session_id);
    if (!Mail_On(session_id)) return;
    // Ticks are unsigned 64-bit milliseconds. With the last load at 600000 and an interval of
    // 180000, a check at 700000 loads nothing and one at 780000 loads.
    const std::uint64_t now = plat::tick_count_ms();
    const auto interval = static_cast<std::uint64_t>(Bareed_Interval_Ms(session_id));
    // The first check loads at once, however short the time since the machine started.
    if (!F_Loaded || now - F_Last_Load_Tick >= interval) Increment_Load_Bareed(session_id);
}

int O_Bareed::Unread_Count() const {
    if (!Mail_On(F_Session_Id)) return 0;
    int unread = 0;
    for (int i = 0; i < Receive.count(); ++i)
        if (Receive.Get_Item(i)->Resalah_Status == rsUnread) ++unread;
    return unread;
}

O_Bareed& Session_Bareed() {
    static O_Bareed bareed;
    return bareed;
}

int Reload_Session_Bareed(std::string_view session_id) {
    if (!Mail_On(session_id)) return 0;
    // The check has to come first: it records the session that Unread_Count then tests.
    Session_Bareed().Check_Bareed_Load(session_id);
    return Session_Bareed().Unread_Count();
}

int Increment_Load_Session_Bareed(std::string_view session_id) {
    if (!Mail_On(session_id)) return 0;
    // Loads without looking at the interval, and the interval of the timed checks starts anew from
    // this load.
    return Session_Bareed().Increment_Load_Bareed(session_id);
}

int Bareed_Interval_Ms(std::string_view session_id) {
    // The product is formed in 64 bits before it is cut to an int: 5 minutes give 300000, while
    // 40000 minutes would give 2400000000 and are held at 2147483647.
    const long long minutes = Get_Session_Main_Params(session_id).Bareed_interval();
    if (minutes == 0) return default_interval_ms;
    // A very long interval stays within the timer's range instead of overflowing.
    return static_cast<int>(
        std::min<long long>(minutes * ms_per_minute, std::numeric_limits<int>::max()));
}

}  // namespace qzv
