// A basic session for a test: the default session with a company, a user and a working folder,
// closed again when the test ends.
#pragma once

#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"

namespace qzv::test {

class Test_Session {
public:
    Test_Session(const std::string& comp_id, const std::string& user_id,
                 const std::string& folder) {
        Default_Session_Id() = id;
        Open_Basic_Session(id);
        Set_Session_Comp_Id(id, comp_id);
        Set_Session_User_Id(id, user_id);
        Set_Session_Path(id, folder);
    }
    ~Test_Session() {
        while (Close_Basic_Session(id) == 0) {
        }
        Default_Session_Id().clear();
    }
    Test_Session(const Test_Session&) = delete;
    Test_Session& operator=(const Test_Session&) = delete;

    static constexpr const char* id = "TEST_SESSION";
};

}  // namespace qzv::test
