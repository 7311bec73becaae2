// Query field substitution.
#include "data/query_substitution.h"

#include <map>
#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

constexpr int Err_Substitution_Refused = -1057;

// A piece of a line: original text (searched for marks) or inserted text (never searched).
struct Piece {
    std::string text;
    bool searched;
};

bool Is_Param_Name_Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A byte of a field name: a Latin letter, a digit, "_", or a byte of a character beyond ASCII
// (a letter of another script).
bool Is_Name_Byte(char c) { return Is_Name_Char(static_cast<unsigned char>(c)); }

// A parameter name that neither the bound values nor the field list holds: `wanted` when free,
// else "SUB" followed by the first free number.
std::string Free_Param_Name(const T_Sql_Params& params, const O_Flds* flds, std::string wanted) {
    auto taken = [&](const std::string& name) {
        return params.Find(name) != nullptr || (flds != nullptr && flds->Fld_Is_Exist(name));
    };
    if (Is_Name_Text(wanted) && !taken(wanted)) return wanted;
    for (int n = params.count() + 1;; ++n)
        if (std::string name = "SUB" + std::to_string(n); !taken(name)) return name;
}

// The fragment's ":NAME" placeholders renamed by the map (upper-cased keys); quoted literals
// stay as they are.
std::string Rename_Placeholders(const std::string& sql,
                                const std::map<std::string, std::string>& renamed) {
    if (renamed.empty()) return sql;
    std::string out;
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = sql.find(c, i + 1);
            const std::size_t end = close == std::string::npos ? sql.size() : close + 1;
            out.append(sql, i, end - i);
            i = end;
            continue;
        }
        if (c == ':' && i + 1 < sql.size() && Is_Param_Name_Char(sql[i + 1])) {
            std::size_t j = i + 1;
            while (j < sql.size() && Is_Param_Name_Char(sql[j])) ++j;
            const std::string name = sql.substr(i + 1, j - i - 1);
            const auto it = renamed.find(Upper_Text(name));
            out += ':';
            out += it == renamed.end() ? name : it->second;
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

// The text that replaces a marked name, its values bound into params; false when refused.
bool Marked_Value(bool paste, const O_Fld* fld, const O_Flds* flds, T_Sql_Params& params,
                  std::string& value) {
    if (fld == nullptr) return false;
    if (paste) {
        const T_Sql_Fragment* fragment = fld->Sql_Fragment();
        if (fragment == nullptr) return false;
        std::map<std::string, std::string> renamed;
        for (const T_Sql_Param& p : fragment->params.items()) {
            const std::string name = Free_Param_Name(params, flds, p.name);
            params.Add_Named(name, p.data_type, p.text);
            if (!Same_Text(name, p.name)) renamed[Upper_Text(p.name)] = name;
        }
        value = Trim_Text(Rename_Placeholders(fragment->sql, renamed));
        return true;
    }
    const std::string param_ref = Trim_Text(fld->AsText());
    if (fld->FParam_Ref == Logic_True && Is_Name_Text(param_ref)) {
        value = ":" + param_ref;
        return true;
    }
    const std::string name =
        Free_Param_Name(params, flds, "SUB" + std::to_string(params.count() + 1));
    value = params.Add_Named(name, fld->Data_Type(), Trim_Text(fld->AsText()));
    return true;
}

// Substitutes one kind of mark in the searched pieces; false when a name was refused.
bool Substitute_Mark(std::vector<Piece>& pieces, std::string_view mark, const O_Flds* flds,
                     T_Sql_Params& params) {
    bool ok = true;
    const bool paste = mark == "~";
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (!pieces[k].searched) continue;
        const std::string text = pieces[k].text;
        // A mark inside a quoted literal is part of a value.
        const std::size_t at = Find_Sql_Mark(text, mark);
        if (at == std::string::npos) continue;
        const std::size_t name_start = at + mark.size();
        std::size_t name_end = name_start;
        while (name_end < text.size() && Is_Name_Byte(text[name_end])) ++name_end;
        const std::string name = text.substr(name_start, name_end - name_start);
        std::string value;
        const O_Fld* fld = flds != nullptr ? flds->Fld_Is_Exist(name) : nullptr;
        if (!Marked_Value(paste, fld, flds, params, value)) ok = false;
        // The piece splits into its head, the value and its tail; the tail is searched next.
        pieces[k].text = text.substr(0, at);
        pieces.insert(pieces.begin() + static_cast<long>(k) + 1,
                      {Piece{value, false}, Piece{text.substr(name_end), true}});
        ++k;
    }
    return ok;
}

}  // namespace

int Substitute_Query_Flds(Text_Lines& lines, const O_Flds* flds, T_Sql_Params& params) {
    int result = 0;
    for (int i = lines.count() - 1; i >= 0; --i) {
        const std::string& line = lines[i];
        if (line.find('~') == std::string::npos && line.find("##") == std::string::npos) continue;
        std::vector<Piece> pieces{Piece{line, true}};
        if (!Substitute_Mark(pieces, "~", flds, params)) result = Err_Substitution_Refused;
        if (!Substitute_Mark(pieces, "##", flds, params)) result = Err_Substitution_Refused;
        std::string out;
        for (const Piece& p : pieces) out += p.text;
        lines.set_line(i, out);
    }
    return result;
}

}  // namespace qzv
