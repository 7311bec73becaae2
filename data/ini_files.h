// The system's own ini files: a whole file kept in memory as ordered sections of name=value lines,
// with typed reads and writes, written back as a whole. Names are trimmed and upper-cased, values
// are kept as written after the first "=", there are no comments, and duplicate sections are
// kept (lookups find the first).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

class O_Ini_Line : public Object {
public:
    O_Ini_Line() = default;
    O_Ini_Line(std::string_view name, std::string_view value)
        : F_Line_name(name), F_Line_Value(value) {}

    const std::string& Line_name() const { return F_Line_name; }
    void set_Line_name(std::string_view name) { F_Line_name = std::string(name); }
    const std::string& Line_Value() const { return F_Line_Value; }
    void set_Line_Value(std::string_view value) { F_Line_Value = std::string(value); }
    // Name + "=" + value.
    std::string line_astext() const { return F_Line_name + "=" + F_Line_Value; }

private:
    std::string F_Line_name;
    std::string F_Line_Value;
};

// A new line from a text; nullptr when the text holds no "=". The name is the text before the
// first "=" without control characters, trimmed and upper-cased; the value is the rest without
// control characters.
std::unique_ptr<O_Ini_Line> Parse_Ini_Line(std::string_view text);

// The lines of a section in file order; owns them.
class O_Ini_Line_List : public O_Owning_List<O_Ini_Line> {
public:
    O_Ini_Line_List() = default;
    O_Ini_Line* Get_Item(int index) const { return static_cast<O_Ini_Line*>(get_obj(index)); }
};

enum T_Ini_File_Type { iftText, iftFile };

class O_Ini_Section : public Object {
public:
    O_Ini_Section() = default;
    explicit O_Ini_Section(std::string_view name) : F_Name(Upper_Text(name)) {}

    const std::string& Name() const { return F_Name; }
    void set_Name(std::string_view name) { F_Name = std::string(name); }
    O_Ini_Line_List& Section_Lines() { return F_Section_Lines; }
    const O_Ini_Line_List& Section_Lines() const { return F_Section_Lines; }

    int count() const { return F_Section_Lines.count(); }
    O_Ini_Line* Get_Item(int index) const { return F_Section_Lines.Get_Item(index); }
    // Appends the line; the section owns it.
    void add_line(std::unique_ptr<O_Ini_Line> line);
    // Parses the text and appends the line; a text without "=" adds nothing.
    void add_line_from_text(std::string_view text);
    // Index of the first line named as the upper-cased name; -1 when none.
    int line_index(std::string_view name) const;
    O_Ini_Line* Get_Line_By_Name(std::string_view name) const;
    // The line of that name, appended with an empty value when absent.
    O_Ini_Line* get_or_add_line(std::string_view name);
    T_Logic is_line_exist(std::string_view name) const;

    // Typed reads: the default only when the key is absent (or, for numbers, not a number).
    std::string ReadString(std::string_view key, std::string_view default_value) const;
    long double ReadNumber(std::string_view key, long double default_value) const;
    int ReadInteger(std::string_view key, int default_value) const;
    bool Readboolean(std::string_view key, bool default_value) const;
    T_Logic ReadLogic(std::string_view key, T_Logic default_value) const;

    // Typed writes; each answers 0.
    int WriteString(std::string_view key, std::string_view value);
    int WriteNumber(std::string_view key, long double value);
    int WriteInteger(std::string_view key, int value);
    int WriteLogic(std::string_view key, T_Logic value);
    int Writeboolean(std::string_view key, bool value);

    // Values of the lines whose name contains the tag, ignoring case, in line order.
    Text_Lines ReadStringList(std::string_view tag) const;
    // Appends each non-blank text as a parsed line; the key plays no part. Answers 0.
    int writeStringList(std::string_view key, const Text_Lines& lines);
    // Orders the lines by their text form, ignoring case.
    void sort_by_line_name();

private:
    std::string F_Name;
    O_Ini_Line_List F_Section_Lines;
};

// The sections of a file in file order; owns them.
class O_Ini_Section_List : public O_Owning_List<O_Ini_Section> {
public:
    O_Ini_Section_List() = default;
    O_Ini_Section* Get_Item(int index) const { return static_cast<O_Ini_Section*>(get_obj(index)); }
    // First section named as the upper-cased name; -1 / nullptr when none.
    int get_section_index(std::string_view name) const;
    O_Ini_Section* get_section(std::string_view name) const;
    // Removes and frees the first section of that name.
    void delete_section(std::string_view name);
};

class O_Ini_File : public Object {
public:
    // Loads the file when the name is not blank; a missing file gives no sections.
    explicit O_Ini_File(std::string_view file_name = "");

    const std::string& File_Name() const { return F_File_Name; }
    void set_File_Name(std::string_view name) { F_File_Name = std::string(name); }
    O_Ini_Section_List& Sections() { return F_Sections; }
    const O_Ini_Section_List& Sections() const { return F_Sections; }
    T_Ini_File_Type iniType() const { return F_iniType; }

    void Load_Ini_File();
    // Trims the lines in place (dropping empty ones) and parses them into sections.
    void fill_Ini_File_form_string_list(Text_Lines& lines);

    // Appends a new empty section (no check for an existing one).
    O_Ini_Section* add_section(std::string_view name);
    O_Ini_Section* get_or_add_section(std::string_view name);
    O_Ini_Section* Section_By_Name(std::string_view name) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view default_value) const;
    long double Readnumber(std::string_view section, std::string_view key,
                           long double default_value) const;
    int ReadInteger(std::string_view section, std::string_view key, int default_value) const;
    T_Logic ReadLogic(std::string_view section, std::string_view key, T_Logic default_value) const;
    bool Readboolean(std::string_view section, std::string_view key, bool default_value) const;

    int WriteString(std::string_view section, std::string_view key, std::string_view value);
    int Writenumber(std::string_view section, std::string_view key, long double value);
    int WriteInteger(std::string_view section, std::string_view key, int value);
    int WriteLogic(std::string_view section, std::string_view key, T_Logic value);
    int writeboolean(std::string_view section, std::string_view key, bool value);

    // Clears the list and adds every section name in file order.
    void ReadSections(Text_Lines& list) const;
    void delete_section(std::string_view name);

    // Writes the whole file anew (UTF-8): 0 on success, else the system's I/O error number.
    int write_Ini_File(std::string_view file_name) const;

    // The written form of all sections as lines.
    Text_Lines Ini_File_Lines() const;

private:
    std::string F_File_Name;
    O_Ini_Section_List F_Sections;
    T_Ini_File_Type F_iniType = iftText;
};

}  // namespace qzv
