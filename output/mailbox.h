// The program's mailbox of internal mail: the current user's sent and received messages and
// the count of unread received ones, which the status bar asks at the mail interval. The
// system parameter use_Bareed switches the whole feature; while it is '0' every entry point
// answers 0 at once. The lists are never filled from the mail table: a load answers 0 and
// leaves them as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "output/mail_messages.h"

namespace qzv {

class O_Bareed : public Object {
public:
    O_Bareed() = default;

    // "S_USER" while still empty, kept from then on.
    const std::string& Dict_Id();
    // The user of the last session asked for while still empty, kept from then on.
    const std::string& Dict_Val();
    std::uint64_t Last_Load_Tick() const { return F_Last_Load_Tick; }
    // Whether a load has run.
    bool Loaded() const { return F_Loaded; }
    const std::string& Session_Id() const { return F_Session_Id; }

    O_Resalah_List Send;
    O_Resalah_List Receive;

    // Records the session and the tick of this load, then loads the new received messages.
    int Increment_Load_Bareed(std::string_view session_id);
    // Records the session; with mail on, loads again once the mail interval has passed since
    // the last load.
    void Check_Bareed_Load(std::string_view session_id);
    // 0 with mail off; else the received messages still unread.
    int Unread_Count() const;

private:
    // Reading the mail table is not done: the lists stay as they are.
    int Load_New_Receive() { return 0; }

    std::string F_Dict_Id;
    std::string F_Dict_Val;
    std::uint64_t F_Last_Load_Tick = 0;
    bool F_Loaded = false;
    std::string F_Session_Id;
};

// The program's mailbox, made on first use and freed at the program's end.
O_Bareed& Session_Bareed();

// 0 with mail off; else checks for a load and answers the unread count (the status bar's timer).
int Reload_Session_Bareed(std::string_view session_id);
// 0 with mail off; else loads the new received messages (the main window at its start).
int Increment_Load_Session_Bareed(std::string_view session_id);
// The mail interval in milliseconds: the parameter Bareed_interval (minutes) times 60000, or
// 180000 when that is 0.
int Bareed_Interval_Ms(std::string_view session_id);

}  // namespace qzv
