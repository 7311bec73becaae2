// Database errors written to the error log, and the session's last failure of the database that
// an operation's message tells. The transaction steps of a connection (start,
// commit, rollback, end and the reconnect after a rollback or a failed commit) are O_DB_Info's,
// declared in data/db_connections.h and built in data/transactions.cpp.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

namespace plat {
class Db_Error;
}

class O_DB_Info;

// Header of the session, the text, the detail when not empty, the closing line: always -1057.
int Log_DB_Error(std::string_view session_id, std::string_view text, std::string_view detail);
// The same with the lines (a query's processed SQL) in place of the detail: always -1057.
int Log_Query_Error(std::string_view session_id, std::string_view text, const Text_Lines& lines);

// ---- The session's last failure of the database
// An operation's message tells these failures in place of its own number: the server of the
// connection cannot be reached (named after the message), the database stayed locked by another
// connection past the wait, or the server ended the transaction for another's (a deadlock, a lock
// wait past its timeout): saving again is the answer to both.
constexpr int Db_Server_Unreachable = -1065;
constexpr int Db_Locked = -1066;

// Keeps the failure as the session's last one, with the server of the connection (Server_Address
// of `info`, which may be nullptr). A failure of the kinds that tell their cause (a unique key's
// refusal, a lost transaction, a server gone, a locked database) is not replaced by a later one
// that tells none.
void Note_Db_Failure(std::string_view session_id, const O_DB_Info* info,
                     const plat::Db_Error& error);
// Forgets it: the start of a session transaction does, so that what its work meets is its own.
void Forget_Db_Failure(std::string_view session_id);
// How many failures the session's work has noted: a step compares it before and after itself to
// learn whether it met one.
unsigned Db_Failures_Noted(std::string_view session_id);
// True when the latest failure the session's work met (kept or not) is a write refused by a
// unique key.
bool Last_Db_Failure_Is_Duplicate_Key(std::string_view session_id);
// The message of an operation that failed with `error` (0 stays 0): Db_Server_Unreachable or
// Db_Locked when the session's last failure is of such a cause, else `error`.
int Db_Failure_Error(std::string_view session_id, int error);
// What follows the message of `error`: " : " and the server for Db_Server_Unreachable when it
// is known, else empty.
std::string Db_Failure_Detail(std::string_view session_id, int error);

}  // namespace qzv
