// Edits of SQL held as a list of lines (one line per entry, tables written as "&" + logical
// name): finding a table's alias, adding select columns, a FROM table and WHERE conditions, and
// the nested LEFT OUTER JOIN text built from a list of joined table pairs.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace qzv
