// Tests of the named-event registry: which handler runs, the error it may set, ids in any case.
#include "ui/controls/event_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// An id has one entry with a place for each of three handler kinds, and one of them runs. "ALL"
// receives its plain event last, yet that one runs, so the kind decides and not the order of
// adding.
TEST(Event_Registry, ProcessRunsOneHandlerAndAnswersWhetherThereWasAnEntry) {
    o_event_list events;
    std::string ran;
    events.add_obj_err_event("ALL", [&](plat::Component*, int& error) {
        ran += "err";
        error = 5;
    });
    events.add_obj_event("ALL", [&](plat::Component*) { ran += "obj"; });
    events.add_event("ALL", [&](plat::Component*) { ran += "notify"; });
    events.add_obj_event("OBJ", [&](plat::Component*) { ran += "obj"; });
    events.add_obj_err_event("ERR", [&](plat::Component*, int& error) {
        ran += "err";
        error = 5;
    });
    EXPECT_EQ(events.count(), 3);  // one entry holds all three handlers

    struct Case {
        const char* id;
        bool found;
        const char* ran;
        int error;
    };
    const Case cases[] = {{"ALL", true, "notify", 0},
                          {"OBJ", true, "obj", 0},
                          {"ERR", true, "err", 5},
                          {"NONE", false, "", 77},
                          {"all", true, "notify", 0}};  // ids compare ignoring case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ran.clear();
        // The start value 77 tells the outcomes apart: an entry found sets the error to 0 before a
        // handler may set its own, here 5, while an unknown id leaves 77 untouched.
        int error = 77;
        EXPECT_EQ(events.process_event(c.id, nullptr, error), c.found);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(error, c.error);
    }
}

TEST(Event_Registry, EntriesAreStoredUpperCasedAndFoundInAnyCase) {
    o_event_list events;
    std::string ran;
    events.add_event("close_all", [&](plat::Component*) { ran += "event;"; });
    events.add_obj_event("close_all", [&](plat::Component*) { ran += "obj;"; });
    EXPECT_EQ(events.count(), 1);  // one entry for the id, whatever its case
    // Must hold before the entry is read through the pointer on the next line.
    ASSERT_NE(events.get_event("Close_All"), nullptr);
    EXPECT_EQ(events.get_event("close_all")->event_id, "CLOSE_ALL");
    // The answer 0 means that the entry was found and removed.
    EXPECT_EQ(events.remove_event("close_All"), 0);
    EXPECT_EQ(events.count(), 0);

    // The program's registry alike.
    Get_Event_List().add_event("close_all", [&](plat::Component*) { ran += "global;"; });
    int error = 3;
    EXPECT_TRUE(Process_Global_Event("Close_All", nullptr, error));
    EXPECT_EQ(ran, "global;");
    // The registry outlives this test and the handler refers to the local `ran`, so the entry must
    // be removed before the test returns.
    EXPECT_EQ(Get_Event_List().remove_event("CLOSE_ALL"), 0);
    error = 3;
    EXPECT_FALSE(Process_Global_Event("close_all", nullptr, error));
    // With the entry gone the answer is false and the caller's error value stays as it was.
    EXPECT_EQ(error, 3);
}

}  // namespace
}  // namespace qzv
