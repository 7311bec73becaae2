// Generic record reads and the select builder.
#include "data/record_reads.h"

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/kept_statements.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/query_rows.h"
#include "data/sql_runners.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/table_resolution_scope.h"

namespace qzv {

namespace {

// A nil table info becomes an empty name, which the select routines below answer with -1173, so a
// caller that goes through here needs no nil test of its own.
std::string Name_Of(const O_Table_Info* info) { return info ? info->Name() : std::string(); }

// The descending order: every item without " DESC" gets " Desc"; empty items are dropped.
std::string Descending_Order(std::string_view order) {
    // For a descending read, "DOC_DATE,DOC_NO" comes out as "DOC_DATE Desc,DOC_NO Desc". The list
    // is cut at each comma, so every item gets its own direction; a single " Desc" at the end
    // would turn only the last one.
    Text_Lines items = Split_By_Char(order, U',');
    Text_Lines out;
    for (const Text_Line& item : items) {
        if (Is_Empty_Text(item.text)) continue;
        // An item that already carries " DESC" stays as it is instead of getting the word twice,
        // so it is not turned round to ascending.
        out.add(Pos_Text(" DESC", item.text) > 0 ? item.text : item.text + " Desc");
    }
    return Join_Strings(out, ",");
}

// The lines of Select_Table_Lines, the condition lines appended by `add_conditions` (which
// answers whether it added any); `room` is the number of condition lines expected.
// (Key_Read_Shape names what the lines of a read by key depend on: keep both in step.)
template <typename Add_Conditions>
Text_Lines Select_Lines(std::string_view session_id, std::string_view table, std::string_view where,
                        bool top_one, bool descending, std::string_view order,
                        std::string_view fields, std::size_t room, Add_Conditions add_conditions) {
    // The filter is fetched before any line is built because it can be needed in two places: after
    // the caller's conditions as "and ...", or as the first condition of all. An empty filter adds
    // no line.
    const std::string filter = Get_Table_Dict_Filter(
        session_id, T_Table_Resolution_Scope::Table_Info(session_id, table), "", Logic_False);
    const std::string_view field_text = Is_Empty_Text(fields) ? std::string_view("A.*") : fields;
    Text_Lines lines;
    auto& items = lines.items();
    // Six is the most lines this routine adds itself: select, from, "where", the filter, the where
    // text and the order. With 3 condition lines expected, room for 9 is reserved. A wrong `room`
    // costs only a reallocation.
    items.reserve(6 + room);
    // The row limit is written into the SQL only when the setting is on and the session is on
    // MSSQL. Elsewhere `top_one` changes nothing in the text, and the readers of one row simply
    // take the first row of the result.
    const std::string_view select =
        Main_Data().query_select_top_one && top_one && Session_Is_MSSQL(session_id)
            ? " Select Top 1 "
            : " Select ";
    std::string line;
    line.reserve(select.size() + field_text.size());
    line.append(select).append(field_text);
    items.push_back({std::move(line), nullptr});
    line.clear();
    // The 9 is the length of " From &" (7) plus " A" (2).
    line.reserve(table.size() + 9);
    line.append(" From &").append(table).append(" A");
    items.push_back({std::move(line), nullptr});
    bool has_where = false;
    // "where" goes in before it is known whether a condition follows, so that `add_conditions` can
    // append straight after it. A callback that answers false must have added nothing: the removal
    // below takes off the last line, which has to be this one.
    items.push_back({"where", nullptr});
    if (add_conditions(lines)) {
        if (!Is_Empty_Text(filter)) lines.add("and " + filter);
        has_where = true;
    } else {
        items.pop_back();
        if (!Is_Empty_Text(filter)) {
            lines.add("where " + filter);
            has_where = true;
        }
    }
    // The joining word depends on what came before. With conditions C, filter F and where text W
    // the lines read "where", C, "and F", "and W"; without conditions "where F", "and W"; with the
    // where text alone "where W".
    if (!Is_Empty_Text(where)) lines.add((has_where ? "and " : "where ") + std::string(where));
    // `descending` acts only through the order text. With an empty order no ORDER By line is
    // written and the flag has no effect.
    if (!Is_Empty_Text(order))
        lines.add("ORDER By " + (descending ? Descending_Order(order) : std::string(order)));
    return lines;
}

// Opens the select's lines: -1225 when it finds no row.
int Open_Select(std::string_view session_id, const Text_Lines& lines, O_Query& query,
                const T_Sql_Params* params) {
    // A failure code of the opening is passed on unchanged, so -1225 is kept for a select that ran
    // and found nothing. A query that stands at its beginning and its end at once has no rows.
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, params);
    if (result != 0) return result;
    if (!query.Active() || (query.Bof() && query.Eof())) return -1225;
    return 0;
}

// The same for a query of the caller's own, made for this one select: it takes the lines and
// values over instead of copying them.
int Open_Own_Select(std::string_view session_id, Text_Lines&& lines, T_Sql_Params&& params,
                    O_Query& query) {
    // The lines and values are already inside the query when Open_Select is called, hence the
    // empty line list and the nil values passed there. After this call the caller's `lines` and
    // `params` are moved from and must not be read again.
    query.set_SQL(std::move(lines));
    query.Params() = std::move(params);
    query.set_single_run(true);
    static const Text_Lines no_lines;
    return Open_Select(session_id, no_lines, query, nullptr);
}

}  // namespace

// Builds the text only and opens nothing. The condition lines go in as they stand, so they must
// bring the "and" between them; the where text follows them and the dictionary filter.
Text_Lines Select_Table_Lines(std::string_view session_id, std::string_view table,
                              std::string_view where, bool top_one, bool descending,
                              std::string_view order, std::string_view fields,
                              const Text_Lines* conditions) {
    const std::size_t room =
        conditions != nullptr ? static_cast<std::size_t>(conditions->count()) : 0;
    return Select_Lines(session_id, table, where, top_one, descending, order, fields, room,
                        [conditions](Text_Lines& lines) {
                            // Nil and empty condition lists both answer false before touching the
                            // lines, as Select_Lines needs in order to take its "where" back.
                            if (conditions == nullptr || conditions->empty()) return false;
                            Insert_Strings(lines, *conditions, lines.count());
                            return true;
                        });
}

// `params` holds the values of the placeholders standing in the conditions or the where text. It
// must be the set filled while those texts were built, since only the names connect the two.
int Select_Table_Sql(std::string_view session_id, std::string_view table, std::string_view where,
                     O_Query& query, bool top_one, bool descending, std::string_view order,
                     std::string_view fields, const Text_Lines* conditions,
                     const T_Sql_Params* params) {
    if (Is_Empty_Text(table)) return -1173;
    const Text_Lines lines = Select_Table_Lines(session_id, table, where, top_one, descending,
                                                order, fields, conditions);
    return Open_Select(session_id, lines, query, params);
}

// ---- Reads of one row

namespace {

// The select of Get_Table_Rec: that of Select_Table_Sql with the key conditions, then the where
// text (after "and" when keys came first), built straight into its lines.
Text_Lines Read_Lines(std::string_view session_id, std::string_view table, std::string_view fields,
                      std::string_view where, const O_Flds* keys, bool descending,
                      std::string_view order, T_Sql_Params& params) {
    // The 2 extra lines are the "and" and the where text that may follow the keys: 3 keys ask for
    // room for 5 condition lines.
    const std::size_t room = (keys != nullptr ? static_cast<std::size_t>(keys->count()) : 0) + 2;
    // The where text is handed over as empty because the callback writes it itself, directly after
    // the keys. The dictionary filter therefore comes last here, while in Select_Table_Lines it
    // stands before the where text.
    return Select_Lines(session_id, table, "", true, descending, order, fields, room,
                        [&](Text_Lines& out) {
                            const int before = out.count();
                            // Writes the key conditions and puts their values into `params` in one
                            // go, so the lines and `params` belong together and must reach the
                            // same query.
                            Flds_To_Where_Text("", keys, false, params, out);
                            if (!Is_Empty_Text(where)) {
                                // The line count tells whether the keys produced anything. A nil
                                // or empty key list leaves it unchanged, and a where text that
                                // stands alone must not begin with "and".
                                if (out.count() > before) out.add("and");
                                out.add(where);
                            }
                            return out.count() > before;
                        });
}

// The read of Get_Table_Rec; the row's values go into `target` when there is one.
int Read_Table_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                   O_Flds* target, std::string_view where, const O_Flds* keys, bool descending,
                   std::string_view order) {
    // An empty table name is refused before any SQL is built, as the select would otherwise read "
    // From & A".
    if (Is_Empty_Text(table)) return -1173;
    T_Sql_Params params;
    Text_Lines lines =
        Read_Lines(session_id, table, fields, where, keys, descending, order, params);
    O_Query query;
    const int result = Open_Own_Select(session_id, std::move(lines), std::move(params), query);
    // `target` is filled only on 0; after -1225 or an error it holds what the caller had put
    // there. A nil `target` makes this a plain test for a row.
    if (result == 0 && target != nullptr) {
        std::unique_ptr<O_Flds> row = query.Row_To_Flds();
        if (row) target->Add_Flds(*row);
    }
    return result;
}

// The reads by key of the saves, kept per session and table from one save to the next. A read
// runs again, binding only its values, when the select built for it is the one the statement was
// prepared from (same key columns, where text and dictionary filter, which the preparation's
// own filter follows), on the table's same resolution (the connection and the table's SQL name on
// it, found anew at every save) and under the same account and company conditions.
struct T_Kept_Key_Read {
    // The first two name the pair the read is kept for. The other four record the resolution and
    // conditions the statement was prepared under, and Serves compares each of them with those of
    // the new read.
    std::string session_id, table, driver, native_driver, sql_name, scope;
    // Compared by address with the connection of the new read; nothing is read through it in these
    // routines, and the record does not own it.
    O_DB_Info* db = nullptr;
    // Compared line by line in Made_From, which is the slower test used when the shapes do not
    // settle the matter.
    std::vector<std::string> source;  // the select's lines as built
    // Empty means that the quick path of Table_Rec_Found_On must not use this statement. A real
    // shape is never empty, as it starts with two letters for the driver forms.
    std::string shape;                // what they were built from (Key_Read_Shape), or empty
    std::unique_ptr<O_Query> query;
    // The last read's key values as the engine takes them: their names and text buffers serve
    // the next read.
    plat::Db_Params values;

    // The statement serves the table's resolution and the conditions' scope of now.
    bool Serves(const T_Table_Target& target, const O_DB_Info* on,
                std::string_view condition_scope) const {
        // Kept() is asked first because a statement that is no longer held cannot run again,
        // whatever else matches. `query` is used without a nil test, so a record may be looked up
        // only after its query has been set.
        return query->Kept() && db == on && Same_Bytes(sql_name, target.sql_name) &&
               Same_Bytes(driver, target.driver) &&
               Same_Bytes(native_driver, target.native_driver) &&
               Same_Bytes(scope, condition_scope);
    }

    // The counts are compared first, which keeps `source[i++]` within range. Where a key's value
    // is written into the SQL text, another value gives another line and the statement is prepared
    // anew.
    bool Made_From(const Text_Lines& lines) const {
        if (static_cast<std::size_t>(lines.count()) != source.size()) return false;
        std::size_t i = 0;
        for (const Text_Line& line : lines)
            if (line.text != source[i++]) return false;
        return true;
    }
};

// One store per thread: a statement prepared on one thread is not found from another, and no lock
// is needed around its use.
T_Kept_Statements<T_Kept_Key_Read>& Kept_Key_Reads() {
    thread_local T_Kept_Statements<T_Kept_Key_Read> kept;
    return kept;
}

// The account and company the preparation's conditions name in the multi-account and
// multi-company modes.
std::string Condition_Scope(std::string_view session_id) {
    // With both modes on, account 7 and company 3 give "A:7" and "C:3" on two lines; with neither
    // mode the scope is empty and always matches. The letters keep an account from being taken for
    // a company with the same id.
    std::string scope;
    if (Main_Data().is_multi_account) scope.append("A:").append(Get_Session_Account_Id(session_id));
    if (Main_Data().is_multi_comp) scope.append("\nC:").append(Get_Session_Comp_Id(session_id));
    return scope;
}

// What the select of Read_Lines (no fields, no order) is built from, when its keys hold no value
// in its text: the select's form for the session's driver, the column quoting of the default
// session's, the table's dictionary filter, the where text and the keys' types and names; false
// when a key's line holds its value.
bool Key_Read_Shape(std::string_view session_id, std::string_view table, const O_Flds* keys,
                    std::string_view where, std::string& shape) {
    // The string is reused from call to call, so the old shape must go first. When the answer is
    // false it is left empty.
    shape.clear();
    if (!Where_Text_Holds_No_Value(keys)) return false;
    const std::string& driver = Session_Native_Driver(session_id);
    // Follows the choice of " Select Top 1 " in Select_Lines, where Read_Lines always asks for one
    // row. A change to that choice has to be made here too, or a kept statement of the other form
    // would match.
    shape += Main_Data().query_select_top_one && driver == "MSSQL" ? 'T' : 'S';
    // A save of the default session (the usual one) needs no second lookup of it.
    const std::string& default_id = Default_Session_Id();
    const std::string& default_driver =
        Same_Bytes(default_id, session_id) ? driver : Session_Native_Driver(default_id);
    // The second letter stands for the default session's driver rather than this session's, since
    // that is the one the quoting of the column names follows.
    shape += default_driver == "MYSQL" ? 'Q' : 'N';
    shape += Get_Table_Dict_Filter(
        session_id, T_Table_Resolution_Scope::Table_Info(session_id, table), "", Logic_False);
    // The zero byte keeps neighbouring parts apart. Without it a filter "X=1" with no where text
    // and a where text "X=1" with no filter would give the same shape, although their lines
    // differ.
    shape += '\0';
    shape += where;
    if (keys != nullptr)
        for (int i = 0; i < keys->count(); ++i)
            if (const O_Fld* fld = keys->Get(i)) {
                // Each key adds its type and name in list order, and never its value, because the
                // values are bound anew at each read. The same keys in another order give another
                // shape, as their lines and placeholders come in another order.
                shape += '\0';
                shape += static_cast<char>(fld->Data_Type());
                shape += fld->Fld_Name();
            }
    return true;
}

// Whether the query just opened found a row (0, -1225 or its code); the statement goes back to
// its connection, as the save's write follows on it.
int Found_Row(O_Query& query, int result) {
    // The rows must be looked at before Close, which ends the result they belong to. Close runs
    // after a failure too, and the failure's own code then takes precedence over -1225.
    const bool found = result == 0 && query.Active() && !(query.Bof() && query.Eof());
    query.Close();
    if (result != 0) return result;
    return found ? 0 : -1225;
}

// Whether the select finds a row (0, -1225 or the query's code), on the statement kept for the
// session and table when it was made from these lines, else prepared (and kept when it can be,
// with the shape the lines were built from when there is one).
int Found_By_Kept_Read(std::string_view session_id, std::string_view table, Text_Lines&& lines,
                       T_Sql_Params&& params, const T_Table_Target& target, O_DB_Info* db,
                       const std::string* shape) {
    const std::string scope = Condition_Scope(session_id);
    T_Kept_Statements<T_Kept_Key_Read>& kept = Kept_Key_Reads();
    // A table that did not resolve has nothing reliable to compare, so no kept statement is tried
    // and none is stored below. The select is still opened, and its own code is the answer.
    if (target.result == 0)
        if (T_Kept_Key_Read* found = kept.Find(session_id, table);
            found != nullptr && found->Serves(target, db, scope) && found->Made_From(lines)) {
            // The lines are equal, so the shape they came from now describes this statement as
            // well. Storing it lets the next read with that shape skip building the lines.
            if (shape != nullptr) found->shape = *shape;
            return found->query->Found_Again(std::move(params));
        }
    // The texts are copied now because the lines are moved into the query a few steps further on,
    // and Made_From needs them at later reads.
    std::vector<std::string> source;
    if (target.result == 0) {
        source.reserve(static_cast<std::size_t>(lines.count()));
        for (const Text_Line& line : lines) source.push_back(line.text);
    }
    auto made = std::make_unique<O_Query>();
    made->set_SQL(std::move(lines));
    made->Params() = std::move(params);
    made->set_single_run(true);
    // The preparation has to be in place before the query opens, since the opening runs the lines
    // through it.
    Install_Query_Preparation();
    const int result = made->Open_Query_Kept(session_id);
    // Taken before `made` may be moved into the slot. Moving the pointer does not move the query,
    // so this reference stays good whether the statement is kept or dropped at the return.
    O_Query& query = *made;
    // The statement is kept only if the table resolved, the engine could keep it, and it was
    // opened on the very connection the table resolved to. Otherwise it serves this one read and
    // is destroyed at the return.
    if (target.result == 0 && made->Kept() && made->DB_Info() == db) {
        // The slot may hold an earlier statement for the same session and table. Everything that
        // Serves, Made_From and the shape test look at is therefore rewritten together with the
        // query; a field left over would vouch for the wrong statement.
        T_Kept_Key_Read& slot = kept.Slot_For(session_id, table);
        slot.session_id.assign(session_id);
        slot.table.assign(table);
        slot.driver = target.driver;
        slot.native_driver = target.native_driver;
        slot.sql_name = target.sql_name;
        slot.scope = scope;
        slot.db = db;
        slot.source = std::move(source);
        if (shape != nullptr)
            slot.shape = *shape;
        else
            slot.shape.clear();
        // An empty shape shuts off the quick path only; the kept statement can still be found by
        // comparing its lines.
        slot.query = std::move(made);
    }
    return Found_Row(query, result);
}

}  // namespace

// The reads of one row by table name or info come together here, apart from Get_Rec_Key_Op_Info,
// which opens its own query. The answer is 0, -1173 for an empty table name, -1225 for no row, or
// the query's code.
int Get_Table_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                  O_Flds& target, std::string_view where, const O_Flds* keys, bool descending,
                  std::string_view order) {
    return Read_Table_Rec(session_id, table, fields, &target, where, keys, descending, order);
}

int Table_Rec_Found(std::string_view session_id, std::string_view table, const O_Flds* keys,
                    std::string_view where) {
    if (Is_Empty_Text(table)) return -1173;
    O_DB_Info* db = nullptr;
    // The table is resolved at every call, which is what lets Serves notice that it has moved to
    // another connection or name. A caller that already holds the resolution calls
    // Table_Rec_Found_On and saves this step.
    const T_Table_Target target = Resolve_Session_Table(session_id, table, db);
    return Table_Rec_Found_On(session_id, table, keys, where, target, db);
}

// Tries three ways, cheapest first: the kept statement by its shape with new values only, the kept
// statement by comparing the built lines, and a newly prepared one. `target` and `db` must come
// from resolving this same table for this session.
int Table_Rec_Found_On(std::string_view session_id, std::string_view table, const O_Flds* keys,
                       std::string_view where, const T_Table_Target& target, O_DB_Info* db) {
    if (Is_Empty_Text(table)) return -1173;
    T_Sql_Params params;
    // A kept read built from the same shape needs its values only, not its lines again.
    thread_local std::string shape;
    const bool shaped = Key_Read_Shape(session_id, table, keys, where, shape);
    // The shapes are compared before Serves, so the account and company scope is put together only
    // for a statement that may really be used.
    if (shaped && target.result == 0)
        if (T_Kept_Key_Read* found = Kept_Key_Reads().Find(session_id, table);
            found != nullptr && !found->shape.empty() && Same_Bytes(found->shape, shape) &&
            found->Serves(target, db, Condition_Scope(session_id))) {
            // The entries of the last read are overwritten from the first on, reusing their
            // buffers. For_Each_Where_Value has to visit the values in the order in which
            // Flds_To_Where_Text made their placeholders, as no lines are built here to check
            // against.
            plat::Db_Params& values = found->values;
            std::size_t count = 0;
            For_Each_Where_Value(
                keys, [&](const T_Bound_Value& value) { Put_Bound_Value(values, count, value); });
            // Cuts off entries left beyond those just written, so the statement gets exactly this
            // read's values.
            values.resize(count);
            const int result = found->query->Found_Again_Values(values);
            // Comes after the run, which still needs the values. The record lives on from save to
            // save and would otherwise hold on to the large ones.
            Release_Large_Values(values);
            return result;
        }
    // Fields, order and direction are fixed here, and Key_Read_Shape leaves them out for that
    // reason. If one of them came to vary from call to call, it would have to enter the shape as
    // well.
    Text_Lines lines = Read_Lines(session_id, table, "", where, keys, false, "", params);
    return Found_By_Kept_Read(session_id, table, std::move(lines), std::move(params), target, db,
                              shaped ? &shape : nullptr);
}

// No order is given, so when several rows match, the database decides which one comes back.
// Callers that care use Get_First_Rec or Get_Last_Rec with an order.
int Get_Rec(std::string_view session_id, std::string_view table, const O_Flds* keys,
            std::string_view fields, std::string_view where, O_Flds& target) {
    return Get_Table_Rec(session_id, table, fields, target, where, keys, false, "");
}

int Get_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                    std::string_view where, O_Flds& target) {
    if (info == nullptr) return -1173;
    return Get_Rec(session_id, info->Name(), keys, "", where, target);
}

int Get_Rec_Where(std::string_view session_id, std::string_view table, const O_Flds* keys,
                  std::string_view where, O_Flds& target) {
    return Get_Rec(session_id, table, keys, "", where, target);
}

int Get_Rec_Values(std::string_view session_id, std::string_view table, std::string_view key_names,
                   std::string_view fields, std::string_view where, O_Flds& target,
                   std::string_view key_values) {
    // `keys` owns the field list made from the names and values, and is passed on as a bare
    // pointer; it has to live until the read has returned.
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    return Get_Rec(session_id, table, keys.get(), fields, where, target);
}

int Get_Rec_Values_Info(std::string_view session_id, const O_Table_Info* info,
                        std::string_view key_names, std::string_view fields, std::string_view where,
                        O_Flds& target, std::string_view key_values) {
    if (info == nullptr) return -1173;
    return Get_Rec_Values(session_id, info->Name(), key_names, fields, where, target, key_values);
}

int Get_Rec_Values_Info_Where(std::string_view session_id, const O_Table_Info* info,
                              std::string_view key_names, std::string_view where, O_Flds& target,
                              std::string_view key_values) {
    return Get_Rec_Values_Info(session_id, info, key_names, "", where, target, key_values);
}

int Get_Rec_By_Key_Values(std::string_view session_id, std::string_view table,
                          std::string_view key_names, std::string_view where, O_Flds& target,
                          std::string_view key_values) {
    return Get_Rec_Values(session_id, table, key_names, "", where, target, key_values);
}

int Get_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                           std::string_view serial, O_Flds& target) {
    if (info == nullptr) return -1173;
    O_Flds keys;
    // The serial is given as a text field, whatever the type of the S_SERIAL column.
    keys.Add_Text_Fld("S_SERIAL", serial);
    return Get_Rec(session_id, info->Name(), &keys, "", "", target);
}

// The last row is read as the first one of the reversed order: with order "DOC_NO" and rows 3, 7
// and 9 the select sorts by "DOC_NO Desc" and row 9 is taken. With an empty order there is nothing
// to reverse, and any matching row may come.
int Get_Last_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                 std::string_view where, std::string_view order, O_Flds& target,
                 const O_Flds* keys) {
    return Get_Table_Rec(session_id, table, fields, target, where, keys, true, order);
}

// The values come before the names here, while Get_Last_Rec_Key_Values takes the names early and
// the values last. All are string views, so a mix-up compiles without a word.
int Get_Last_Rec_Values(std::string_view session_id, std::string_view table,
                        std::string_view fields, std::string_view where, std::string_view order,
                        O_Flds& target, std::string_view key_values, std::string_view key_names) {
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    return Get_Last_Rec(session_id, table, fields, where, order, target, keys.get());
}

int Get_Last_Rec_Key_Values(std::string_view session_id, std::string_view table,
                            std::string_view key_names, std::string_view where,
                            std::string_view order, O_Flds& target, std::string_view key_values) {
    return Get_Last_Rec_Values(session_id, table, "", where, order, target, key_values, key_names);
}

int Get_Last_Rec_Key_Values_Info(std::string_view session_id, const O_Table_Info* info,
                                 std::string_view key_names, std::string_view where,
                                 std::string_view order, O_Flds& target,
                                 std::string_view key_values) {
    if (info == nullptr) return -1173;
    return Get_Last_Rec_Key_Values(session_id, info->Name(), key_names, where, order, target,
                                   key_values);
}

// Takes the order text as written, so an item marked DESC in it still sorts downwards; "first"
// means first in that order.
int Get_First_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                  std::string_view where, std::string_view order, O_Flds& target,
                  const O_Flds* keys) {
    return Get_Table_Rec(session_id, table, fields, target, where, keys, false, order);
}

// As in Get_Last_Rec_Values, the key values stand before the key names in the argument list.
int Get_First_Rec_Values(std::string_view session_id, std::string_view table,
                         std::string_view fields, std::string_view where, std::string_view order,
                         O_Flds& target, std::string_view key_values, std::string_view key_names) {
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    return Get_First_Rec(session_id, table, fields, where, order, target, keys.get());
}

int Get_First_Rec_Key_Values(std::string_view session_id, std::string_view table,
                             std::string_view key_names, std::string_view where,
                             std::string_view order, O_Flds& target, std::string_view key_values) {
    return Get_First_Rec_Values(session_id, table, "", where, order, target, key_values, key_names);
}

int Get_Rec_Key_Op_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                        std::string_view where, std::string_view op, O_Flds& target) {
    O_Query query;
    // The keys serve twice, as conditions and as ascending order. With keys A=1 and B=5 and the
    // operator ">", the rows with A=1 and B above 5 are sorted by A and B, and the first one is
    // the nearest after 5.
    const int result =
        Open_Rec_Key_Op_Query_By_Info(session_id, info, keys, &query, where, op, Logic_False, keys);
    if (result == 0) {
        std::unique_ptr<O_Flds> row = query.Row_To_Flds();
        if (row) target.Add_Flds(*row);
    }
    return result;
}

// ---- One field

std::unique_ptr<O_Fld> Get_Table_Fld(std::string_view session_id, std::string_view table,
                                     std::string_view key_names, std::string_view where,
                                     std::string_view fld_name, std::string_view key_values) {
    // The answer is never nil: with no field name, no row or no such column it is an unnamed,
    // empty text field. The routines below rely on this and read from it without a test.
    auto result = O_Fld::Create_Text("", "");
    if (Is_Empty_Text(fld_name)) return result;
    O_Flds row;
    const auto keys = Create_Flds_With_Values(key_names, key_values);
    // The whole row is read and the field looked up in it afterwards, so an unknown field name
    // gives the empty answer instead of a failed select.
    if (Get_Rec(session_id, table, keys.get(), "", where, row) == 0)
        if (const O_Fld* fld = row.Fld_Is_Exist(fld_name)) {
            result->set_Fld_Name(fld->Fld_Name());
            result->Assign(fld);
        }
    return result;
}

long double Get_Fld_Num(std::string_view session_id, const O_Table_Info* info,
                        std::string_view key_names, std::string_view fld_name,
                        std::string_view key_values) {
    // The temporary field lives until the end of the statement, long enough to read its number. A
    // missing row cannot be told from a field that holds the value of an empty text.
    return Get_Table_Fld(session_id, Name_Of(info), key_names, "", fld_name, key_values)->AsNum();
}

void Get_Fld_Date_Info(std::string_view session_id, const O_Table_Info* info,
                       std::string_view key_names, std::string& date, std::string_view fld_name,
                       std::string_view key_values) {
    // `date` is overwritten in every case: when nothing was found it receives the text of the
    // empty field, not its earlier content.
    date = Get_Table_Fld(session_id, Name_Of(info), key_names, "", fld_name, key_values)->AsText();
}

void Get_Fld_Text_Info(std::string_view session_id, const O_Table_Info* info,
                       std::string_view key_names, std::string& text, std::string_view fld_name,
                       std::string_view key_values) {
    Get_Fld_Text(session_id, Name_Of(info), key_names, text, fld_name, key_values);
}

void Get_Fld_Text(std::string_view session_id, std::string_view table, std::string_view key_names,
                  std::string& text, std::string_view fld_name, std::string_view key_values) {
    // As with the date, an earlier content of `text` is lost even when no row was found.
    text = Get_Table_Fld(session_id, table, key_names, "", fld_name, key_values)->AsText();
}

T_Logic Get_Fld_Logic(std::string_view session_id, std::string_view table,
                      std::string_view key_names, std::string_view fld_name,
                      std::string_view key_values) {
    return Get_Table_Fld(session_id, table, key_names, "", fld_name, key_values)->AsLogic();
}

// ---- Counts, lists and existence

int Get_Rec_Count(std::string_view session_id, const O_Table_Info* info, std::string_view where) {
    // 0 stands for a nil info, a missing table, a failed count and a table without matching rows
    // alike, so it does not prove that the table was read.
    if (info == nullptr || Table_Exist(session_id, info->Name()) != 0) return 0;
    std::string condition;
    // This select does not go through Select_Lines, so the dictionary filter has to be joined to
    // the where text here; without it the count would take in rows that the other reads leave out.
    Add_And_Condition(where, Get_Table_Dict_Filter(session_id, info, "", Logic_False), condition);
    Text_Lines lines{" Select Count(*) as RECORDCOUNT From &" + info->Name() + " A"};
    if (!condition.empty()) lines.add(" Where " + condition);
    O_Flds row;
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    // The name must match the column alias given in the select above.
    return row.Name_AsInt("RECORDCOUNT");
}

// The values are added after those already in `values`, sorted by the field itself. Equal values
// are not merged: rows with A, A and B add three lines.
int Get_Fld_Values_List(std::string_view session_id, std::string_view table,
                        std::string_view fld_name, Text_Lines& values, std::string_view where) {
    Text_Lines order{fld_name};
    O_Query query;
    if (Open_Rec_Query_Lines(session_id, table, nullptr, &query, where, Logic_False, &order) != 0)
        return -1;
    bool read = false;
    for (query.First(); !query.Eof(); query.Next()) {
        values.add(query.AsText(fld_name));
        read = true;
    }
    // -1 means no row as well as a failed opening.
    return read ? 0 : -1;
}

int Table_Exist(std::string_view session_id, std::string_view table) {
    return Table_Exist_By_Name(session_id, table);
}

// ---- Queries opened for the caller

int Select_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                         std::string_view fields, O_Query& query, std::string_view order,
                         std::string_view where) {
    // A nil info arrives as an empty name and is answered with -1173. All matching rows are
    // selected, not just one.
    return Select_Table_Sql(session_id, Name_Of(info), where, query, false, false, order, fields,
                            nullptr);
}

int Open_Table_Query(std::string_view session_id, std::string_view table, std::string_view fields,
                     O_Query& query, std::string_view order, std::string_view where) {
    if (Is_Empty_Text(table)) return -1173;
    return Select_Table_Sql(session_id, table, where, query, false, false, order, fields, nullptr);
}

std::unique_ptr<O_Query> Open_New_Query(std::string_view session_id, std::string_view table,
                                        std::string_view where, std::string_view order) {
    auto query = std::make_unique<O_Query>();
    // The code of the opening is not handed on. The query comes back in every case, so the caller
    // has to ask the query itself whether it is active and has rows.
    Select_Table_Sql(session_id, table, where, *query, false, false, order, "*", nullptr);
    return query;
}

std::unique_ptr<O_Query> Open_New_Query_By_Info(std::string_view session_id,
                                                const O_Table_Info* info, std::string_view where,
                                                std::string_view order) {
    return Open_New_Query(session_id, Name_Of(info), where, order);
}

std::unique_ptr<O_Query> Open_Registered_Query(std::string_view session_id, std::string_view table,
                                               std::string_view where, std::string_view order) {
    // A nil info from the registry leads to an empty table name, and the query then comes back
    // unopened.
    return Open_New_Query_By_Info(session_id, Get_Table_Info(session_id, table), where, order);
}

int Open_Rec_Query_Lines(std::string_view session_id, std::string_view table,
                         const Text_Lines* conditions, O_Query* query, std::string_view where,
                         T_Logic descending, const Text_Lines* order_names,
                         const T_Sql_Params* params) {
    if (Is_Empty_Text(table)) return -1173;
    std::string order;
    // The names are joined with blanks only, so the commas must be in the lines already, as
    // Get_Fld_Names_Lines writes them: "CODE" and ",NAME" become "CODE ,NAME". Descending_Order
    // depends on those commas too.
    if (order_names != nullptr)
        for (const Text_Line& name : *order_names) order += (order.empty() ? "" : " ") + name.text;
    // Without a query from the caller a local one is opened and destroyed at the return; such a
    // call tells only whether rows exist.
    std::unique_ptr<O_Query> own;
    if (query == nullptr) {
        own = std::make_unique<O_Query>();
        query = own.get();
    }
    // A copy, because the where text is appended to it and the caller's list must stay unchanged.
    Text_Lines lines;
    if (conditions != nullptr) lines = *conditions;
    if (!where.empty()) {
        if (!lines.empty()) lines.add(" And ");
        lines.add(where);
    }
    // The where text is passed as empty since it is already among the lines; giving it again would
    // repeat the condition. If no line came together, the select gets no condition from here.
    return Select_Table_Sql(session_id, table, "", *query, false, descending == Logic_True, order,
                            "", &lines, params);
}

int Open_Rec_Query_Lines_By_Info(std::string_view session_id, const O_Table_Info* info,
                                 const Text_Lines* conditions, O_Query* query,
                                 std::string_view where, T_Logic descending,
                                 const Text_Lines* order_names) {
    if (info == nullptr) return -1173;
    return Open_Rec_Query_Lines(session_id, info->Name(), conditions, query, where, descending,
                                order_names);
}

int Open_Rec_Query(std::string_view session_id, std::string_view table, const O_Flds* keys,
                   O_Query* query, std::string_view where, T_Logic descending,
                   const O_Flds* order_flds) {
    T_Sql_Params params;
    // Fills `params` along with the conditions, so both have to go to the opening below. A nil
    // `order_flds` gives an empty list and so no order.
    const Text_Lines conditions = Flds_To_Where_Text("", keys, false, params);
    const Text_Lines order = order_flds ? Get_Fld_Names_Lines(*order_flds) : Text_Lines();
    return Open_Rec_Query_Lines(session_id, table, &conditions, query, where, descending, &order,
                                &params);
}

int Open_Rec_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                           const O_Flds* keys, O_Query* query, std::string_view where,
                           T_Logic descending, const O_Flds* order_flds) {
    if (info == nullptr) return -1173;
    return Open_Rec_Query(session_id, info->Name(), keys, query, where, descending, order_flds);
}

int Open_Rec_Key_Op_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                                  const O_Flds* keys, O_Query* query, std::string_view where,
                                  std::string_view op, T_Logic descending,
                                  const O_Flds* order_flds) {
    if (info == nullptr) return -1173;
    T_Sql_Params params;
    Text_Lines conditions = Flds_To_Where_Text("", keys, false, params);
    // Only the last key is compared with `op`; those before it keep "=". The order of the keys
    // therefore matters: the one to be compared by range has to come last.
    if (!conditions.empty()) {
        std::string& last = conditions[conditions.count() - 1];
        // The first "=" is the operator that follows the column name: with ">", "DOC_NO=:DOC_NO"
        // becomes "DOC_NO>:DOC_NO". A later "=" on the line is not touched, and a line without one
        // keeps its condition as it is.
        const std::size_t eq = last.find('=');
        if (eq != std::string::npos)
            last = last.substr(0, eq) + std::string(op) + last.substr(eq + 1);
    }
    const Text_Lines order = order_flds ? Get_Fld_Names_Lines(*order_flds) : Text_Lines();
    return Open_Rec_Query_Lines(session_id, info->Name(), &conditions, query, where, descending,
                                &order, &params);
}

// ---- Results into a data table

void Query_To_Data_Table(O_Query& query, O_Data_Table& table) {
    // A query that is not open returns before the table is cleared, so the table keeps its earlier
    // columns and rows.
    if (!query.Active()) return;
    table.Clear();
    query.First();
    const std::unique_ptr<O_Flds> defs = query.FieldDefs2flds();
    for (int i = 0; i < defs->count(); ++i) {
        const O_Fld* fld = defs->Get(i);
        table.Add_Column(fld->Fld_Name(), fld->Data_Type(), fld->Fld_Name());
    }
    // Each column read by its name, as AsText reads it (the first column of the name), found
    // once for all the rows.
    std::vector<int> columns;
    // The positions are looked up once, in the order in which the table's columns were added, so
    // index i means the same field in `defs`, `columns` and the table.
    for (int i = 0; i < defs->count(); ++i)
        columns.push_back(query.Column_Of(defs->Get(i)->Fld_Name()));
    for (; !query.Eof(); query.Next()) {
        // Add_Empty_Row answers the new number of rows, while rows are numbered from 0: the first
        // call gives 1 and the values go to row 0.
        const int row = table.Add_Empty_Row() - 1;
        for (int i = 0; i < defs->count(); ++i)
            table.Set_Value_astext(row, i, query.AsText_At(columns[static_cast<std::size_t>(i)]));
    }
    // The copying left the query at its end; both are set back to their first row for the caller.
    query.First();
    table.First();
}

int Fast_Sql_To_Data_Table(std::string_view session_id, const Text_Lines& lines, O_DB_Info* db_info,
                           O_Data_Table& table, const O_Flds* value_flds) {
    // Has to come before the query is opened, as in the kept reads.
    Install_Query_Preparation();
    O_Query query;
    query.set_SQL(lines);
    if (value_flds != nullptr) query.set_Query_Flds(value_flds);
    // Only a given connection is set; with nil the query is opened by the session id alone.
    if (db_info != nullptr) query.set_db_info(db_info);
    const int result = query.Open_fast_query(session_id);
    // On a failure the table is not touched and still shows its earlier content.
    if (result == 0) Query_To_Data_Table(query, table);
    return result;
}

int Fast_Sql_To_Data_Table_Params(std::string_view session_id, const Text_Lines& lines,
                                  const O_Flds* value_flds, O_Data_Table& table) {
    return Fast_Sql_To_Data_Table(session_id, lines, nullptr, table, value_flds);
}

int Sql_Lines_To_Data_Table(std::string_view session_id, const Text_Lines& lines,
                            O_Data_Table& table) {
    return Fast_Sql_To_Data_Table(session_id, lines, nullptr, table, nullptr);
}

int Select_Alias_To_Data_Table(std::string_view session_id, std::string_view alias,
                               std::string_view table, O_Data_Table& data, std::string_view where,
                               std::string_view order, std::string_view fields) {
    // With alias "D", table "DOCS" and no fields the lines are "select D.*" and "from &DOCS D".
    // The prefix is put once, before the whole list, so "CODE,NAME" becomes "D.CODE,NAME" and
    // further names must bring their own alias.
    const std::string prefix = Is_Empty_Text(alias) ? std::string() : std::string(alias) + ".";
    Text_Lines lines{"select " + prefix + (Is_Empty_Text(fields) ? "*" : std::string(fields)),
                     "from &" + std::string(table) + " " + std::string(alias)};
    // Unlike Select_Lines, this routine adds no dictionary filter to the lines; the conditions are
    // just the caller's where text.
    if (!Is_Empty_Text(where)) lines.add("where " + std::string(where));
    if (!Is_Empty_Text(order)) lines.add("order by " + std::string(order));
    return Sql_Lines_To_Data_Table(session_id, lines, data);
}

int Select_To_Data_Table(std::string_view session_id, std::string_view table,
                         std::string_view fields, O_Data_Table& data, std::string_view where,
                         std::string_view order) {
    // The argument order changes on the way: the fields stand third here and last in the routine
    // called, and the empty alias leaves the columns without a prefix.
    return Select_Alias_To_Data_Table(session_id, "", table, data, where, order, fields);
}

// The order comes before the where text in this signature, the other way round from
// Select_To_Data_Table.
int Select_All_To_Data_Table(std::string_view session_id, std::string_view table,
                             std::string_view order, O_Data_Table& data, std::string_view where) {
    return Select_To_Data_Table(session_id, table, "*", data, where, order);
}

Text_Lines Get_Fld_Names_Lines(const O_Flds& flds) {
    Text_Lines lines;
    for (int i = 0; i < flds.count(); ++i) {
        const O_Fld* fld = flds.Get(i);
        if (fld == nullptr) continue;
        // The comma depends on whether a line exists already, not on the index, so a nil field at
        // the start leaves no leading comma. Fields "Code" and "Name" give "CODE" and ",NAME",
        // ready to be joined into an ORDER By text.
        lines.add(std::string(lines.empty() ? "" : ",").append(Upper_Text(fld->Fld_Name())));
    }
    return lines;
}

}  // namespace qzv
