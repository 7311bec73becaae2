// Parameter lists: o_param_list, ordered "NAME=value" lines carrying form, session, menu and
// system parameters and the S_PARAM memo of records. Values are held as texts; typed access
// converts with the number and logic conventions of the core. Dates are "YYYY-MM-DD" texts.
//
// Name matching differs by operation, on purpose:
//   is_exist, remove, add_param, assign_asint/asnum: the trimmed whole name, ignoring case;
//   get_param_exact_text: the untrimmed whole name, ignoring case;
//   get_param_text and the typed readers built on it: the first line that begins with the name,
//   ignoring case (a lookup of AB finds ABC=1 when that line comes first).
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// NAME=value with the name upper-cased (not trimmed).
std::string Name_Value_Line(std::string_view name, std::string_view value);
// The trimmed part before the first "="; empty without "=".
std::string Line_Name(std::string_view line);
// The part after the first "="; empty without "=".
std::string Line_Value(std::string_view line);

class o_param_list : public Text_Lines {
public:
    o_param_list() = default;

    // Sets the value, adding the name when it is missing.
    virtual void put(std::string_view param_id, std::string_view value);
    virtual void create();

    bool accept_duplication() const { return f_accept_duplication; }
    void set_accept_duplication(bool on) { f_accept_duplication = on; }

    int index_of_name(std::string_view param_id) const;
    int index_of_pair(std::string_view param_id, std::string_view param_value) const;
    std::string line_starting_with(std::string_view param_id) const;

    int add_param(std::string_view param_id, std::string_view def_value);
    void remove(std::string_view param_id);
    bool is_exist(std::string_view param_id) const;
    bool is_all_exist(std::string_view param_id, std::string_view param_value) const;

    void add_param_text(std::string_view param_id, std::string_view value);
    void add_param_num(std::string_view param_id, long double value);
    void add_param_int(std::string_view param_id, int value);
    void add_param_date(std::string_view param_id, std::string_view date);
    void add_param_logic(std::string_view param_id, T_Logic value);
    void add_param_boolean(std::string_view param_id, bool value);

    std::string get_param_exact_text(std::string_view param_id) const;
    std::string get_param_text(std::string_view param_id) const;
    // -1 when missing or blank; 0 when not a number.
    long double get_param_num(std::string_view param_id) const;
    int get_param_int(std::string_view param_id) const;
    int assign_asint(std::string_view param_id, int def_value) const;
    long double assign_asnum(std::string_view param_id, long double def_value) const;
    std::string get_param_date(std::string_view param_id) const;
    T_Logic get_param_logic(std::string_view param_id) const;
    bool get_param_boolean(std::string_view param_id) const;
    // True when every ";"-separated name reads exactly its ";"-separated value.
    bool is_match(std::string_view params_ids, std::string_view params_vals) const;

    // By line index: the name before the first "=" (empty without "="), the value after it (the
    // whole line without "=").
    std::string get_name(int index) const;
    std::string get_value(int index) const;
    void set_value(int index, std::string_view value);

    void assign_from(const Text_Lines& param_list);
    Text_Lines param2ini() const;
    void ini2param(const Text_Lines& lines);
    std::string param2text() const;
    void text2param(std::string_view text);

    // Indexed properties.
    std::string astext_exact(std::string_view id) const { return get_param_exact_text(id); }
    void set_astext_exact(std::string_view id, std::string_view v) { add_param_text(id, v); }
    std::string astext(std::string_view id) const { return get_param_text(id); }
    void set_astext(std::string_view id, std::string_view v) { add_param_text(id, v); }
    long double asnum(std::string_view id) const { return get_param_num(id); }
    void set_asnum(std::string_view id, long double v) { add_param_num(id, v); }
    int asint(std::string_view id) const { return get_param_int(id); }
    void set_asint(std::string_view id, int v) { add_param_int(id, v); }
    std::string asdate(std::string_view id) const { return get_param_date(id); }
    void set_asdate(std::string_view id, std::string_view v) { add_param_date(id, v); }
    T_Logic aslogic(std::string_view id) const { return get_param_logic(id); }
    void set_aslogic(std::string_view id, T_Logic v) { add_param_logic(id, v); }
    bool asboolean(std::string_view id) const { return get_param_boolean(id); }
    void set_asboolean(std::string_view id, bool v) { add_param_boolean(id, v); }
    std::string name(int index) const { return get_name(index); }
    std::string value(int index) const { return get_value(index); }

private:
    bool f_accept_duplication = false;
};

}  // namespace qzv
