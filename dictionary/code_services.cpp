// Services on a found dictionary entry.
#include "dictionary/code_services.h"

#include "core/basic_sessions.h"
#include "core/format_code_texts.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "data/table_upgrade.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/field_maps.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// A blank alias gives an empty text, so callers can put the result before a column name without a
// test of their own: "A" gives "A.", and "" gives "".
std::string Alias_Of(std::string_view alias) {
    return Is_Empty_Text(alias) ? std::string() : std::string(alias) + ".";
}

// A list entry's items of one language ("language;code;name" lines): codes and names in order.
struct T_List_Items {
    // Parallel lists: names[i] belongs to codes[i], because both are filled together from the same
    // line.
    std::vector<std::string> codes, names;
};

// A line with fewer than three parts is skipped. The language is compared after trimming, but the
// code and name are kept exactly as written. With language "0" the line "0;10;Cash" gives code
// "10" and name "Cash".
T_List_Items List_Items(const O_Dict& dict, std::string_view language) {
    T_List_Items items;
    for (const Text_Line& line : dict.F_Modules_Forms) {
        const Text_Lines parts = Split_Text(line.text, ";");
        if (parts.count() < 3 || Trim_Text(parts[0]) != language) continue;
        items.codes.push_back(parts[1]);
        items.names.push_back(parts[2]);
    }
    return items;
}

// The digit 0 does not count, so a code of zeros such as "000" is treated as no code at all, while
// "0010" is accepted because of its 1.
bool Has_Code_Char_Or_Digit(std::string_view code) {
    for (char c : code)
        if ((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// Copies into the list the source entries that are not hidden, are marked visible and have one of
// the statuses. The source entries stay as they are; only the copy is given the session and its
// company. Calling this for several sources in turn makes the last source win for an id they
// share.
void Add_Visible_Copies(std::string_view session_id, O_module_Dict_List& list,
                        const O_module_Dict_List& source, std::string_view module_id,
                        const Enum_Set<T_Dict_Status>& statuses) {
    for (int i = 0; i < source.count(); ++i) {
        const O_Dict* dict = source.Get_Item(i);
        if (!dict || dict->Ctrl_Mode() == CONTROL_IS_HIDDEN || dict->F_Dict_Visible != Logic_True ||
            !statuses.Has(dict->FStatus))
            continue;
        // An empty module id switches this test off, so entries of all modules pass.
        if (!module_id.empty() && !Same_Text(dict->F_Module_Id, module_id)) continue;
        auto copy = New_Dict();
        copy->Assign(*dict);
        copy->F_Comp_Id = Get_Session_Comp_Id(session_id);
        copy->f_session_id = std::string(session_id);
        // An entry of the same id is taken out of the list and then deleted. The list passed in
        // must therefore hold only copies it owns, not entries that are still registered
        // elsewhere.
        if (const int at = list.Get_index(copy->FId); at >= 0) {
            O_Dict* earlier = list.Get_Item(at);
            list.Delete(at);
            delete earlier;
        }
        list.Add(copy.release());
    }
}

}  // namespace

// ---- Code rows and names

int Get_Dict_Code_Row(const O_Dict& dict, std::string_view code, std::string_view extra,
                      T_Logic disable_prefix, O_Flds& flds) {
    // The fields are left untouched here, so an answer of 0 does not by itself prove that a row
    // was read.
    if (dict.Data_Type() != IS_TEXT) return 0;
    const O_Table_Info* table = dict.Table_Info();
    if (!table) return -1173;
    std::string where(extra);
    // Only Logic_False adds the prefix filter, joined by And to the caller's extra condition; the
    // empty alias leaves the column unqualified.
    if (disable_prefix == Logic_False)
        where = And_Condition(where, Get_Dict_Prefix_Filter(dict, ""));
    const std::unique_ptr<O_Flds> keys = dict.Key_Flds(code);
    return Get_Rec_By_Info(dict.f_session_id, table, keys.get(), where, flds);
}

// The search filter is joined to the extra condition before the shared read, so a code that exists
// but lies outside the filter is not matched. The filter counts only when DoSearch_Filter answers
// Logic_True and its text is not blank.
int Get_Dict_Code_Row_Filtered(const O_Dict& dict, std::string_view code, std::string_view extra,
                               T_Logic disable_prefix, O_Flds& flds) {
    std::string where(extra), filter;
    if (dict.DoSearch_Filter("", filter) == Logic_True && !Is_Empty_Text(filter))
        where = And_Condition(where, filter);
    return Get_Dict_Code_Row(dict, code, where, disable_prefix, flds);
}

// Logic_True switches the prefix filter off, so a code with another prefix can be found here too.
int Get_Dict_Code_Rec(std::string_view session_id, std::string_view dict_id, std::string_view code,
                      std::string_view extra, O_Flds& flds) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict ? Get_Dict_Code_Row_Filtered(*dict, code, extra, Logic_True, flds) : -1;
}

// Both names are emptied first, so after any failure the caller holds empty texts and not those of
// an earlier call. A list entry is answered from its own item lines, any other entry from its
// table row.
int Get_Dict_Code_Names(std::string_view session_id, std::string_view dict_id,
                        std::string_view code, std::string& lname, std::string& aname) {
    lname.clear();
    aname.clear();
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (!dict) return -1;
    if (dict->FCtrl_Type != IS_LIST) {
        O_Flds row;
        const int r = Get_Dict_Code_Row_Filtered(*dict, code, "", Logic_True, row);
        if (r == 0) {
            aname = row.AsText(dict->F_Name_AFld_Name);
            lname = row.AsText(dict->F_Name_LFld_Name);
        }
        return r;
    }
    const T_List_Items arabic = List_Items(*dict, "0"), latin = List_Items(*dict, "1");
    // The comparison is exact: case and blanks count, since the codes of the items were not
    // trimmed.
    auto position = [&](const std::vector<std::string>& codes) -> int {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) return static_cast<int>(i);
        return -1;
    };
    // One position serves both languages, so the Arabic and Latin items must list their codes in
    // the same order. With Arabic codes 10, 20 and Latin codes 10, 20, 30, the code "30" is found
    // only in the second search, at position 2; lname is then set and aname stays empty.
    int at = position(arabic.codes);
    if (at < 0) at = position(latin.codes);
    if (at < 0) return -1;
    const auto index = static_cast<std::size_t>(at);
    if (index < arabic.names.size()) aname = arabic.names[index];
    if (index < latin.names.size()) lname = latin.names[index];
    return 0;  // found: callers read -1 as not found
}

int Get_Dict_Table_Flds(const O_Dict& dict, O_Flds& flds) {
    O_Table_Info* table = dict.Table_Info();
    if (!table) return -1173;
    Get_Table_Fld_Defs(dict.f_session_id, table, flds);
    return 0;
}

int Set_Dict_Rec_Owner(std::string_view session_id, std::string_view dict_id, std::string_view code,
                       std::string_view owner) {
    // A blank or all-zero code, an unknown id and an entry without a table all answer 0 without an
    // update, so 0 does not tell whether a row was changed.
    if (!Has_Code_Char_Or_Digit(code)) return 0;
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (!dict || !dict->Table_Info()) return 0;
    const std::unique_ptr<O_Flds> keys = dict->Key_Flds(code);
    // Only REC_OWNER is in the set, so the update names no other column to change; the row is
    // chosen by the key fields of the code.
    O_Flds set;
    set.Add_Text_Fld("REC_OWNER", owner);
    return Update_Recs_Audit(session_id, dict->Table_Info()->Name(), keys.get(), keys->count(),
                             nullptr, set, "");
}

// The count runs in the session passed in, which need not be the one stored in the entry.
int Dict_Rec_Count(std::string_view session_id, const O_Dict& dict) {
    const O_Table_Info* table = dict.Table_Info();
    return table ? Get_Rec_Count(session_id, table, dict.Dict_Filter("", Logic_False)) : 0;
}

// ---- Filters and code texts

int Add_Dict_Key_Flds(const O_Dict* dict, O_Flds& flds, std::string_view code) {
    if (!dict) return -1;
    const std::unique_ptr<O_Flds> keys = dict->Key_Flds(code);
    int inserted = 0;
    // Walking the keys backwards while inserting at position 0 keeps their order. With keys K1,
    // K2, K3 and K2 already in the list, K3 goes in first and K1 before it, giving K1, K3 and then
    // the old fields.
    for (int i = keys->count() - 1; i >= 0; --i) {
        const O_Fld* key = keys->Get(i);
        if (flds.Fld_Is_Exist(key->Fld_Name())) continue;
        flds.Insert_Fld(0, key->Fld_Name(), &key->Buffer());
        ++inserted;
    }
    // The answer is also -1 when all the keys were already there, so it need not mean an error.
    return inserted > 0 ? 0 : -1;
}

// With prefix "01", alias "A" and column "CODE" the result is a like condition on A.CODE with the
// pattern 01%. An empty result means no restriction.
std::string Get_Dict_Prefix_Filter(const O_Dict& dict, std::string_view table_alias) {
    const std::string prefix = Get_Dict_System_Prefix(dict);
    if (prefix.empty()) return {};
    // Once the site field option is on, codes are not filtered by prefix, whatever the prefix is.
    if (Get_Session_Main_Params(dict.f_session_id).Add_Site_Field() != Logic_False) return {};
    return Alias_Of(table_alias) + dict.AFld_Name() + Sql_Like(Sql_Text_Literal(prefix + "%"));
}

T_Logic Adjust_Dict_Code_Text(O_Dict& dict, std::string& text) {
    // For an automatically numbered entry, an empty text or the bare format template means that no
    // code was typed yet, so it is left alone and not padded into a code.
    if (dict.Auto_Number() == Logic_True &&
        (text.empty() || text == dict.Format().Adjust_Format_Text("")))
        return Logic_False;
    // The event replaces the standard handling completely: neither the prefix nor the padding
    // below is applied after it.
    if (dict.F_Adjust_Text_Event) {
        dict.F_Adjust_Text_Event(text);
        return Logic_True;
    }
    const std::string& prefix = dict.Format().Prefix();
    if (!prefix.empty() && text.rfind(prefix, 0) != 0) return Logic_False;
    std::string rest = text.substr(prefix.size());
    // Without zero padding only the text after the prefix is kept: with prefix "C", "C12" becomes
    // "12".
    if (dict.Format().Pad_Zero() != Logic_True) {
        text = rest;
        return Logic_False;
    }
    // The width is what the format length leaves after the prefix. With prefix "C" and length 6,
    // "C12" has the rest "12" and the width 5, giving "C00012". A multi-level or segmented format
    // skips this step and keeps the text as typed, prefix included.
    if (dict.max_levels() <= 1 && dict.Format_Type() != ftSegmented) {
        const int width = dict.Format().Length() - Text_Length(prefix);
        text = prefix + Pad_Left(rest, "0", width);
    }
    return Logic_False;
}

void Dict_Code_Pattern(std::string_view code, const O_Dict* dict, std::string& pattern) {
    // Without an entry the pattern is the code itself, which normally leads Dict_Code_Condition to
    // an equality.
    pattern = dict ? Get_Code_Children_Pattern(&dict->Format(), code) : std::string(code);
}

void Dict_Code_Pattern_By_Id(std::string_view session_id, std::string_view code,
                             std::string_view dict_id, std::string& pattern) {
    Dict_Code_Pattern(code, Get_Dict_By_Id(session_id, dict_id), pattern);
}

void Dict_Code_Condition(std::string_view column, std::string_view code, const O_Dict* dict,
                         std::string& condition) {
    std::string pattern;
    Dict_Code_Pattern(code, dict, pattern);
    // The last character has to be tested on the raw pattern, because the literal made below ends
    // in its closing quote. Without an entry, code "12" on column ACC gives (ACC='12'), while a
    // pattern of 12% gives a like condition.
    const bool like = !pattern.empty() && (pattern.back() == '#' || pattern.back() == '%');
    const std::string literal = Sql_Text_Literal(pattern);
    condition = "(" + std::string(column) + (like ? Sql_Like(literal) : "=" + literal) + ")";
}

std::string Get_Dict_Format_Text(std::string_view session_id, std::string_view dict_id) {
    O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict ? dict->Format().Adjust_Format_Text("") : std::string();
}

void Get_Mapped_AFld_Name(std::string_view session_id, std::string_view dict_id,
                          std::string_view table_name, std::string& column,
                          std::string_view default_name) {
    // The default name goes into the mapping step, so the entry is looked up only when that step
    // leaves the column empty. If the id is unknown as well, the column stays empty.
    Map_Fld_Name(dict_id, table_name, default_name, column);
    if (!column.empty()) return;
    if (const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id)) column = dict->AFld_Name();
}

int Dict_Decimals(std::string_view session_id, std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict ? dict->Format().Dec() : 0;
}

// The decimals are read through the default session, so the rounding of local amounts does not
// depend on the caller's session.
int Local_Amount_Decimals() { return Dict_Decimals(Default_Session_Id(), "S_LOCAL_AMOUNT"); }

// With 3 decimals 1.23456 becomes 1.235. If S_LOCAL_AMOUNT is not found the decimals are 0 and
// amounts are rounded to whole numbers.
long double Round_Local_Amount(long double value) {
    return Round_Num(Local_Amount_Decimals(), value);
}

// ---- Lists of entries

void Merge_Session_Dicts(std::string_view session_id, std::string_view module_id,
                         O_module_Dict_List& list) {
    // A blank module id leaves the list as it was; not even the company entries are merged.
    if (Is_Empty_Text(module_id)) return;
    std::unique_ptr<O_module_Dict_List> registered = Get_Module_Dicts(module_id);
    Merge_Dict_List(list, *registered);
    if (std::unique_ptr<O_comp_Dict_List> company = Get_Session_Comp_Dict_List(session_id))
        Merge_Dict_List(list, *company);
}

void Get_Dicts_By_Status(std::string_view session_id, O_module_Dict_List& list,
                         std::string_view module_id, const Enum_Set<T_Dict_Status>& statuses) {
    // The company entries go in first, so a registered entry with the same id replaces the
    // company's copy. Get_Visible_Dicts_Copy works in the opposite order.
    if (std::unique_ptr<O_comp_Dict_List> company = Get_Session_Comp_Dict_List(session_id))
        Add_Visible_Copies(session_id, list, *company, module_id, statuses);
    std::unique_ptr<O_module_Dict_List> registered = Get_Module_Dicts(module_id);
    Add_Visible_Copies(session_id, list, *registered, module_id, statuses);
    // This list only gathers the entries found, as a source for copying. They are passed on with
    // an empty module id, so they enter whatever their module, but still have to be visible and of
    // a wanted status.
    O_module_Dict_List extra;
    for (const Text_Line& id : Extra_Dict_Ids())
        if (O_Dict* dict = Get_Dict_By_Id(session_id, id.text)) extra.Add(dict);
    Add_Visible_Copies(session_id, list, extra, "", statuses);
}

std::unique_ptr<O_module_Dict_List> Get_Visible_Dicts_Copy(
    std::string_view session_id, O_module_Dict_List& modules, O_module_Dict_List& companies,
    const Enum_Set<T_Dict_Status>& statuses) {
    auto list = std::make_unique<O_module_Dict_List>();
    // The modules come first and the companies second, so for a shared id the company's copy is
    // the one that stays.
    Add_Visible_Copies(session_id, *list, modules, "", statuses);
    Add_Visible_Copies(session_id, *list, companies, "", statuses);
    return list;
}

void Get_System_Prefix_Dicts(std::string_view session_id, O_module_Dict_List& list) {
    for (const Text_Line& module_id : Own_Module_Ids()) {
        // A gathering list for one module. The pointers passed on from it are the shared entries
        // themselves, so the caller must not delete them.
        O_module_Dict_List merged;
        Merge_Session_Dicts(session_id, module_id.text, merged);
        for (int i = 0; i < merged.count(); ++i)
            if (O_Dict* dict = merged.Get_Item(i); dict && dict->F_Use_System_Prefix == Logic_True)
                list.Add(dict);
    }
}

}  // namespace qzv
