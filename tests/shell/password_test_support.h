// Test support for the password rules and the shell's dialogs: a new database with cheap
// password hashes, the policy parameters written for all users, and the messages shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/digests.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {

// Records the texts of the message boxes instead of showing them.
struct Recorded_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    // Whether the last message holds the text; the list is emptied.
    bool last_holds(std::string_view part) {
        const bool holds = !texts.empty() && texts.back().find(part) != std::string::npos;
        texts.clear();
        return holds;
    }
    std::vector<std::string> texts;
};

class Password_Db_Test : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Set_Password_Iterations(1000);
    }
    void TearDown() override {
        Set_Password_Iterations(Default_Password_Iterations);
        Db_Test::TearDown();
    }
    // A system parameter of all users.
    void param(const char* id, const char* value) {
        ASSERT_EQ(Save_Param_Value(sid_, "NO", "NO", value, id, "NO"), 0) << id;
    }
};

}  // namespace qzv::test
