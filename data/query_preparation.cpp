// The rewriting steps of a query's SQL lines.
#include "data/query_preparation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/query.h"
#include "data/sessions.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/table_resolution_scope.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

bool Has_Quote(std::string_view text) {
    for (const char c : text)
        if (c == '"' || c == '\'') return true;
    return false;
}

// Text from `open` to `close` (or the end) found from `from` on (byte offsets, case-sensitive,
// marks inside quoted literals not counting); `from` moves past the closing mark. False when
// `open` is not there.
bool Marked_Part(std::string_view line, std::string_view open, std::string_view close,
                 std::size_t& from, std::string& part) {
    const std::size_t start = Find_Sql_Mark(line, open, from);
    if (start == std::string_view::npos) return false;
    const std::size_t body = start + open.size();
    const std::size_t end =
        close.empty() ? std::string_view::npos : Find_Sql_Mark(line, close, body);
    if (end == std::string_view::npos) {
        part = std::string(line.substr(body));
        from = line.size();
    } else {
        part = std::string(line.substr(body, end - body));
        from = end + close.size();
    }
    return true;
}

// The alias of the table in the processed lines; when the table is not there, "TBL_" + its table
// id, and the table goes to the head of the FROM list.
std::string Table_Alias_In_Sql(std::string_view session_id, Text_Lines& processed,
                               std::string_view table) {
    int index = -1;
    std::string alias;
    if (Get_Sql_Table_Alias(processed, table, index, alias)) return alias;
    const O_Table_Info* entry = Get_Table_Info(session_id, table);
    alias = Table_Alias_Name(entry != nullptr ? entry->Table_Id() : std::string(), "");
    std::string table_text(1, '&');
    table_text.append(table).append(" ").append(alias);
    Add_From_Table(processed, table_text);
    return alias;
}

char Upper_Char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Pos_Text(word, text) > 0 for an upper-case word, without upper-cased copies.
bool Holds_Word(std::string_view text, std::string_view upper_word) {
    return std::search(text.begin(), text.end(), upper_word.begin(), upper_word.end(),
                       [](char a, char b) { return Upper_Char(a) == b; }) != text.end();
}

// upper == Upper_Text(text), without the copy.
bool Is_Upper_Of(std::string_view upper, std::string_view text) {
    return upper.size() == text.size() &&
           std::equal(text.begin(), text.end(), upper.begin(),
                      [](char a, char b) { return Upper_Char(a) == b; });
}

bool Is_Alias_Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c >= 128;
}

}  // namespace

void Expand_Join_Tables(Text_Lines& processed, const O_2Joined_Tables_List& joined) {
    for (int i = 0; i < processed.count(); ++i) {
        if (processed[i].find('^') == std::string::npos) continue;
        const std::size_t at = Upper_Text(Sql_Without_Literals(processed[i])).find("^JOIN_TABLES");
        if (at == std::string::npos) continue;
        processed[i] = processed[i].substr(0, at);
        Insert_Strings(processed, Joined_Tables_To_Join_Text(joined), i + 1);
        return;
    }
}

void Add_Dict_Filter_Macros(std::string_view session_id, const Text_Lines& obj_where,
                            Text_Lines& processed) {
    Text_Lines pieces;
    for (const Text_Line& item : obj_where) {
        const std::string& line = item.text;
        std::size_t from = 0;
        std::string dict_id, table2, expr;
        if (!Marked_Part(line, "##", "%%", from, dict_id)) {
            pieces.add(line);
            continue;
        }
        const bool has_table2 = Marked_Part(line, "^^", "@@", from, table2);
        const bool has_expr = Marked_Part(line, "$$", "", from, expr);
        const O_Dict* dict = Get_Dict_By_Id(session_id, Trim_Text(dict_id));
        if (dict == nullptr) continue;
        const int first_piece = pieces.count();
        const std::string a1 =
            Table_Alias_In_Sql(session_id, processed, dict->master_Table_Info_Name());
        std::string filter;
        dict->Dict_Filter(a1, Logic_False, filter);
        std::string condition = filter;
        if (!filter.empty()) pieces.add(" (" + filter + ") And ");
        if (has_table2) {
            const std::string a2 = Table_Alias_In_Sql(session_id, processed, Trim_Text(table2));
            // The second table may keep the dictionary under another column (its field map).
            std::string key2;
            Get_Mapped_AFld_Name(session_id, dict->FId, Trim_Text(table2), key2, "");
            condition = a1 + "." + dict->AFld_Name() + "=" + a2 + "." + key2;
            pieces.add("(" + condition + ") ");
        }
        if (has_expr) condition = a1.empty() ? expr : a1 + "." + expr;
        if (pieces.count() > first_piece) pieces.add("And");
        pieces.add("(" + condition + ")");
    }
    if (pieces.empty()) return;
    pieces.insert(0, "(");
    pieces.add(")");
    Add_Where_Lines(processed, pieces);
}

void Add_Account_Comp_Conditions(std::string_view session_id, Text_Lines& processed) {
    const bool multi_account = Main_Data().is_multi_account;
    const bool multi_comp = Main_Data().is_multi_comp;
    if (!multi_account && !multi_comp) return;
    static constexpr std::array<std::string_view, 7> not_aliases = {
        "ORDER", "GROUP", "WHERE", "UNION", "SELECT", "DELETE", "UPDATE"};
    std::vector<std::string> aliases;
    bool pending = false;
    auto condition_text = [&] {
        std::string text;
        for (const std::string& alias : aliases) {
            const std::string prefix = alias.empty() ? std::string() : alias + ".";
            if (multi_account)
                text = And_Condition(
                    text,
                    prefix + "S_ACC_ID=" + Sql_Text_Literal(Get_Session_Account_Id(session_id)));
            if (multi_comp)
                text = And_Condition(
                    text, prefix + "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)));
        }
        aliases.clear();
        return text;
    };
    auto rebuild = [](const Text_Lines& pieces) {
        std::string line;
        for (const Text_Line& p : pieces) {
            if (Is_Empty_Text(p.text)) continue;
            if (!line.empty()) line += " ";
            line += p.text;
        }
        return line;
    };
    // The quoted literals of a line stand aside while it is cut into words and built again: a
    // typed "&" or "where" is no table and no clause, and its blanks stay as they were typed.
    std::vector<std::string> literals;
    auto set_aside = [&literals](const std::string& line) {
        literals.clear();
        std::string out;
        std::size_t from = 0;
        while (from < line.size()) {
            const std::size_t quote = line.find_first_of("\"'", from);
            if (quote == std::string::npos) break;
            std::size_t end = quote + 1;
            while (end < line.size()) {
                if (line[end] == line[quote]) {
                    if (end + 1 < line.size() && line[end + 1] == line[quote]) {
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                ++end;
            }
            out.append(line, from, quote - from);
            out += '\x01';
            out += std::to_string(literals.size());
            out += '\x01';
            literals.push_back(line.substr(quote, end - quote));
            from = end;
        }
        if (from < line.size()) out.append(line, from, std::string::npos);
        return out;
    };
    auto put_back = [&literals](const std::string& line) {
        if (literals.empty()) return line;
        std::string out;
        std::size_t from = 0;
        for (;;) {
            const std::size_t open = line.find('\x01', from);
            const std::size_t close =
                open == std::string::npos ? open : line.find('\x01', open + 1);
            if (close == std::string::npos) break;
            out.append(line, from, open - from);
            out += literals[std::stoul(line.substr(open + 1, close - open - 1))];
            from = close + 1;
        }
        out.append(line, from, std::string::npos);
        return out;
    };
    for (int i = 0; i < processed.count(); ++i) {
        Text_Lines pieces;
        const bool quoted = processed[i].find_first_of("\"'") != std::string::npos;
        Split_At_Chars(quoted ? set_aside(processed[i]) : processed[i], " #(),:", true, pieces);
        if (i == 0)
            for (const Text_Line& p : pieces)
                if (Same_Text(p.text, "INSERT")) return;
        for (int k = 0; k < pieces.count(); ++k) {
            if (pieces[k].find('&') == std::string::npos) continue;
            std::string alias;
            if (k + 1 < pieces.count()) {
                alias = Trim_Upper_Text(pieces[k + 1]);
                if (alias.empty() && k + 2 < pieces.count()) alias = Trim_Upper_Text(pieces[k + 2]);
            }
            for (std::string_view word : not_aliases)
                if (alias == word) alias.clear();
            aliases.push_back(alias);
            pending = true;
            break;
        }
        int where = -1;
        for (int k = 0; k < pieces.count() && where < 0; ++k)
            if (Same_Text(pieces[k], "WHERE")) where = k;
        if (where >= 0) {
            if (!aliases.empty()) {
                pieces.insert(where + 1, condition_text() + " and ");
                processed[i] = quoted ? put_back(rebuild(pieces)) : rebuild(pieces);
                pending = false;
            }
            continue;
        }
        if (!pending) continue;
        int at = -1;
        for (std::string_view word : {"ORDER", "GROUP"}) {
            for (int k = 0; k < pieces.count() && at < 0; ++k)
                if (Same_Text(pieces[k], word)) at = k;
            if (at >= 0) break;
        }
        if (at >= 0 && !aliases.empty()) {
            pieces.insert(at, "where " + condition_text());
            processed[i] = quoted ? put_back(rebuild(pieces)) : rebuild(pieces);
            pending = false;
        }
    }
    if (pending && !aliases.empty()) processed.add("where " + condition_text());
}

void Add_Table_Alias(T_Tables_Met& tables, std::string_view after_name, std::string_view name,
                     T_Logic left_join, std::string_view dict_id) {
    for (const T_Table_Met& met : tables)
        if (Is_Upper_Of(met.Table_Info_Name, name)) return;
    const std::string_view text = Trim_View(after_name);
    std::size_t n = 0;
    while (n < text.size() && Is_Alias_Char(static_cast<unsigned char>(text[n]))) ++n;
    tables.push_back(
        {std::string(text.substr(0, n)), std::string(dict_id), Upper_Text(name), left_join});
}

int Resolve_Table_Names(std::string_view session_id, Text_Lines& processed, bool extras,
                        const Table_Target_Finder& finder, T_Tables_Met* tables,
                        std::string& native_driver) {
    for (Text_Line& item : processed.items()) {
        // The line trimmed on the right is its first `n` characters.
        std::size_t n = item.text.size();
        while (n > 0 && static_cast<unsigned char>(item.text[n - 1]) <= ' ' &&
               Is_Trim_Char(item.text[n - 1]))
            --n;
        if (item.text.find('&') == std::string::npos) {
            // Nothing to resolve: the line is only trimmed, in place.
            if (n != item.text.size()) item.text.resize(n);
            continue;
        }
        // The line is rebuilt apart (read from the item until its first name is replaced): a
        // line whose table is refused stays as it was.
        std::string line;
        bool replaced = false;
        // Nothing before the first "&" holds one: each search goes on from the last "&" found
        // (its table's SQL name stands there now).
        std::size_t from = 0;
        for (;;) {
            const std::string_view whole =
                replaced ? std::string_view(line) : std::string_view(item.text).substr(0, n);
            const std::size_t amp = whole.find('&', from);
            if (amp == std::string::npos) break;
            if (Has_Quote(whole.substr(0, amp + 1))) break;
            from = amp;
            std::size_t end = amp + 1;
            while (end < whole.size() && whole[end] != ' ' && whole[end] != '.') ++end;
            // The line without "&NAME" is `before` and `after`; `after` starts with a blank or a
            // dot (or is empty), so no letters of a word run across the gap between them.
            const std::string_view name = whole.substr(amp + 1, end - amp - 1);
            const std::string_view before = whole.substr(0, amp);
            const std::string_view after = whole.substr(end);
            O_Table_Info* entry = T_Table_Resolution_Scope::Table_Info(session_id, name);
            if (entry == nullptr) return -1173;
            const T_Table_Target target = finder(*entry);
            if (target.result != 0) return target.result;
            const auto holds = [&](std::string_view word) {
                return Holds_Word(before, word) || Holds_Word(after, word);
            };
            const T_Logic left_join =
                tables != nullptr && holds("LEFT") && holds("OUTER") ? Logic_True : Logic_False;
            if (tables != nullptr)
                Add_Table_Alias(*tables, after, name, left_join, entry->Dict_Id());
            native_driver = target.native_driver;
            // The SQL name stands in the place of "&NAME", a blank on each side.
            std::string rebuilt;
            rebuilt.reserve(before.size() + target.sql_name.size() + 2 + after.size());
            rebuilt.append(before)
                .append(1, ' ')
                .append(target.sql_name)
                .append(1, ' ')
                .append(after);
            line = std::move(rebuilt);
            replaced = true;
            if (extras && target.driver == "MSSQL") {
                line = Add_NoLock_Hint(line, target.sql_name,
                                       Text_Length(std::string_view(line).substr(0, amp + 1)));
                from = 0;  // the hint rewrote the line
            }
        }
        if (replaced)
            item.text = std::move(line);
        else
            item.text.resize(n);
    }
    return 0;
}

void Add_Tables_Dict_Filters(std::string_view session_id, const T_Tables_Met& tables,
                             Text_Lines& processed) {
    Text_Lines conditions;
    for (const T_Table_Met& met : tables)
        if (!Is_Empty_Text(met.Dict_Id) && met.is_left_join == Logic_False)
            Add_Dict_Filter(session_id, met.Dict_Id, met.Alias, conditions);
    if (!conditions.empty()) Add_Union_Where_Lines(processed, conditions);
}

void Add_Site_And_Report_Filters(std::string_view session_id, std::string_view site_alias,
                                 const Text_Lines* report_filter, Text_Lines& processed) {
    if (!Is_Empty_Text(site_alias) &&
        Get_Session_Main_Params(session_id).Add_Site_Field() != Logic_False) {
        Text_Lines site;
        Get_Site_Filter_Lines(session_id, site_alias, site);
        if (!site.empty()) Add_Union_Where_Lines(processed, site);
    }
    if (report_filter != nullptr && !report_filter->empty())
        Add_Union_Where_Lines(processed, *report_filter);
}

namespace {

// The renames of the driver, applied to SQL text outside quoted literals only: a value such as
// "a||b" or "NUMERIC" stays as it was typed.
std::string Rename_For_DB(std::string_view driver, std::string_view sql) {
    if (driver == "MSSQL") return Sql_Concat_For_DB(driver, sql);
    std::string out(sql);
    if (driver == "ORACLE") {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> renames = {{
            {"VARCHAR2", "VAR_CHAR_ORA"},
            {"SUBSTRING(", "SUBSTR("},
            {"=*", "(+)="},
            {"NUMERIC", "NUMBER"},
            {"VARCHAR", "VARCHAR2"},
            {"VAR_CHAR_ORA", "VARCHAR2"},
        }};
        for (const auto& [from, to] : renames) out = Replace_Text(out, from, to);
    } else if (driver == "MSACCESS") {
        out = Replace_Text(out, "SUBSTRING(", "SUBSTR(");
    }
    return out;
}

// The places of a line where the wildcards of a LIKE count: outside quoted literals and inside
// the literal that stands right after a LIKE (its pattern). A literal compared otherwise is a
// value, and a "***" or "%" in it stays as it was typed. Empty when the line has no LIKE.
std::vector<bool> Like_Places(std::string_view line) {
    const std::string blank = Upper_Text(Sql_Without_Literals(line));
    std::vector<bool> places;
    for (std::size_t at = blank.find(" LIKE "); at != std::string::npos;
         at = blank.find(" LIKE ", at + 1)) {
        if (places.empty()) {
            places.resize(line.size());
            for (std::size_t i = 0; i < line.size(); ++i) places[i] = blank[i] != '\x01';
        }
        std::size_t q = at + 6;
        while (q < line.size() && line[q] == ' ') ++q;
        if (q >= line.size() || (line[q] != '"' && line[q] != '\'')) continue;
        // The pattern runs to its closing quote (a doubled quote stands for one).
        for (std::size_t i = q + 1; i < line.size(); ++i) {
            places[i] = true;
            if (line[i] != line[q]) continue;
            if (i + 1 < line.size() && line[i + 1] == line[q]) {
                places[++i] = true;
                continue;
            }
            break;
        }
    }
    return places;
}

}  // namespace

std::string Sql_Line_For_DB(std::string_view driver, std::string_view line, bool is_bde) {
    std::string text(line);
    const std::vector<bool> places = Like_Places(line);
    if (!places.empty()) {
        // "***" becomes "%" (under Access with BDE "*", and every "%" then becomes "*" too).
        const bool access = driver == "MSACCESS" && is_bde;
        text.clear();
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (places[k] && line.substr(k, 3) == "***") {
                text += access ? '*' : '%';
                k += 2;
            } else {
                text += access && places[k] && line[k] == '%' ? '*' : line[k];
            }
        }
    }
    if (driver != "MSSQL" && driver != "ORACLE" && driver != "MSACCESS") return text;
    // Pieces outside quotes are renamed; a quoted piece ('...' or "...") is copied as it is.
    std::string out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t quote = text.find_first_of("\"'", from);
        if (quote == std::string::npos) {
            out += Rename_For_DB(driver, std::string_view(text).substr(from));
            break;
        }
        out += Rename_For_DB(driver, std::string_view(text).substr(from, quote - from));
        std::size_t end = text.find(text[quote], quote + 1);
        end = end == std::string::npos ? text.size() : end + 1;
        out.append(text, quote, end - quote);
        from = end;
    }
    return out;
}

void Rewrite_Lines_For_DB(std::string_view driver, Text_Lines& processed, bool is_bde) {
    // Other drivers change only the "***" of a LIKE line: a line without it stays as it is.
    const bool renames = driver == "MSSQL" || driver == "ORACLE" || driver == "MSACCESS";
    for (int i = 0; i < processed.count(); ++i)
        if (renames || processed[i].find("***") != std::string::npos)
            processed[i] = Sql_Line_For_DB(driver, processed[i], is_bde);
}

std::string Sql_Quoted_Literal(std::string_view, std::string_view text) {
    // Every connection reads "\" as itself (MariaDB runs with NO_BACKSLASH_ESCAPES): only the
    // quote is doubled.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

void Bind_Text_Literals(std::string_view driver, Text_Lines& processed, T_Sql_Params& params) {
    if (std::none_of(processed.begin(), processed.end(), [](const Text_Line& line) {
            return line.text.find('"') != std::string::npos;
        }))
        return;
    std::string first_word;
    for (const Text_Line& line : processed) {
        const std::string t = Trim_Text(line.text);
        if (t.empty()) continue;
        first_word = Upper_Text(t.substr(0, t.find_first_of(" \t\r\n(")));
        break;
    }
    const bool definition = first_word == "CREATE" || first_word == "ALTER" || first_word == "DROP";
    // A literal may run over lines; it then ends up on the line where it began.
    bool in_literal = false;
    std::string value;
    int literal_line = -1;
    std::size_t literal_at = 0;
    for (int i = 0; i < processed.count(); ++i) {
        // A line without a double quote, outside a literal, stays as it is.
        if (!in_literal && processed[i].find('"') == std::string::npos) continue;
        const std::string line = processed[i];
        std::string out;
        char skip_to = 0;  // inside a single-quoted or back-quoted text
        if (in_literal) value += "\r\n";
        for (std::size_t k = 0; k < line.size(); ++k) {
            const char c = line[k];
            if (in_literal) {
                if (c != '"') {
                    value += c;
                } else if (k + 1 < line.size() && line[k + 1] == '"') {
                    value += '"';
                    ++k;
                } else {
                    in_literal = false;
                    const std::string text =
                        definition ? Sql_Quoted_Literal(driver, value) : params.Add(IS_TEXT, value);
                    if (literal_line == i) {
                        out.insert(literal_at, text);
                    } else {
                        processed[literal_line].insert(literal_at, text);
                    }
                }
                continue;
            }
            if (skip_to != 0) {
                if (c == skip_to) skip_to = 0;
                out += c;
                continue;
            }
            if (c == '\'' || c == '`') {
                skip_to = c;
                out += c;
                continue;
            }
            if (c == '"') {
                in_literal = true;
                value.clear();
                literal_line = i;
                literal_at = out.size();
                continue;
            }
            out += c;
        }
        processed[i] = out;
    }
    // An unclosed quote keeps its text as a value all the same.
    if (in_literal)
        processed[literal_line].insert(literal_at, definition ? Sql_Quoted_Literal(driver, value)
                                                              : params.Add(IS_TEXT, value));
}

// ---- The preparation of a query, in its fixed order

namespace {

// The SQL name and drivers of a table on its session connection with every input they are made
// of: the entry's naming parts, the company part, and the connection's driver, owner, user,
// database name and native driver. They serve again while each input reads the same, whatever
// was registered or reconnected in between. A few are kept, chosen by the table id.
struct Known_Target {
    bool used = false;
    T_DB_TYPE type = NO_DB_TYPE;
    t_name_type name_type = ntnone;
    std::string module_id, table_id, comp_part, driver_name, owner, user_name, db_name, native;
    // On an SQL driver the database name is the stored one trimmed: the stored one is compared
    // (db_name stays empty); on another driver DB_Name() is.
    bool sql = false;
    std::string sql_db_name;
    T_Table_Target target;

    bool Same_DB_Name(const O_DB_Info& db) const {
        return sql ? sql_db_name == db.db_data().Sql_DB_Name : db_name == db.DB_Name();
    }

    bool Holds(const O_Table_Info& entry, std::string_view comp, const O_DB_Info& db) const {
        return used && type == entry.DB_Type() && name_type == entry.Name_type &&
               table_id == entry.Table_Id_View() && module_id == entry.Module_Id_View() &&
               comp_part == comp && driver_name == db.Driver_Name() && owner == db.DB_Owner() &&
               user_name == db.User_Name() && native == db.db_data().Native_Driver_Name &&
               Same_DB_Name(db);
    }

    void Keep(const O_Table_Info& entry, std::string_view comp, const O_DB_Info& db,
              const T_Table_Target& answer) {
        type = entry.DB_Type();
        name_type = entry.Name_type;
        module_id.assign(entry.Module_Id_View());
        table_id.assign(entry.Table_Id_View());
        comp_part.assign(comp);
        driver_name = db.Driver_Name();
        owner = db.DB_Owner();
        user_name = db.User_Name();
        native = db.db_data().Native_Driver_Name;
        sql = db.Is_Sql() == Logic_True;
        if (sql) {
            sql_db_name = db.db_data().Sql_DB_Name;
            db_name.clear();
        } else {
            db_name = db.DB_Name();
        }
        target = answer;
        used = true;
    }
};

Known_Target& Known_Target_Slot(std::string_view table_id) {
    static std::array<Known_Target, 16> slots;
    std::size_t h = table_id.size();
    for (const char c : table_id) h = h * 31 + static_cast<unsigned char>(c);
    return slots[h % slots.size()];
}

// The SQL name of the entry on its connection `own` and the drivers of the query's connection.
T_Table_Target Name_On(std::string_view session_id, O_Table_Info& entry, O_DB_Info& db,
                       O_DB_Info* own) {
    T_Table_Target target;
    // The entry is the one Get_Table_Info answered for its name.
    if (own != nullptr && Is_Sql_Driver(own->Driver_Name()) == Logic_False)
        target.sql_name =
            std::string(1, '"').append(Get_Registered_Owner_Table_Name(session_id, own, &entry)) +
            '"';
    else
        target.sql_name = Get_Registered_Full_Table_Name_On(session_id, &entry, own);
    target.driver = Driver_Kind_Name(db.Driver_Name());
    // The native driver is the driver unless one is set apart (O_DB_Info::Native_Driver_Name).
    const std::string& native = db.db_data().Native_Driver_Name;
    target.native_driver =
        native.empty() || native == db.Driver_Name() ? target.driver : Driver_Kind_Name(native);
    return target;
}

// The lookup of one table: its existence, the connection `db` (the session's for the table when
// it is nil), opened, and the table's name on it. The entry is the one Get_Table_Info answered
// for the name in the SQL. With `keep` the answer found on the session's connection is kept in
// the active resolution span, for the queries after it.
T_Table_Target Table_Target_On(std::string_view session_id, O_DB_Info*& db, O_Table_Info& entry,
                               bool keep = true) {
    T_Table_Target target;
    if (const int exist = Table_Exist_In_DB(session_id, &entry); exist != 0) {
        target.result = exist;
        return target;
    }
    const bool session_db = db == nullptr;
    // Within a span that resolves each table once, an earlier query's answer on the session's
    // connection serves while that connection is open.
    T_Table_Resolution_Scope* scope = session_db ? T_Table_Resolution_Scope::Active() : nullptr;
    if (scope != nullptr)
        if (const auto* known = scope->Find(session_id, &entry);
            known != nullptr && known->db->Connected()) {
            db = known->db;
            return known->target;
        }
    std::string comp_part;
    if (session_db) {
        comp_part = Table_Comp_Part_View(session_id, entry);
        db = Get_Session_DB_Info(session_id, entry.Module_Id_View(), comp_part, entry.DB_Type());
    }
    if (db == nullptr) {
        target.result = -1055;
        return target;
    }
    if (!db->Connected()) db->Open_DB();
    if (!db->Connected()) {
        Write_Err_Log(session_id, "Can not open database " + db->DB_Name());
        target.result = -1055;
        return target;
    }
    // The session's connection just found is the table's own unless it has a database apart.
    if (session_db && Table_Uses_Session_DB(&entry)) {
        Known_Target& known = Known_Target_Slot(entry.Table_Id_View());
        if (!known.Holds(entry, comp_part, *db))
            known.Keep(entry, comp_part, *db, Name_On(session_id, entry, *db, db));
        target = known.target;
    } else {
        target = Name_On(session_id, entry, *db, Get_Table_DB_Info(session_id, &entry));
    }
    if (scope != nullptr && keep) scope->Keep(session_id, &entry, db, target);
    return target;
}

// The preparation's lookup of one table, on the query's connection, which the query takes.
T_Table_Target Table_Target(O_Query& query, O_Table_Info& entry) {
    O_DB_Info* db = query.DB_Info();
    T_Table_Target target = Table_Target_On(query.session_id(), db, entry);
    if (db != nullptr) query.set_db_info(db);
    return target;
}

int Prepare_Query_Steps(O_Query& query, bool extras) {
    const std::string& session_id = query.session_id();
    query.Copy_Sql_Lines();
    query.Close();
    // A step runs only when a line holds its mark; the marks are read again after a step that
    // may have changed the lines.
    unsigned marks = query.process_marks();
    Text_Lines& lines = query.process_sql();
    if (marks == Sql_Marks_Unknown) marks = Sql_Marks(lines);
    if (marks & Sql_Mark_Join) {
        Expand_Join_Tables(lines, query.Joined_Tables());
        marks = Sql_Marks(lines);
    }
    int substituted = 0;
    if (marks & (Sql_Mark_Paste | Sql_Mark_Hash)) {
        substituted = query.Substitute_Flds();
        marks = Sql_Marks(lines);
    }
    if (!query.Obj_Where().empty()) {
        Add_Dict_Filter_Macros(session_id, query.Obj_Where(), lines);
        marks = Sql_Marks(lines);
    }
    if (Main_Data().is_multi_account || Main_Data().is_multi_comp) {
        Add_Account_Comp_Conditions(session_id, lines);
        marks = Sql_Marks(lines);
    }
    // The tables met serve the dictionary filters and the query's record of its tables: a query
    // run once without them records none.
    const bool record_tables = extras || !query.single_run();
    T_Tables_Met tables;
    const int known_count = record_tables ? query.Tables_Alias().count() : 0;
    if (record_tables) tables.reserve(static_cast<std::size_t>(known_count) + 1);
    for (int i = 0; i < known_count; ++i) {
        const O_Table_Alias* a = query.Tables_Alias().get_item(i);
        tables.push_back({a->Alias, a->Dict_Id, a->Table_Info_Name, a->is_left_join});
    }
    const std::size_t known = tables.size();
    std::string driver = query.DB_Drv_Name();
    // Resolving only takes "&NAME" away and puts the SQL names in: their marks are added
    // (the MSSQL hint rewrites the line, which is then read again).
    // (The finder keeps one pointer, which the std::function holds without an allocation.)
    struct Finding {
        O_Query& query;
        unsigned& marks;
        bool extras;
        bool read_again = false;
    } finding{query, marks, extras};
    const int resolved = Resolve_Table_Names(
        session_id, lines, extras,
        [f = &finding](O_Table_Info& entry) {
            T_Table_Target target = Table_Target(f->query, entry);
            f->marks |= Sql_Marks(target.sql_name);
            f->read_again = f->read_again || (f->extras && target.driver == "MSSQL");
            return target;
        },
        record_tables ? &tables : nullptr, driver);
    bool read_again = finding.read_again;
    // A query run once keeps no record of its tables: nobody reads it afterwards.
    for (std::size_t i = known; i < tables.size() && !query.single_run(); ++i) {
        auto* a = new O_Table_Alias;
        a->Alias = tables[i].Alias;
        a->Dict_Id = tables[i].Dict_Id;
        a->Table_Info_Name = tables[i].Table_Info_Name;
        a->is_left_join = tables[i].is_left_join;
        query.Tables_Alias().add(a);
    }
    if (resolved != 0) return resolved;
    if (read_again) marks = Sql_Marks(lines);
    query.set_DB_Drv_Name(driver);
    // The lines are read again when a filter may have been added.
    read_again = query.Extra_Where() != nullptr && !query.Extra_Where()->empty();
    if (extras) {
        for (const T_Table_Met& met : tables) read_again = read_again || !met.Dict_Id.empty();
        read_again = read_again || !query.Site_Alias().empty() ||
                     (query.Extra_Rep_Filter() != nullptr && !query.Extra_Rep_Filter()->empty());
        Add_Tables_Dict_Filters(session_id, tables, lines);
    }
    Add_Sql_Conditions(query.Extra_Where(), lines);
    if (extras)
        Add_Site_And_Report_Filters(session_id, query.Site_Alias(), query.Extra_Rep_Filter(),
                                    lines);
    if (read_again) marks = Sql_Marks(lines);
    if ((marks & Sql_Mark_Star) || driver == "MSSQL" || driver == "ORACLE" || driver == "MSACCESS")
        Rewrite_Lines_For_DB(driver, lines, O_DB_Info::is_bde());
    // The query binds the text literals itself once the preparation is done.
    return substituted;
}

}  // namespace

T_Table_Target Resolve_Session_Table(std::string_view session_id, std::string_view name,
                                     O_DB_Info*& db) {
    db = nullptr;
    O_Table_Info* entry = T_Table_Resolution_Scope::Table_Info(session_id, name);
    if (entry == nullptr) {
        T_Table_Target missing;
        missing.result = -1173;
        return missing;
    }
    // The caller holds the answer: the span does not keep it (a query's own preparation does).
    return Table_Target_On(session_id, db, *entry, false);
}

void Install_Query_Preparation() {
    // The runners call this before every run: once installed, nothing is set again.
    using Steps = int (*)(O_Query&, bool);
    const Steps* installed = Installed_Query_Preparer().target<Steps>();
    if (installed != nullptr && *installed == Prepare_Query_Steps) return;
    Set_Query_Preparer(Prepare_Query_Steps);
}

}  // namespace qzv
