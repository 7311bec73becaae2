// Database kinds, column types and connection data.
#include "core/db_kinds.h"

#include <array>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/password_texts.h"
#include "core/sql_pieces.h"

namespace qzv {

namespace {

// The comparison is case-sensitive, so the spelling passed in counts. Is_Native_Alias_Driver
// normalizes the name first, while Is_Sql_Driver passes it as it stands.
bool Is_File_Format(std::string_view driver) {
    return driver == "DBASE" || driver == "PARADOX" || driver == "CLIPPER" || driver == "FOXBASE" ||
           driver == "BTRIEVE";
}

// Column types: one row per group of data types, one column per kind (the last: any other kind).
constexpr std::array<std::string_view, 9> Kind_Columns = {
    "MSACCESS", "MSSQL", "MYSQL", "ORACLE", "INTRBASE", "SQLITE", "DBASE", "PARADOX", ""};
// Each position belongs to the same position in Kind_Columns. A new kind needs its entry at one
// and the same place in all these tables, before the last column; a row left too short still
// compiles and ends in empty type names.
constexpr std::array<std::string_view, 9> Text_Types = {
    "TEXT", "VARCHAR", "VARCHAR", "VARCHAR2", "CHAR", "TEXT", "C", "A", "NVARCHAR2"};
// MariaDB's FLOAT is single precision (seven digits: 1234567.89 reads back as 1234567.875), so
// its amounts are kept as DOUBLE, as the other kinds' FLOAT and REAL keep them.
constexpr std::array<std::string_view, 9> Number_Types = {
    "NUMBER", "FLOAT", "DOUBLE", "FLOAT(49)", "NUMBER", "REAL", "NUMBER", "NUMBER", "FLOAT"};
constexpr std::array<std::string_view, 9> Memo_Types = {
    "MEMO", "TEXT", "LONGTEXT", "CLOB", "BINARY", "TEXT", "MEMO", "MEMO", "BINARY"};
// MariaDB's BLOB holds 64 KB at most: pictures take LONGBLOB, as memos take LONGTEXT.
constexpr std::array<std::string_view, 9> Image_Types = {
    "OLE Object", "IMAGE", "LONGBLOB", "LONG RAW", "BLOB", "BLOB", "BINARY", "BINARY", "BINARY"};

// "ora" becomes "ORACLE" and gives column 3. "FOXBASE" has no column of its own and gives the last
// one, 8, so its texts become NVARCHAR2.
std::size_t Kind_Column(std::string_view driver) {
    std::string kind = Driver_Kind_Name(driver);
    // Stops before the last entry, whose empty name is a catch-all and not a kind to be matched.
    for (std::size_t i = 0; i + 1 < Kind_Columns.size(); ++i)
        if (kind == Kind_Columns[i]) return i;
    return Kind_Columns.size() - 1;
}

// These are the four types that Column_Type_Name takes from Text_Types; the two lists have to stay
// in step.
bool Takes_Size_Suffix(T_Data_Type type) {
    return type == IS_TEXT || type == IS_UNKNOWN || type == IS_DATE || type == IS_LOGIC;
}

// An empty source means "not given", so a merge can replace a value but cannot clear one.
void Copy_If_Set(const std::string& source, std::string& target) {
    if (!source.empty()) target = source;
}

}  // namespace

// Applying it to its own result changes nothing, so callers may pass a raw driver name or a kind
// that is already normalized.
std::string Driver_Kind_Name(std::string_view driver) {
    std::string kind = Upper_Text(driver);
    return kind == "ORA" ? "ORACLE" : kind;
}

T_Logic Is_Sql_Driver(std::string_view driver) { return Bool_To_Logic(!Is_File_Format(driver)); }

T_Logic Is_Native_Alias_Driver(std::string_view driver) {
    std::string kind = Driver_Kind_Name(driver);
    return Bool_To_Logic(Is_File_Format(kind) || kind == "MSACCESS" || kind == "ORACLE" ||
                         kind == "MSSQL" || kind == "INTRBASE");
}

std::string Column_Type_Name(T_Data_Type type, std::string_view driver) {
    std::size_t column = Kind_Column(driver);
    switch (type) {
        case IS_TEXT:
        case IS_DATE:
        case IS_LOGIC:
        case IS_UNKNOWN:
            return std::string(Text_Types[column]);
        case IS_NUMBER:
            return std::string(Number_Types[column]);
        case IS_MEMO:
            return std::string(Memo_Types[column]);
        case IS_IMAGE:
            return std::string(Image_Types[column]);
        case IS_TIME:
        case IS_FLDS:
        case IS_TABLE:
        case IS_OBJECT:
            // These types have no column in the tables and get "NVARCHAR" below, whatever the
            // driver is.
            break;
    }
    return "NVARCHAR";
}

// A text of size "50" gives "VARCHAR(50) " on MYSQL, with a trailing blank, and a date gives
// "VARCHAR2(10)" on ORACLE. The size is used for IS_TEXT and IS_UNKNOWN only and goes in as
// written.
std::string Column_Definition(T_Data_Type type, std::string_view driver, std::string_view size) {
    std::string out = Column_Type_Name(type, driver);
    if (type == IS_TEXT || type == IS_UNKNOWN) out += "(" + std::string(size) + ") ";
    if (type == IS_DATE) out += "(10)";
    if (type == IS_LOGIC) out += "(1)";
    if (Takes_Size_Suffix(type) && Driver_Kind_Name(driver) == "MSSQL") out += " NULL";
    return out;
}

bool Is_Ascii_Column_Type(std::string_view type) { return Trim_Upper(type) == "A"; }

// Each usable line becomes one definition: quoted name, type with size, then the additions of the
// kind. On MYSQL the type part of "ICODE;A;2500" becomes "VARCHAR(2500) CHARACTER SET ascii
// COLLATE ascii_bin".
Text_Lines Get_Create_Table_Columns(const Text_Lines& lines, std::string_view driver) {
    Text_Lines result;
    const std::string native = Driver_Kind_Name(driver);
    for (const Text_Line& line : lines) {
        Text_Lines parts = Split_Semicolon_Text(line.text);
        // A line without a type is passed over silently, so a mistyped line shows up as a missing
        // column and not as an error here.
        if (parts.count() < 2) continue;
        const bool ascii = Is_Ascii_Column_Type(parts[1]);
        // "A" is handled before the general lookup because it is no data type of its own: it
        // counts as IS_TEXT, and the flag matters again only for MYSQL.
        T_Data_Type type = ascii ? IS_TEXT : Char_To_Data_Type(parts[1]);
        bool sized = type == IS_TEXT || type == IS_UNKNOWN;
        // Without a size the definition would contain empty parentheses, so such a text line is
        // left out as well.
        if (sized && parts.count() < 3) continue;
        std::string definition = Quote_Column_Name(native, parts[0]) + " " +
                                 Column_Definition(type, driver, sized ? parts[2] : "");
        if (ascii && native == "MYSQL") {
            while (definition.back() == ' ') definition.pop_back();
            definition += " CHARACTER SET ascii COLLATE ascii_bin";
        }
        if (native == "MSSQL" && type != IS_MEMO) {
            // Without a default: 0 for numbers, the empty text for every other type.
            bool has_default = parts.count() >= 4;
            // For texts, dates and times a missing default stays empty here and is quoted into the
            // empty text below. A default given for another type, such as a number, is inserted
            // unquoted and must already be valid SQL.
            std::string def = has_default ? parts[3] : "";
            if (type == IS_TEXT || type == IS_DATE || type == IS_TIME)
                def = Sql_Text_Literal(def);
            else if (!has_default)
                def = type == IS_NUMBER ? "0" : Sql_Text_Literal("");
            definition += " Default " + def;
        }
        if (native == "SQLITE" && type != IS_NUMBER && type != IS_IMAGE) {
            // Texts compare as on MariaDB's utf8mb4_bin: exactly, but for trailing blanks.
            while (definition.back() == ' ') definition.pop_back();
            definition += " COLLATE RTRIM";
        }
        // Tests the result and not the position in the input, so skipped lines leave no stray
        // comma at the start or between columns.
        if (!result.empty()) result.add(",");
        result.add(definition);
    }
    return result;
}

// " unique dict_id; dict_val" gives Unique and the columns DICT_ID and DICT_VAL, so case and outer
// blanks do not matter.
T_Index_Line Parse_Index_Line(std::string_view line) {
    T_Index_Line index;
    std::string text = Trim_Text(line);
    // The blank belongs to the keyword: without it a first column named UNIQUE_ID would be cut
    // apart.
    constexpr std::string_view unique = "UNIQUE ";
    if (Upper_Text(text.substr(0, unique.size())) == unique) {
        index.Unique = true;
        text.erase(0, unique.size());
    }
    for (const Text_Line& column : Split_Semicolon_Text(text))
        if (std::string name = Trim_Upper_Text(column.text); !name.empty()) index.Columns.add(name);
    return index;
}

// The UNIQUE mark is not part of the name, so the plain and the unique index on the same columns
// of a table share one name and cannot stand side by side.
std::string Index_Name(std::string_view table, std::string_view line) {
    constexpr std::size_t longest = 64, kept = 55;
    std::string name(table);
    for (const Text_Line& column : Parse_Index_Line(line).Columns) name += "_" + column.text;
    // 55 characters, "_" and 8 digits make exactly 64. The digest is taken from the full name
    // before the cut, so long names that begin alike still get different endings.
    if (name.size() > longest) name = name.substr(0, kept) + "_" + Md5_Text(name).substr(0, 8);
    return name;
}

bool Creates_Index_If_Missing(std::string_view driver) {
    const std::string kind = Driver_Kind_Name(driver);
    return kind == "SQLITE" || kind == "MYSQL";
}

// "UNIQUE COMP_ID;DOC_ID" on table DOCS with if_missing gives, on SQLITE, "CREATE UNIQUE INDEX IF
// NOT EXISTS DOCS_COMP_ID_DOC_ID ON DOCS (...)". The column names are quoted for the kind; the
// table and index names go in as they are.
std::string Get_Create_Index_Text(std::string_view table, std::string_view line,
                                  std::string_view driver, bool if_missing) {
    const T_Index_Line index = Parse_Index_Line(line);
    // The caller has to test for the empty text, which means that there is no statement to run.
    if (index.Columns.empty()) return {};
    const std::string kind = Driver_Kind_Name(driver);
    std::string columns;
    for (const Text_Line& column : index.Columns)
        columns += (columns.empty() ? "" : ", ") + Quote_Column_Name(kind, column.text);
    return std::string(index.Unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
           (if_missing && Creates_Index_If_Missing(kind) ? "IF NOT EXISTS " : "") +
           Index_Name(table, line) + " ON " + std::string(table) + " (" + columns + ")";
}

std::string DB_Type_Code(T_DB_TYPE type) {
    return type == NO_DB_TYPE ? std::string() : DB_Type_To_Text(type);
}

// One blank name among the three is enough for '1'. The path, user and password are not looked at.
T_Logic DB_Data_Is_Incomplete(const T_DB_Data& data) {
    return Bool_To_Logic(Is_Empty_Text(data.Sql_DB_Name) || Is_Empty_Text(data.Server_Name) ||
                         Is_Empty_Text(data.Driver_Name));
}

// Overwrites with empty values too, unlike Merge_DB_Data. The fields are listed one by one, so a
// field added to T_DB_Data is not copied until it is added here.
void Copy_DB_Data(const T_DB_Data& source, T_DB_Data& target) {
    target.DB_Path = source.DB_Path;
    target.DB_Type = source.DB_Type;
    target.Sql_DB_Name = source.Sql_DB_Name;
    target.Server_Name = source.Server_Name;
    target.Driver_Name = source.Driver_Name;
    target.Native_Driver_Name = source.Native_Driver_Name;
    target.User_Name = source.User_Name;
    target.Password = source.Password;
}

void Merge_DB_Data(const T_DB_Data& source, T_DB_Data& target) {
    Copy_If_Set(source.DB_Path, target.DB_Path);
    Copy_If_Set(source.Sql_DB_Name, target.Sql_DB_Name);
    Copy_If_Set(source.Server_Name, target.Server_Name);
    Copy_If_Set(source.Driver_Name, target.Driver_Name);
    Copy_If_Set(source.Native_Driver_Name, target.Native_Driver_Name);
    Copy_If_Set(source.User_Name, target.User_Name);
    Copy_If_Set(source.Password, target.Password);
}

// "ORACLE$$abc" gives "ORACLE" here and "abc" from Native_Driver_Name_Part; a plain "ORACLE" gives
// the same name from both.
std::string Driver_Name_Part(std::string_view text) {
    std::size_t at = text.find("$$");
    return Trim_Text(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string Native_Driver_Name_Part(std::string_view text) {
    std::size_t at = text.find("$$");
    // The 2 skips both "$" signs. A text that ends in "$$" gives an empty native name.
    return Trim_Text(at == std::string_view::npos ? text : text.substr(at + 2));
}

namespace {

struct DB_Fld_Names {
    const char* db;
    const char* driver;
    const char* server;
    const char* user;
    const char* password;
};

// Shared by the system and the data connection, which differ only in the field names passed in.
void Flds_To_DB_Data(const O_Flds& flds, const DB_Fld_Names& names, T_DB_Data& data) {
    std::string db = flds.AsText(names.db);
    if (!db.empty()) data.Sql_DB_Name = db;
    std::string driver = flds.AsText(names.driver);
    if (!driver.empty()) {
        data.Driver_Name = Driver_Name_Part(driver);
        data.Native_Driver_Name = Native_Driver_Name_Part(driver);
    }
    // Trimmed before the test, so a server field of blanks counts as empty and keeps the old
    // server.
    std::string server = Trim_Upper(flds.AsText(names.server));
    if (!server.empty()) data.Server_Name = server;
    std::string user = flds.AsText(names.user);
    // User and password change together: a new user brings its own password even when that is
    // empty, so the previous user's password is not left beside the new name.
    if (!user.empty()) {
        data.User_Name = user;
        data.Password = flds.AsText(names.password);
    }
}

}  // namespace

void Flds_To_Sys_DB_Data(const O_Flds& flds, T_DB_Data& data) {
    // The names must follow the member order of DB_Fld_Names: database, driver, server, user,
    // password. They are all plain strings, so a swapped pair would compile and fill the wrong
    // fields.
    Flds_To_DB_Data(flds, {"SYS_DB", "SYS_DRVR", "SYS_SRVR", "SYS_User", "SYS_PASS"}, data);
}

void Flds_To_Data_DB_Data(const O_Flds& flds, T_DB_Data& data) {
    Flds_To_DB_Data(flds, {"DATA_DB", "DATA_DRVR", "DATA_SRVR", "DATA_User", "DATA_Pass"}, data);
}

// The caller owns the returned fields. Native_Driver_Name is not written, so reading the fields
// back with Flds_To_Sys_DB_Data sets both driver names from SYS_DRVR.
std::unique_ptr<O_Flds> Sys_DB_Data_To_Flds(const T_DB_Data& data) {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("SYS_SRVR", data.Server_Name);
    flds->Add_Text_Fld("SYS_DRVR", data.Driver_Name);
    flds->Add_Text_Fld(
        "SYS_DB", Is_Sql_Driver(data.Driver_Name) == Logic_True ? data.Sql_DB_Name : data.DB_Path);
    flds->Add_Text_Fld("SYS_USER", data.User_Name);
    flds->Add_Text_Fld("SYS_PASS", Code_Text(data.Password));
    return flds;
}

}  // namespace qzv
