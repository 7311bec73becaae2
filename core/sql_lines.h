// Edits of SQL held as a list of lines (one line per entry, tables written as "&" + logical
// name): finding a table's alias, adding select columns, a FROM table and WHERE conditions, and
// the nested LEFT OUTER JOIN text built from a list of joined table pairs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

// Finds the first line holding "&" + name (ignoring case); gives its index and the alias that
// follows (upper-cased, possibly empty). False, outputs unchanged, when no line holds it.
bool Get_Sql_Table_Alias(const Text_Lines& lines, std::string_view table_name, int& index,
                         std::string& alias);

// Puts the non-empty column lines, each followed by ",", at the head of the first SELECT list.
void Insert_Select_Columns(Text_Lines& lines, const Text_Lines& columns);

// Adds the table text (such as "&" + name + " " + alias) at the head of the last FROM list.
void Add_From_Table(Text_Lines& lines, std::string_view table_text);

// Adds the condition lines to the WHERE part of a text without UNION; an existing condition
// follows them as " And ...".
void Add_Where_Lines(Text_Lines& lines, const Text_Lines& conditions);

// Adds the condition lines to the WHERE part of every UNION part. Every line comes back trimmed
// and the parts are joined by "UNION ALL".
void Add_Union_Where_Lines(Text_Lines& lines, const Text_Lines& conditions);

// Joins the conditions with "AND" lines and adds them to every UNION part; nothing when the
// condition list is absent or empty.
void Add_Sql_Conditions(const Text_Lines* conditions, Text_Lines& lines);

// Two joined logical tables with their aliases and their join field names, lists separated by
// ";" and matched by position.
class O_2Joined_Tables : public Object {
public:
    std::string Table1_Name, Table1_Alias, Flds1_Name;
    std::string Table2_Name, Table2_Alias, Flds2_Name;

    void assign_To(O_2Joined_Tables& target) const;
    std::unique_ptr<O_2Joined_Tables> Copy_Class() const;
};

// Owning list of joined table pairs.
class O_2Joined_Tables_List : public O_Owning_List<O_2Joined_Tables> {
public:
    O_2Joined_Tables* get_item(int index) const {
        return static_cast<O_2Joined_Tables*>(get_obj(index));
    }
    void Add(std::unique_ptr<O_2Joined_Tables> pair) { Add_Owned(std::move(pair)); }
    // Frees the present pairs and appends copies of the other list's pairs.
    void Assign(const O_2Joined_Tables_List& other);
};

// One pair of joined fields.
class O_Join_Field : public Object {
public:
    std::string Table1_Alias, Fld1_Name, Table2_Alias, Fld2_name;
};

// Owning list of join fields; Link_Type is kept for callers (every join is written as a left
// outer join).
class O_Join_Field_List : public O_Owning_List<O_Join_Field> {
public:
    O_Join_Field* get_item(int index) const { return static_cast<O_Join_Field*>(get_obj(index)); }
    std::string Link_Type;
};

class O_Join_table;

// A link from a node of the join tree to a joined table, with its join fields.
class O_Table_Link : public Object {
public:
    explicit O_Table_Link(std::unique_ptr<O_Join_table> linked);
    ~O_Table_Link() override;
    O_Join_table& Linked_Table() const { return *F_Linked_Table; }
    O_Join_Field_List& Join_Fields() { return F_Join_Fields; }
    const O_Join_Field_List& Join_Fields() const { return F_Join_Fields; }

private:
    std::unique_ptr<O_Join_table> F_Linked_Table;
    O_Join_Field_List F_Join_Fields;
};

// Owning list of table links.
class O_Table_Links : public O_Owning_List<O_Table_Link> {
public:
    O_Table_Link* get_item(int index) const { return static_cast<O_Table_Link*>(get_obj(index)); }
};

// A node of the join tree: a table, its alias and the tables linked to it.
class O_Join_table : public Object {
public:
    O_Join_table(std::string_view name, std::string_view alias, O_Join_table* master)
        : Table_Name(name), Table_Alias(alias), Master_Join_Table(master) {}

    std::string Table_Name;
    std::string Table_Alias;
    O_Table_Links Linked_Tables;
    O_Join_table* Master_Join_Table;  // the node it hangs from; nullptr for the root
};

// The FROM text of the joined tables: the root table, then one nested "Left Outer Join" per
// link, depth first. Empty for an empty list; the given list is not changed.
Text_Lines Joined_Tables_To_Join_Text(const O_2Joined_Tables_List& pairs);

}  // namespace qzv
