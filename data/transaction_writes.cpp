// Writes run in one session transaction.
#include "data/transaction_writes.h"

#include "core/basic_sessions.h"
#include "data/sessions.h"

namespace qzv {

// Brackets the writes between a session transaction's start and end, with the session's error
// number as the signal: a failed start skips the writes, and their failure is stored before the
// end runs.
int Write_In_Session_Transaction(std::string_view session_id, const std::function<int()>& writes) {
    const bool joined = Get_Session_Transaction_Depth(session_id) > 0;
    if (!joined) Set_Session_Error_No(session_id, 0);
    Start_Session_Transaction(session_id);
    int result = Get_Session_Error_No(session_id);
    if (result == 0) result = writes();
    if (result != 0) Set_Session_Error_No(session_id, result);
    const int ended = End_Session_Transaction(session_id);
    if (result == 0) result = ended;
    // A joined transaction keeps the number for the outer frame.
    if (!joined) Set_Session_Error_No(session_id, 0);
    return result;
}

}  // namespace qzv
