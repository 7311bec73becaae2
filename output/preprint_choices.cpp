// The list file of a form's alternative print layouts.
#include "output/preprint_choices.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "core/basic_sessions.h"
#include "core/code_page.h"
#include "core/dir_files.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/file_helpers.h"

namespace qzv {

namespace {

// A company or user field fits when empty, "NO" or the session's own id.
bool Fits_Id(std::string_view field, std::string_view own_id) {
    // The own id is compared byte for byte, so an id that differs in case or by a space does not
    // fit.
    return field.empty() || Same_Text(field, "NO") || field == own_id;
}

// A word other than the two known ones fits no language, so a misspelt language field hides its
// line instead of offering it for both.
bool Fits_Language(std::string_view field, T_Language language) {
    if (field.empty()) return true;
    if (Same_Text(field, "ARABIC")) return language == ARABIC;
    if (Same_Text(field, "ENGLISH")) return language == LATIN;
    return false;
}

Text_Lines Read_List_File(const std::string& path) {
    Text_Lines lines;
    // Binary mode hands the bytes unchanged to the conversion, which takes the whole file at once.
    // A file that cannot be opened gives no lines, and Read_Prp_List then answers -1.
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    lines.set_text(Text_File_Bytes_To_Utf8(bytes));
    return lines;
}

}  // namespace

int Read_Prp_List(std::string_view session_id, std::string_view form_name, T_Language language,
                  O_Form_Preprint_Entries& entries) {
    entries.clear_data();
    const std::string session_path = Get_Session_Path(session_id);
    const std::string path = Find_File_Ignore_Case(
        Join_Path(Join_Path(Slash_Path(session_path), "PrePrn"), std::string(form_name) + ".Prp"));
    if (path.empty()) return -1;
    const Text_Lines lines = Read_List_File(path);
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    const std::string user_id = Get_Session_User_Id(session_id);
    // Walking backwards sets the order of the offer: lines A, B, C are tried as C, B, A.
    for (int i = lines.count() - 1; i >= 0; --i) {
        if (Is_Empty_Text(lines[i])) continue;
        const Text_Lines fields = Split_By_Char(lines[i], U';');
        // A line may be cut short: a field past its end reads as empty, so "NO;NO;ENGLISH;INV2" is
        // a complete entry without descriptions.
        auto field = [&fields](int n) { return n < fields.count() ? fields[n] : std::string(); };
        const std::string layout = field(3);
        if (layout.empty() || Is_PrePrn_Ini_Exist(session_path, layout) != Logic_True) continue;
        if (!Fits_Id(field(0), comp_id) || !Fits_Id(field(1), user_id)) continue;
        if (!Fits_Language(field(2), language)) continue;
        auto entry = std::make_unique<O_Form_Preprint>();
        // Kept as the line has it, so this can be empty or "NO" and need not be the session's
        // user.
        entry->User_Id = field(1);
        entry->File_Name = layout;
        entry->ADescr = field(4);
        entry->LDescr = field(5);
        entries.Add_Owned(std::move(entry));
    }
    return entries.count() == 0 ? -1 : 0;
}

}  // namespace qzv
