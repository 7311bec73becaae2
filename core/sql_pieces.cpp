// SQL pieces, composed ids and folder names.
#include "core/sql_pieces.h"

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// Builds small pieces of SQL, composed ids and file paths by joining strings, with no state kept
// between calls. A prefix search runs through three steps: wildcards are escaped, the pattern is
// quoted as a literal, and the Like text is put round it. Searches for a mark in SQL go over a
// copy with its literals masked, so quoted text cannot match. Report paths are put together from a
// folder, a subfolder and the report id.
std::string Sql_Null_Default(std::string_view expr, std::string_view default_text) {
    std::string def = Is_Empty_Text(default_text) ? "0" : std::string(default_text);
    std::string e(expr);
    return "case when " + e + " is null then " + def + " else " + e + " end";
}

// An empty side leaves no stray "and". Neither side gets brackets, so a condition holding an OR
// must come already bracketed, because AND binds tighter.
std::string And_Condition(std::string_view a, std::string_view b) {
    if (Is_Empty_Text(a)) return std::string(b);
    if (Is_Empty_Text(b)) return std::string(a);
    return std::string(a) + " and " + std::string(b);
}

std::string Add_NoLock_Hint(std::string_view line, std::string_view table, int pos) {
    std::string head;
    std::string rest(line);
    // Positions count from 1. The first pos characters are set aside unchanged, and the table is
    // looked for only in what follows.
    if (pos > 1) {
        head = Copy_Text(line, 1, pos);
        rest = Copy_Text(line, pos + 1, -1);
    }
    rest = Trim_Text(rest);
    int length = Text_Length(rest);
    int found = Is_Empty_Text(table) ? 0 : Pos_Text_Upper(table, rest);
    int p = 0;
    if (found > 0) {
        // Position of the table name's last character. In "&ORD O ON X" the name &ORD is found at
        // 1 and ends at 4.
        int table_end = found - 1 + Text_Length(table);
        std::string after = Trim_Text(Copy_Text(rest, table_end + 1, -1));
        if (after.empty()) {
            p = length;
        } else {
            Text_Lines tokens;
            Split_Sql_Tokens(after, tokens);
            const std::string first = tokens.empty() ? std::string() : tokens[0];
            // ON or a comma right after the table means it has no alias, so the hint follows the
            // name directly. This test comes before the name test, since ON would otherwise be
            // open to being taken for an alias.
            if (Upper_Text(first) == "ON" || first == ",") {
                p = table_end;
            } else if (Is_Name_Text(first)) {
                // The hint goes after the alias. In "&ORD O ON X" the alias is at 2 in the text
                // after the name, so p = 4 + 2 - 1 + 1 = 6 and the hint lands between "&ORD O" and
                // " ON X".
                p = table_end + Pos_Text(first, Copy_Text(rest, table_end + 1, -1)) - 1 +
                    Text_Length(first);
            } else {
                p = length;
            }
        }
    }
    return head + Copy_Text(rest, 1, p) + " (NOLOCK) " + Copy_Text(rest, p + 1, -1);
}

std::string Sql_Row_Lock_Clause(std::string_view kind) {
    return kind == "MYSQL" || kind == "ORACLE" ? " For Update" : "";
}

std::string Sql_Concat_For_DB(std::string_view kind, std::string_view sql) {
    if (kind == "MSSQL") return Replace_Text(sql, "||", "+");
    return std::string(sql);
}

std::string Sql_From_Line(std::string_view, std::string_view sql) { return std::string(sql); }

std::string Table_Alias_Name(std::string_view table_id, std::string_view suffix) {
    std::string out = "TBL_" + std::string(table_id);
    if (!Is_Empty_Text(suffix)) out += "_" + std::string(suffix);
    return out;
}

bool Is_Param_Fld_Name(std::string_view name) {
    std::string upper = Upper_Text(name);
    // Also accepts the name behind any two leading characters, as in "A_S_PARAM".
    return upper == "S_PARAM" || Copy_Text(upper, 3, -1) == "S_PARAM";
}

bool Is_Sql_Identifier(std::string_view name) {
    // The empty test also guards the call to front() below.
    if (name.empty() || name.size() > 64) return false;
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (!letter(name.front())) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

std::string Quote_Column_Name(std::string_view kind, std::string_view name) {
    // A name that already starts with a backtick is taken as quoted and not wrapped again.
    if (kind != "MYSQL" || Is_Empty_Text(name) || name.front() == '`') return std::string(name);
    return "`" + std::string(name) + "`";
}

std::string Sql_Text_Literal(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // A quote inside the text is doubled so that it does not end the literal: a"b becomes
        // "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// The pattern goes in as it stands, so it must already be a complete SQL operand, such as the
// result of Sql_Text_Literal.
std::string Sql_Like(std::string_view pattern) {
    std::string out = " Like ";
    out += pattern;
    out += Sql_Like_Escape;
    return out;
}

std::string Sql_Like_Prefix(std::string_view text) {
    std::string pattern;
    for (char c : text) {
        // The escape character is itself escaped, so text holding it still matches literally. Only
        // the "%" added at the end acts as a wildcard.
        if (c == '%' || c == '_' || c == '\x01') pattern += '\x01';
        pattern += c;
    }
    return pattern + "%";
}

std::string Sql_Like_Begins(std::string_view text) {
    return Sql_Like(Sql_Text_Literal(Sql_Like_Prefix(text)));
}

// Masks characters one for one and keeps the quotes, so an offset in the result is valid in the
// original text. An unclosed literal is masked to the end.
std::string Sql_Without_Literals(std::string_view text) {
    std::string out(text);
    char quote = 0;
    for (char& c : out) {
        if (quote == 0) {
            if (c == '"' || c == '\'') quote = c;
        } else if (c == quote) {
            quote = 0;  // a doubled quote closes and opens again
        } else {
            c = '\x01';
        }
    }
    return out;
}

std::size_t Find_Sql_Mark(std::string_view text, std::string_view mark, std::size_t from) {
    if (text.find_first_of("\"'") == std::string_view::npos) return text.find(mark, from);
    // Masking starts at the beginning, not at `from`, because whether `from` lies inside a literal
    // depends on the quotes before it.
    return Sql_Without_Literals(text).find(mark, from);
}

std::string Sub_Id(std::string_view id, std::string_view sub, std::string_view flag) {
    // Without a sub id the id comes back as given, neither trimmed nor upper-cased. Otherwise "ab"
    // and "c" give "AB_C" for flag "1" and "AB-C" for other flags.
    if (sub.empty()) return std::string(id);
    std::string sep = flag == "1" ? "_" : "-";
    return Trim_Upper(std::string(id) + sep + std::string(sub));
}

std::string Sub_Dict_Id(std::string_view id, std::string_view sub, std::string_view flag) {
    return Sub_Id(id, sub, flag);
}

std::string Join_Key(std::string_view a, std::string_view b) {
    return Trim_Upper(std::string(a) + "_" + std::string(b));
}

std::string Additional_Data_Id(std::string_view id) { return Upper_Text(id) + "__ADD"; }

std::string Report_Id_Text(std::string_view code, int number) {
    return "R" + Two_Char_Code(code) + Pad_Left(std::to_string(number), "0", 3);
}

std::string Add_Back_Slash(std::string_view path) {
    std::string out = Trim_Text(path);
    // An empty path stays empty, as a lone "/" would point to the root. Either kind of slash at
    // the end is accepted, but the one added is "/".
    if (!out.empty() && out.back() != '/' && out.back() != '\\') out += '/';
    return out;
}

std::string Add_Dot(std::string_view text) {
    std::string out(text);
    if (!Is_Empty_Text(text) && out.find('.') == std::string::npos) out += '.';
    return out;
}

// The folder must already end with a slash, as Add_Back_Slash leaves it; none is added here.
std::string Rep_Path(std::string_view folder) { return std::string(folder) + "Rep/"; }
std::string PDF_Path(std::string_view folder) { return std::string(folder) + "PDF/"; }
std::string Temp_Path(std::string_view folder) { return std::string(folder) + "Temp/"; }
std::string RepImg_Path(std::string_view folder) { return std::string(folder) + "RepImg/"; }

std::string Report_File_Path(std::string_view folder, std::string_view code, int number) {
    return Rep_Path(folder) + Report_Id_Text(code, number) + ".RPT";
}

std::string Report_Image_Path(std::string_view folder, std::string_view code, int number) {
    return RepImg_Path(folder) + Report_Id_Text(code, number);
}

}  // namespace qzv
