// Tests of the program's mailbox: the unread count with internal mail on and off, the lists
// never filled by a load, the load interval, and the user the mailbox belongs to.
#include "output/mailbox.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"

namespace qzv {
namespace {

class Mailbox : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests name this session in their calls, and its user U7 is the expected owner of the
        // mailbox. Mail starts switched off, and the interval of 0 stands for the default.
        Default_Session_Id() = "M1";
        Open_Basic_Session("M1");
        Set_Session_User_Id("M1", "U7");
        Main_Sys_Params().set_use_Bareed(Logic_False);
        Main_Sys_Params().set_Bareed_interval(0);
    }
    void TearDown() override {
        // Session_Bareed() gives a mailbox that is not a member of the fixture, so messages put
        // there by one test have to be removed before the next.
        Session_Bareed().Receive.Clear();
        Main_Sys_Params().set_use_Bareed(Logic_False);
        while (Close_Basic_Session("M1") == 0) {
        }
        Default_Session_Id().clear();
    }
    // The list takes over the message, so callers reach it afterwards through Receive and not
    // through a pointer of their own.
    static void Put_Received(O_Bareed& box, T_Resalah_Status status) {
        auto message = std::make_unique<O_Resalah>();
        message->Resalah_Status = status;
        box.Receive.Add(std::move(message));
    }
};

TEST_F(Mailbox, UnreadCountOnlyWithMailOn) {
    O_Bareed& box = Session_Bareed();
    Put_Received(box, rsUnread);
    Put_Received(box, rsRead);
    Put_Received(box, rsUnread);
    Put_Received(box, rsView);

    // Two messages are unread, yet the count must be 0 while mail is off: the setting is asked
    // before the list.
    Main_Sys_Params().set_use_Bareed(Logic_False);
    EXPECT_EQ(box.Unread_Count(), 0);
    EXPECT_EQ(Reload_Session_Bareed("M1"), 0);
    EXPECT_EQ(Increment_Load_Session_Bareed("M1"), 0);
    EXPECT_FALSE(box.Loaded());  // mail off: no load at all

    Main_Sys_Params().set_use_Bareed(Logic_True);
    EXPECT_EQ(box.Unread_Count(), 2);
    EXPECT_EQ(Reload_Session_Bareed("M1"), 2);
    EXPECT_EQ(box.Session_Id(), "M1");
    // The increment answers 0 where the full reload answers 2, so its result is not the unread
    // count.
    EXPECT_EQ(Increment_Load_Session_Bareed("M1"), 0);
    // Loads leave the lists as they are.
    EXPECT_EQ(box.Receive.count(), 4);
    EXPECT_EQ(box.Send.count(), 0);
    EXPECT_EQ(Reload_Session_Bareed("M1"), 2);

    // Reading one of the two unread messages brings the next reload down to 1, so the count
    // follows the present statuses and is not a stored number.
    box.Receive.Get_Item(0)->Resalah_Status = rsRead;
    EXPECT_EQ(Reload_Session_Bareed("M1"), 1);
}

TEST_F(Mailbox, CheckLoadsOnceThenWaitsForTheInterval) {
    O_Bareed box;
    // With mail off the check still takes on the session id, but does not load.
    box.Check_Bareed_Load("M1");
    EXPECT_EQ(box.Session_Id(), "M1");
    EXPECT_FALSE(box.Loaded());

    Main_Sys_Params().set_use_Bareed(Logic_True);
    // The first check with mail on loads at once, without waiting for an interval to pass.
    box.Check_Bareed_Load("M1");
    EXPECT_TRUE(box.Loaded());
    const std::uint64_t loaded = box.Last_Load_Tick();
    box.Check_Bareed_Load("M1");  // the interval (180000 ms) has not passed
    EXPECT_EQ(box.Last_Load_Tick(), loaded);
}

// Minutes are multiplied by 60000, so 5 gives 300000. Zero gives the default of three minutes, and
// 100000 minutes would be 6000000000 ms, beyond an int, so the result stops at INT_MAX.
TEST_F(Mailbox, IntervalInMillisecondsFromMinutes) {
    const struct {
        long double minutes;
        int ms;
    } cases[] = {{0, 180000}, {5, 300000}, {1, 60000}, {100000, INT_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.minutes));
        Main_Sys_Params().set_Bareed_interval(c.minutes);
        EXPECT_EQ(Bareed_Interval_Ms("M1"), c.ms);
    }
}

TEST_F(Mailbox, BelongsToTheSessionUserOnceAsked) {
    O_Bareed box;
    box.Check_Bareed_Load("M1");
    EXPECT_EQ(box.Dict_Id(), "S_USER");
    EXPECT_EQ(box.Dict_Val(), "U7");
    // The owner was fixed by the check above. A later change of the session's user must not hand
    // this mailbox to U8.
    Set_Session_User_Id("M1", "U8");
    EXPECT_EQ(box.Dict_Val(), "U7");
}

// The sender is put together from two places: the id from the session's user, the two names from
// Main_Data.
TEST_F(Mailbox, SenderFilledFromTheLoggedInUser) {
    Main_Data().User_AName = "علي";
    Main_Data().User_LName = "Ali";
    O_Dict_Object_Val sender;
    sender.Fill_From_Current_User("M1");
    EXPECT_EQ(sender.Dict_Id, "S_USER");
    EXPECT_EQ(sender.Dict_Val, "U7");
    EXPECT_EQ(sender.Dict_Val_AName, "علي");
    EXPECT_EQ(sender.Dict_Val_LName, "Ali");
}

}  // namespace
}  // namespace qzv
