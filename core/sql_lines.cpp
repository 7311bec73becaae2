// SQL line editing and join text.
#include "core/sql_lines.h"

#include <algorithm>
#include <vector>

namespace qzv {

namespace {

// Edits SQL held as a list of lines and builds FROM text from table pairs. Conditions pass from
// Add_Sql_Conditions through Add_Union_Where_Lines to one UNION part at a time, where an existing
// WHERE line is opened up or a new one is put ahead of the clauses that must follow it. Join text
// takes two passes: the pairs are first hung into a tree of nodes, then the tree is written out
// depth first. The functions share no state; the line list carries the result from one edit to the
// next.
bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The size test comes first because the subtraction would wrap round for a suffix longer than the
// text.
bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// True when the trimmed, upper-cased line begins with the keyword.
bool line_begins_with(std::string_view line, std::string_view keyword) {
    return starts_with(Trim_Upper(line), keyword);
}

// Index of the last line in [from, to) beginning with the keyword; -1 when none.
int last_line_beginning(const Text_Lines& lines, std::string_view keyword, int from, int to) {
    // Runs backwards, so the first hit is the last matching line. An empty range starts below
    // `from` and falls through to -1.
    for (int i = to - 1; i >= from; --i)
        if (line_begins_with(lines[i], keyword)) return i;
    return -1;
}

// Puts the old condition, starting on line `first` as " And (" + text, in brackets: it ends before
// the first GROUP BY, ORDER BY or HAVING line outside brackets, before a ")" that closes an
// enclosing subquery, or at the end. Without them an OR in the old condition would let rows past
// the conditions added in front of it.
void bracket_old_condition(Text_Lines& lines, int first) {
    // Depth counts only brackets opened inside the old condition. Depth and quote both carry over
    // from line to line, so a bracket or a literal may span several lines.
    int depth = 0;
    char quote = 0;
    for (int i = first; i < lines.count(); ++i) {
        if (i > first && depth == 0 && quote == 0 &&
            (line_begins_with(lines[i], "GROUP BY") || line_begins_with(lines[i], "ORDER BY") ||
             line_begins_with(lines[i], "HAVING"))) {
            // The keyword line must stay outside the bracket, so the line before it is the one
            // closed. i > first makes sure that this line belongs to the condition.
            lines.set_line(i - 1, lines[i - 1] + ")");
            return;
        }
        const std::string line = lines[i];
        // Skips the six characters of " And (" on the first line; counting that bracket would keep
        // the depth above 0 and hide the end of the condition.
        for (std::size_t k = i == first ? 6 : 0; k < line.size(); ++k) {
            char c = line[k];
            if (quote != 0) {
                // Inside a literal only the same quote character counts, so the bracket in 'a)' is
                // ignored. A doubled quote closes and reopens the literal, which leaves the state
                // right.
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth < 0) {
                // At depth 0 this bracket closes something opened before the condition, so the new
                // one goes just in front of it: "B=2) X" becomes "B=2)) X".
                lines.set_line(i, line.substr(0, k) + ")" + line.substr(k));
                return;
            }
        }
    }
    lines.set_line(lines.count() - 1, lines[lines.count() - 1] + ")");
}

// Turns the WHERE line at index i into "Where " followed by " And (" + its old condition + ")",
// so that conditions inserted right after "Where " come first. Returns the index of "Where ".
int open_where_line(Text_Lines& lines, int i) {
    // Trimming first puts WHERE at offset 0, so cutting five characters removes just the keyword.
    // "WHERE A=1 OR B=2" ends up as the two lines "Where " and " And ( A=1 OR B=2)".
    std::string old = Trim_Text(lines[i]).substr(5);
    lines.set_line(i, " And (" + old);
    // Must run after the " And (" prefix is set, whose length it skips, and before the insert,
    // which moves the condition down to i + 1.
    bracket_old_condition(lines, i);
    lines.insert(i, "Where ");
    return i;
}

void insert_after(Text_Lines& lines, int where_index, const Text_Lines& conditions) {
    // The target index grows with k, so the conditions keep their order.
    for (int k = 0; k < conditions.count(); ++k) lines.insert(where_index + 1 + k, conditions[k]);
}

// Adds the conditions to one UNION part.
void add_part_conditions(Text_Lines& part, const Text_Lines& conditions) {
    int where_index = last_line_beginning(part, "WHERE", 0, part.count());
    if (where_index >= 0) {
        where_index = open_where_line(part, where_index);
    } else {
        // SQL wants WHERE ahead of these clauses, so the new line goes before the first of them,
        // or at the end when there is none.
        where_index = part.count();
        for (int i = 0; i < part.count(); ++i) {
            if (line_begins_with(part[i], "ORDER BY") || line_begins_with(part[i], "GROUP BY") ||
                line_begins_with(part[i], "HAVING")) {
                where_index = i;
                break;
            }
        }
        part.insert(where_index, "WHERE ");
    }
    insert_after(part, where_index, conditions);
}

// Hangs a link to a node of the pair's second table under the node, with one join field per
// position of the two field lists; no link when the lists differ in count or are empty.
void add_join_link(O_Join_table& node, const O_2Joined_Tables& pair) {
    Text_Lines fields1 = Split_Semicolon_Text(pair.Flds1_Name);
    Text_Lines fields2 = Split_Semicolon_Text(pair.Flds2_Name);
    if (fields1.count() == 0 || fields1.count() != fields2.count()) return;
    // The new node keeps the address of `node` as its master. Linked nodes are held by unique_ptr
    // and the root stays in its caller's frame, so the address holds while the tree grows.
    O_Table_Link* link = node.Linked_Tables.Add_Owned(std::make_unique<O_Table_Link>(
        std::make_unique<O_Join_table>(pair.Table2_Name, pair.Table2_Alias, &node)));
    // Fields "A;B" against "C;D" give two join fields, A=C and B=D.
    for (int i = 0; i < fields1.count(); ++i) {
        O_Join_Field* field = link->Join_Fields().Add_Owned(std::make_unique<O_Join_Field>());
        field->Table1_Alias = pair.Table1_Alias;
        field->Fld1_Name = fields1[i];
        field->Table2_Alias = pair.Table2_Alias;
        field->Fld2_name = fields2[i];
    }
}

// Depth-first search for the node whose alias is one of the pair's aliases.
O_Join_table* find_join_node(O_Join_table& node, const O_2Joined_Tables& pair) {
    if (node.Table_Alias == pair.Table2_Alias || node.Table_Alias == pair.Table1_Alias)
        return &node;
    for (int i = 0; i < node.Linked_Tables.count(); ++i)
        if (O_Join_table* found =
                find_join_node(node.Linked_Tables.get_item(i)->Linked_Table(), pair))
            return found;
    return nullptr;
}

// Each link puts one "(" before the first line and closes it after its own ON part, so a later
// join wraps the earlier ones. One link gives "(&T1 As A", "Left Outer Join &T2 As B ON (" and
// "(A.X=B.Y) ))". The list must already hold the root table's line.
void add_join_lines(const O_Join_table& node, Text_Lines& lines) {
    for (int i = 0; i < node.Linked_Tables.count(); ++i) {
        const O_Table_Link& link = *node.Linked_Tables.get_item(i);
        const O_Join_table& linked = link.Linked_Table();
        lines[0] = "(" + lines[0];
        lines.add("Left Outer Join &" + linked.Table_Name + " As " + linked.Table_Alias + " ON (");
        const O_Join_Field_List& fields = link.Join_Fields();
        for (int k = 0; k < fields.count(); ++k) {
            const O_Join_Field& f = *fields.get_item(k);
            std::string line = "(" + f.Table1_Alias + "." + f.Fld1_Name + "=" + f.Table2_Alias +
                               "." + f.Fld2_name + ")";
            if (k > 0) line = "And " + line;
            // Closes the ON bracket; the ")" added after the loop closes the one put before the
            // first line. add_join_link makes no link without fields, so the ON part has at least
            // one.
            if (k == fields.count() - 1) line += " )";
            lines.add(line);
        }
        lines[lines.count() - 1] += ")";
        add_join_lines(linked, lines);
    }
}

}  // namespace

bool Get_Sql_Table_Alias(const Text_Lines& lines, std::string_view table_name, int& index,
                         std::string& alias) {
    std::string key = "&" + Upper_Text(table_name);
    for (int i = 0; i < lines.count(); ++i) {
        std::string up = Trim_Upper(lines[i]);
        std::size_t p = up.find(key);
        if (p == std::string::npos) continue;
        // p is an offset into the trimmed, upper-cased text, so the rest must be cut from that
        // text and not from the original line.
        std::string rest = Trim_Text(std::string_view(up).substr(p + key.size()));
        alias = Copy_Text(rest, 1, Leading_Name_Length(rest));
        index = i;
        return true;
    }
    return false;
}

void Insert_Select_Columns(Text_Lines& lines, const Text_Lines& columns) {
    for (int i = 0; i < lines.count(); ++i) {
        std::string up = Upper_Text(lines[i]);
        std::size_t p = up.find("SELECT ");
        if (p == std::string::npos) continue;
        // The line is split after the keyword: "SELECT A,B" with column C gives " SELECT ", "C,"
        // and "A,B". The 7 below is the length of "SELECT " with its blank.
        lines.set_line(i, up.substr(0, p) + " SELECT ");
        int at = i + 1;
        for (const Text_Line& column : columns)
            if (!Is_Empty_Text(column.text)) lines.insert(at++, column.text + ",");
        lines.insert(at, up.substr(p + 7));
        return;
    }
}

void Add_From_Table(Text_Lines& lines, std::string_view table_text) {
    for (int i = lines.count() - 1; i >= 0; --i) {
        std::string line = lines[i];
        std::string up = Upper_Text(line);
        // The FROM line is cut right after the keyword: the tables it held go to the next line.
        std::size_t cut;
        if (starts_with(up, "FROM"))
            cut = 4;
        else if (ends_with(up, "FROM"))
            cut = up.size();
        else if (std::size_t p = up.rfind(" FROM "); p != std::string::npos)
            cut = p + 5;
        else
            continue;
        // The comma relies on a table following, either in the cut-off rest or on the next line.
        // For "SELECT X FROM &A A" the match is at 8 and the cut at 13, giving "SELECT X FROM &B B
        // ," and then " &A A".
        lines.set_line(i, line.substr(0, cut) + " " + std::string(table_text) + " ,");
        lines.insert(i + 1, line.substr(cut));
        return;
    }
}

void Add_Where_Lines(Text_Lines& lines, const Text_Lines& conditions) {
    int where_index = last_line_beginning(lines, "WHERE", 0, lines.count());
    if (where_index >= 0) {
        where_index = open_where_line(lines, where_index);
    } else {
        int group_by = last_line_beginning(lines, "GROUP BY", 0, lines.count());
        int order_by = last_line_beginning(lines, "ORDER BY", 0, lines.count());
        // With both clauses present the earlier one marks the place. With only one, the other
        // index is -1, so the maximum picks the one that exists.
        if (group_by >= 0 && order_by >= 0)
            where_index = std::min(group_by, order_by);
        else if (group_by >= 0 || order_by >= 0)
            where_index = std::max(group_by, order_by);
        else
            where_index = lines.count();
        lines.insert(where_index, "WHERE ");
    }
    insert_after(lines, where_index, conditions);
}

void Add_Union_Where_Lines(Text_Lines& lines, const Text_Lines& conditions) {
    std::vector<Text_Lines> parts(1);
    for (const Text_Line& line : lines) {
        std::string trimmed = Trim_Text(line.text);
        // Any line containing UNION ends a part and is itself dropped; the separators are written
        // anew below.
        if (Upper_Text(trimmed).find("UNION") != std::string::npos)
            parts.emplace_back();
        else
            parts.back().add(trimmed);
    }
    Text_Lines result;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        // With no conditions to add, a part must be left alone, or it would gain a WHERE line with
        // nothing behind it.
        if (parts[k].count() > 0 && conditions.count() > 0)
            add_part_conditions(parts[k], conditions);
        if (k > 0) result.add("UNION ALL");
        for (const Text_Line& line : parts[k]) result.add(line.text);
    }
    lines = std::move(result);
}

void Add_Sql_Conditions(const Text_Lines* conditions, Text_Lines& lines) {
    if (conditions == nullptr || conditions->count() == 0) return;
    Text_Lines joined;
    for (int i = 0; i < conditions->count(); ++i) {
        if (i > 0) joined.add("AND");
        joined.add((*conditions)[i]);
    }
    Add_Union_Where_Lines(lines, joined);
}

}  // namespace qzv

namespace qzv {

void O_2Joined_Tables::assign_To(O_2Joined_Tables& target) const {
    // Copy_Class and the list's Assign copy through here, so a field added to the class must be
    // added here too or copies lose it.
    target.Table1_Name = Table1_Name;
    target.Table1_Alias = Table1_Alias;
    target.Flds1_Name = Flds1_Name;
    target.Table2_Name = Table2_Name;
    target.Table2_Alias = Table2_Alias;
    target.Flds2_Name = Flds2_Name;
}

std::unique_ptr<O_2Joined_Tables> O_2Joined_Tables::Copy_Class() const {
    auto copy = std::make_unique<O_2Joined_Tables>();
    assign_To(*copy);
    return copy;
}

void O_2Joined_Tables_List::Assign(const O_2Joined_Tables_List& other) {
    // Clearing first would empty the source as well if a list were assigned to itself.
    if (&other == this) return;
    clear_data();
    for (int i = 0; i < other.count(); ++i) Add(other.get_item(i)->Copy_Class());
}

O_Table_Link::O_Table_Link(std::unique_ptr<O_Join_table> linked)
    : F_Linked_Table(std::move(linked)) {}
// Defined here because the header only declares O_Join_table at that point, and unique_ptr needs
// the full type to delete it.
O_Table_Link::~O_Table_Link() = default;

Text_Lines Joined_Tables_To_Join_Text(const O_2Joined_Tables_List& pairs) {
    Text_Lines lines;
    if (pairs.count() == 0) return lines;
    const O_2Joined_Tables& first = *pairs.get_item(0);
    O_Join_table root(first.Table1_Name, first.Table1_Alias, nullptr);
    add_join_link(root, first);
    for (int i = 1; i < pairs.count(); ++i) {
        // A copy, because the swap below would otherwise change the caller's list.
        O_2Joined_Tables pair = *pairs.get_item(i);
        O_Join_table* node = find_join_node(root, pair);
        // A pair is dropped when neither alias is in the tree yet, so the order of pairs matters:
        // each must touch a table that an earlier one brought in.
        if (node == nullptr) continue;
        // The node already in the tree has to be side 1, as add_join_link hangs side 2 under it.
        // With A in the tree, the pair C-A is turned into A-C.
        if (node->Table_Alias == pair.Table2_Alias) {
            std::swap(pair.Table1_Name, pair.Table2_Name);
            std::swap(pair.Table1_Alias, pair.Table2_Alias);
            std::swap(pair.Flds1_Name, pair.Flds2_Name);
        }
        node->Table_Name = pair.Table1_Name;
        add_join_link(*node, pair);
    }
    lines.add("&" + root.Table_Name + " As " + root.Table_Alias);
    add_join_lines(root, lines);
    return lines;
}

}  // namespace qzv
