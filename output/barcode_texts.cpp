// The text lines of a barcode and its layout file.
#include "output/barcode_texts.h"

#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/ini_files.h"

namespace qzv {

namespace {

// Fills a barcode layout, its label sheet and its text lines from one ini file, and builds the
// path of an item's own settings file. Load_Layout_Ini reads the MAIN section first, since its
// font size is the default for the text lines read after it. The small readers ask for a marker
// value as the default and keep the present value when the marker comes back.
constexpr int Absent_Integer = -1;
constexpr std::string_view Absent_Text = "ERR";
constexpr int Caption_Lines = 20;

void Read_Integer(const O_Ini_File& ini, std::string_view section, std::string_view key,
                  int& value) {
    int read = ini.ReadInteger(section, key, Absent_Integer);
    // A key that really holds -1 counts as absent, so a LEFT or TOP of -1 leaves the value
    // unchanged.
    if (read != Absent_Integer) value = read;
}

void Read_Text(const O_Ini_File& ini, std::string_view section, std::string_view key,
               std::string& value) {
    std::string read = ini.ReadString(section, key, Absent_Text);
    if (read != Absent_Text) value = read;
}

// The keys a text line takes from its section; its font size is the layout's when absent.
void Read_Text_Line(const O_Ini_File& ini, std::string_view section, int default_size,
                    bool with_language, TBarText& line) {
    // The line is reached through its accessors, so each value is copied out, perhaps replaced,
    // and set again.
    std::string text = line.Caption();
    Read_Text(ini, section, "CAPTION", text);
    line.set_Caption(text);
    if (with_language) {
        text = line.Language();
        Read_Text(ini, section, "LANGUAGE", text);
        line.set_Language(text);
    }
    text = line.CtrlName();
    Read_Text(ini, section, "CTRLID", text);
    line.set_CtrlName(text);
    int size = ini.ReadInteger(section, "FONTSIZE", Absent_Integer);
    // Unlike the other keys, a missing size does not keep the line's earlier one.
    line.Font().Size = size == Absent_Integer ? default_size : size;
    int n = line.Left();
    Read_Integer(ini, section, "LEFT", n);
    line.set_Left(n);
    n = line.Top();
    Read_Integer(ini, section, "TOP", n);
    line.set_Top(n);
}

}  // namespace

// An unknown id adds a new line to the list, so a lookup can change it. The list takes ownership
// of that line.
TBarText* TBarText_List::Get_Item_By_Id(std::string_view id) {
    for (int i = 0; i < count(); ++i) {
        TBarText* line = Item(i);
        if (line != nullptr && Same_Text(line->Id(), id)) return line;
    }
    auto line = std::make_unique<TBarText>();
    line->set_Id(id);
    return Add_Owned(std::move(line));
}

bool Load_Layout_Ini(std::string_view file_name, T_Barcode_Layout& layout,
                     T_Barcode_Label_Sheet& sheet, TBarCodeText& texts) {
    const std::string found = Find_File_Ignore_Case(Slash_Path(file_name));
    // Nothing has been changed yet at this point, so the caller's values survive a missing file.
    if (found.empty()) return false;
    const O_Ini_File ini(found);
    Read_Integer(ini, "MAIN", "LEFT", layout.Left);
    Read_Integer(ini, "MAIN", "TOP", layout.Top);
    Read_Integer(ini, "MAIN", "HEIGHT", layout.Height);
    Read_Integer(ini, "MAIN", "FONTSIZE", layout.Font_Size);
    int label_ratio = ini.ReadInteger("MAIN", "LABEL_RATIO", Absent_Integer);
    if (label_ratio != Absent_Integer) layout.Label_Ratio = label_ratio;
    Read_Integer(ini, "MAIN", "BARTYPE", layout.Typ);
    Read_Integer(ini, "MAIN", "START_LEFT", sheet.Start_Left);
    Read_Integer(ini, "MAIN", "START_TOP", sheet.Start_Top);
    Read_Integer(ini, "MAIN", "LABELS_IN_ROW", sheet.Labels_In_Row);
    Read_Integer(ini, "MAIN", "LABELS_IN_COL", sheet.Labels_In_Col);
    std::string scale = ini.ReadString("MAIN", "PRINT_SCALE", Absent_Text);
    if (scale != Absent_Text) sheet.Print_Scale = Upper_Text(scale);

    Read_Text_Line(ini, "IDCOL", layout.Font_Size, false, texts.BarCode());
    for (int i = 1; i <= Caption_Lines; ++i) {
        const std::string section = "COL" + std::to_string(i);
        // The section name is also the line's id. Lines for COL1 to COL20 exist after loading even
        // when the file lacks their sections.
        Read_Text_Line(ini, section, layout.Font_Size, true,
                       *texts.Printed_Text().Get_Item_By_Id(section));
    }
    return true;
}

std::string Barcode_Item_Settings_File(std::string_view form_name, std::string_view item_name) {
    // Only the path is built; form "A" and item "B" give "A_B.ini" in the preprn folder.
    return Join_Path(Join_Path(Slash_Path(Program_Path()), "preprn"),
                     std::string(form_name) + "_" + std::string(item_name) + ".ini");
}

}  // namespace qzv
