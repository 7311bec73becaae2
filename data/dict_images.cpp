// The pictures of dictionary objects in S_DICT_IMAGE_TBL.
#include "data/dict_images.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

// Keeps pictures of dictionary objects as table rows, replacing, reading or describing them
// through the shared record routines. The save and both picture reads build their key in one
// helper, so a row written by one is found by the others; the note lookup uses the same key
// without the picture number. A save deletes first and then inserts, while the reads turn a failed
// Get_Rec into one message number or an empty text.
constexpr std::string_view Dict_Images_Table = "S_DICT_IMAGE_TBL";
constexpr int No_Dict_Image = -1106;

// The company comes from the session, not from the caller, so a session reaches only rows of its
// own company.
void dict_image_keys(std::string_view session_id, std::string_view dict_id,
                     std::string_view dict_val, int counter, O_Flds& keys) {
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("DICT_ID", dict_id);
    keys.Add_Text_Fld("DICT_VAL", dict_val);
    keys.Add_Text_Fld("COUNTER", Dict_Image_Counter(counter));
}

}  // namespace

std::string Dict_Image_Counter(int counter) {
    // The upper bound keeps the text at four characters or fewer; a fifth would make the unsigned
    // 4 - text.size() wrap round. 12 gives "0012", -5 gives "0001", and 12000 shares "9999" with
    // 9999.
    std::string text = std::to_string(std::clamp(counter, 1, 9999));
    return std::string(4 - text.size(), '0') + text;
}

int Save_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, int counter, const std::string& bytes,
                    std::string_view image_type) {
    O_Flds keys;
    dict_image_keys(session_id, dict_id, dict_val, counter, keys);
    // The old row goes before the new one is inserted under the same key; when the delete fails,
    // nothing is inserted and its message number is passed on.
    if (const int result = Delete_Recs(session_id, Dict_Images_Table, &keys, ""); result != 0)
        return result;
    if (bytes.empty()) return 0;
    O_Flds row;
    // Starting from the delete's own keys makes the new row take exactly the place of the old one.
    row.Assign(keys);
    O_Fld* picture = row.Add_empty_Fld("DICT_IMAGE", IS_IMAGE);
    if (T_Stream* stream = picture->Buffer().Asstream()) stream->set_Bytes(bytes);
    row.Add_Text_Fld("IMAGE_TYPE", image_type);
    return Insert_Std_Rec(session_id, "00", Dict_Images_Table, row);
}

int Read_Dict_Image(std::string_view session_id, std::string_view dict_id,
                    std::string_view dict_val, int counter, std::string& bytes) {
    bytes.clear();
    O_Flds keys, row;
    dict_image_keys(session_id, dict_id, dict_val, counter, keys);
    if (Get_Rec(session_id, Dict_Images_Table, &keys, "DICT_IMAGE", "", row) != 0)
        return No_Dict_Image;
    O_Fld* picture = row.Fld_Is_Exist("DICT_IMAGE");
    const T_Stream* stream = picture != nullptr ? picture->Buffer().Asstream() : nullptr;
    // A row whose picture holds no bytes counts here as no picture, unlike in Read_Dict_Picture,
    // which only asks for a field of image type.
    if (stream == nullptr || stream->Size() == 0) return No_Dict_Image;
    bytes = stream->Bytes();
    return 0;
}

int Read_Dict_Picture(std::string_view session_id, std::string_view dict_id,
                      std::string_view dict_val, int counter, std::string& bytes) {
    bytes.clear();
    O_Flds keys, row;
    dict_image_keys(session_id, dict_id, dict_val, counter, keys);
    if (Get_Rec(session_id, Dict_Images_Table, &keys, "", "", row) != 0) return No_Dict_Image;
    O_Fld* picture = row.Fld_Is_Exist("DICT_IMAGE");
    if (picture == nullptr || picture->Data_Type() != IS_IMAGE) return No_Dict_Image;
    static constexpr std::string_view picture_kinds[] = {"BMP", "ICO", "PNG", "JPG", "JPEG", "GIF"};
    const std::string kind = Trim_Upper(row.get_text("IMAGE_TYPE"));
    // A row of another kind is a success: the caller gets 0 and the bytes cleared at the start,
    // and so can tell it from a missing row.
    if (std::find(std::begin(picture_kinds), std::end(picture_kinds), kind) ==
        std::end(picture_kinds))
        return 0;
    if (const T_Stream* stream = picture->Buffer().Asstream()) bytes = stream->Bytes();
    return 0;
}

std::string Read_Dict_Note(std::string_view session_id, std::string_view dict_id,
                           std::string_view dict_val, bool arabic) {
    O_Flds keys, row;
    // The key is built by hand because COUNTER must stay out of it; the note may come from a row
    // of any picture number.
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("DICT_ID", dict_id);
    keys.Add_Text_Fld("DICT_VAL", dict_val);
    if (Get_Rec(session_id, Dict_Images_Table, &keys, "", "", row) != 0) return {};
    return row.get_text(arabic ? "IMAGE_ANOTE" : "IMAGE_LNOTE");
}

}  // namespace qzv
