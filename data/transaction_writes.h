// Writes that must stand or fall together: run in one session transaction, the caller's when
// one is open, so that the first failure rolls back every write of the frame.
#pragma once

#include <functional>
#include <string_view>

namespace qzv {

// Runs the writes in a session transaction (joining an open one). In a transaction that failed
// already nothing is written; a failure of the writes marks the session's transaction, so that
// its end rolls back. Answers the writes' error, else the failure of the commit, else 0. Outside
// a caller's transaction the session's error number is 0 again afterwards.
int Write_In_Session_Transaction(std::string_view session_id, const std::function<int()>& writes);

}  // namespace qzv
