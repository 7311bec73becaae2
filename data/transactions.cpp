// The transaction steps of a connection, the reconnect after each rollback and failed commit,
// the database errors written to the error log and the session's last failure of the database.
#include "data/transactions.h"

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/text_files.h"
#include "platform/db/db_connection.h"

namespace qzv {

// Runs a connection's transaction steps and records what goes wrong, in the error log and on the
// session. Start_Transaction begins one or marks it broken; end_Transaction then chooses Commit or
// Rollback by the session's error number. A rollback or a failed commit reconnects through
// refresh_DB. Engine exceptions are caught here and become numbers; those of start and commit are
// also noted on the session, from which Db_Failure_Error later picks the number to show.
int Log_DB_Error(std::string_view session_id, std::string_view text, std::string_view detail) {
    int r = Open_Err_Log(session_id);
    if (r == 0) r = Write_Log_Line(text);
    if (r == 0 && !detail.empty()) r = Write_Log_Line(detail);
    // An entry that broke off is closed without the separator; both branches release the shared
    // text-file handle.
    if (r == 0)
        Close_Log_With_Separator();
    else
        Close_Text_File();
    return -1057;
}

int Log_Query_Error(std::string_view session_id, std::string_view text, const Text_Lines& lines) {
    int r = Open_Err_Log(session_id);
    if (r == 0) r = Write_Log_Line(text);
    if (r == 0) r = Write_Log_Lines(lines);
    if (r == 0)
        Close_Log_With_Separator();
    else
        Close_Text_File();
    return -1057;
}

namespace {

// The failures whose kind tells their cause.
bool Tells_Cause(plat::Db_Error_Kind kind) {
    // A duplicate key counts here although Db_Failure_Error leaves its number as it is: being
    // kept, it still stops a vaguer later failure from taking its place.
    switch (kind) {
        case plat::Db_Error_Kind::duplicate_key:
        case plat::Db_Error_Kind::transaction_lost:
        case plat::Db_Error_Kind::server_gone:
        case plat::Db_Error_Kind::database_locked:
            return true;
        default:
            return false;
    }
}

}  // namespace

void Note_Db_Failure(std::string_view session_id, const O_DB_Info* info,
                     const plat::Db_Error& error) {
    o_basic_session* session = Get_Basic_Session(session_id);
    if (session == nullptr) return;
    // The count and the latest kind change before the test below, so they also cover failures that
    // are not kept.
    ++session->db_failures_noted;
    session->db_failure_latest = error.kind();
    // With server_gone kept, a later kind that tells no cause is dropped here, but a later
    // database_locked replaces it together with the server's address.
    if (session->db_failure && Tells_Cause(*session->db_failure) && !Tells_Cause(error.kind()))
        return;
    session->db_failure = error.kind();
    session->db_failure_server = info != nullptr ? info->Server_Address() : std::string();
}

// The count and the latest kind stay: a step that compares the count before and after itself would
// be misled by a reset.
void Forget_Db_Failure(std::string_view session_id) {
    if (o_basic_session* session = Get_Basic_Session(session_id)) {
        session->db_failure.reset();
        session->db_failure_server.clear();
    }
}

unsigned Db_Failures_Noted(std::string_view session_id) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    return session != nullptr ? session->db_failures_noted : 0;
}

bool Last_Db_Failure_Is_Duplicate_Key(std::string_view session_id) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    return session != nullptr && session->db_failure_latest == plat::Db_Error_Kind::duplicate_key;
}

int Db_Failure_Error(std::string_view session_id, int error) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    // With server_gone kept, -1052 becomes -1065; with duplicate_key kept it stays -1052. A step
    // that succeeded stays 0 whatever is on record.
    if (error == 0 || session == nullptr || !session->db_failure) return error;
    switch (*session->db_failure) {
        case plat::Db_Error_Kind::server_gone:
            return Db_Server_Unreachable;
        case plat::Db_Error_Kind::database_locked:
        case plat::Db_Error_Kind::transaction_lost:  // a deadlock's loser: the same advice
            return Db_Locked;
        default:
            return error;
    }
}

std::string Db_Failure_Detail(std::string_view session_id, int error) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    // Compares with the translated number, so callers pass what Db_Failure_Error answered, not the
    // raw error.
    if (error != Db_Server_Unreachable || session == nullptr || session->db_failure_server.empty())
        return {};
    return " : " + session->db_failure_server;
}

namespace {

bool Is_File_Driver(const O_DB_Info& info) {
    return Is_Sql_Driver(info.Driver_Name()) != Logic_True;
}

}  // namespace

// A transaction whose start failed runs on, broken, until its end answers the failure.
bool O_DB_Info::In_Transaction() const {
    return f_connection && (Transaction_Broken() || engine()->in_transaction());
}

void O_DB_Info::Start_Transaction() {
    if (Is_File_Driver(*this)) return;
    if (!Connected()) Open_DB();
    // Having no connection object is only logged; one that stays closed after Open_DB also marks
    // the transaction broken, so that its end answers a failure.
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("start trans. Db : "),
                     "start trans. for non exist db ");
        return;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("start trans. error - Db  : "),
                     "start trans. for closed db ");
        set_transaction_broken(true);
        return;
    }
    if (In_Transaction()) return;  // nesting is counted by the session
    try {
        engine()->begin();
    } catch (const plat::Db_Error& e) {
        // The writes that follow run without a transaction: the end must not report them saved.
        Note_Db_Failure(session_id(), this, e);
        Log_DB_Error(session_id(), Log_Text("exception error in start trans. Db : "), e.what());
        set_transaction_broken(true);
    }
}

int O_DB_Info::end_Transaction() {
    if (!In_Transaction()) return 0;
    // A rollback that worked answers the result of the reconnect, so an answer of 0 does not by
    // itself mean that the writes were saved.
    return Get_Session_Error_No(session_id()) != 0 ? Rollback() : Commit();
}

int O_DB_Info::Commit() {
    // A file database never holds an engine connection here: it has nothing to commit.
    if (Is_File_Driver(*this)) return -1052;
    // Tested before the connection checks, because only end_Broken_Transaction clears the mark; an
    // earlier return would leave In_Transaction true for this connection.
    if (Transaction_Broken()) return end_Broken_Transaction("commit");
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("commit Db : "), "commit for non exist db ");
        return -1055;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("commit Db : "), "commit for closed db ");
        return -1050;
    }
    // Reached by a direct call, since end_Transaction has already tested it. Only DATA_DB_TYPE is
    // logged; the number is the same for the other types.
    if (!In_Transaction()) {
        if (DB_Type() == DATA_DB_TYPE)
            Log_DB_Error(session_id(),
                         "commit Db : db_type =<" + DB_Type_Code(DB_Type()) + "> " + Log_Text(""),
                         "commit not in trans. db ");
        return -1052;
    }
    // The text doubles as the failure flag, so an exception with an empty message is given one;
    // otherwise it would pass for success.
    std::string failure;
    try {
        engine()->commit();
    } catch (const plat::Db_Error& e) {
        Note_Db_Failure(session_id(), this, e);
        failure = e.what();
        if (failure.empty()) failure = "commit failed";
    }
    // A commit that went through leaves a sound connection, which goes on as it is (with its
    // prepared statements and its page cache); after a failed one the connection starts afresh.
    if (failure.empty()) return 0;
    // The result of the reconnect is dropped: the commit failed, and that is what the caller must
    // hear.
    refresh_DB();
    Log_DB_Error(session_id(), Log_Text("commit Db error : "), failure);
    return -1052;
}

int O_DB_Info::Rollback() {
    if (Is_File_Driver(*this)) return -1054;
    if (Transaction_Broken()) return end_Broken_Transaction("rollback");
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("rollback Db : "), "rollback for non exist db ");
        return -1055;
    }
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text("rollback Db : "), "rollback for closed db ");
        return -1050;
    }
    if (!In_Transaction()) {
        if (DB_Type() == DATA_DB_TYPE)
            Log_DB_Error(session_id(),
                         "rollback Db : db_type =<" + DB_Type_Code(DB_Type()) + "> " + Log_Text(""),
                         "rollback not in trans. db ");
        return -1054;
    }
    std::string failure;
    try {
        engine()->rollback();
    } catch (const plat::Db_Error& e) {
        // Logged but not noted on the session, so the failure kept there from the work before
        // stays the one that is told.
        failure = e.what();
        if (failure.empty()) failure = "rollback failed";
    }
    // Runs whether or not the rollback worked; its result is answered only when it did, else
    // -1054.
    const int r = refresh_DB();
    if (failure.empty()) return r;
    Log_DB_Error(session_id(), Log_Text("rollback Db error : "), failure);
    return -1054;
}

int O_DB_Info::end_Broken_Transaction(std::string_view step) {
    // Cleared first: while it is set, In_Transaction answers true and the next Start_Transaction
    // would return without beginning anything.
    set_transaction_broken(false);
    if (!Connected()) {
        Log_DB_Error(session_id(), Log_Text(std::string(step) + " Db : "),
                     std::string(step) + " for closed db ");
        return -1050;
    }
    // Nothing of it can be committed or rolled back; the connection starts afresh.
    refresh_DB();
    return -1050;
}

int O_DB_Info::refresh_DB() {
    if (!f_connection) {
        Log_DB_Error(session_id(), Log_Text("refresh Db : "), "start trans. for non exist db ");
        return -1055;
    }
    // The same engine object is closed and reopened. The result of closing is answered only once
    // the reconnect has worked; a failed reconnect answers -1051.
    const int closed = Close_Connection();
    try {
        engine()->reconnect();
    } catch (const plat::Db_Error& e) {
        Log_DB_Error(session_id(), Log_Text("refresh Db error : "), e.what());
        return -1051;
    }
    return closed;
}

}  // namespace qzv
