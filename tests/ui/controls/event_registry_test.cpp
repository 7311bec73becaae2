// Tests of the named-event registry: which handler runs, the error it may set, exact ids.
#include "ui/controls/event_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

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
                          {"all", false, "", 77}};  // ids compare exactly
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ran.clear();
        int error = 77;
        EXPECT_EQ(events.process_event(c.id, nullptr, error), c.found);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(error, c.error);
    }
}

TEST(Event_Registry, EntriesAreStoredUpperCasedAndRemovedByExactId) {
    o_event_list& events = Get_Event_List();
    events.add_event("close_all", [](plat::Component*) {});
    EXPECT_EQ(events.get_event("close_all"), nullptr);
    ASSERT_NE(events.get_event("CLOSE_ALL"), nullptr);
    EXPECT_EQ(events.remove_event("close_all"), -1);
    EXPECT_EQ(events.remove_event("CLOSE_ALL"), 0);
    int error = 3;
    EXPECT_FALSE(Process_Global_Event("CLOSE_ALL", nullptr, error));
    EXPECT_EQ(error, 3);
}

}  // namespace
}  // namespace qzv
