// Tests of the shared form utilities: the code condition of each level of a three-level code,
// the system prefix check of automatic numbers, the keyboard layout asked for and the
// hexadecimal texts of bytes and colours.
#include "ui/forms/form_utilities.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "dictionary/dictionary_entries.h"
#include "platform/os/os_services.h"

namespace qzv {
namespace {

// The condition with LIKE as the database text writes it.
std::string like(const char* pattern) {
    return "(ACC_NO" + Sql_Like(std::string("\"") + pattern + "\"") + ")";
}

TEST(Form_Utilities, CodeConditionOfEachLevel) {
    const std::unique_ptr<O_Dict> dict = New_Dict("T_ACC");
    O_Format& format = dict->Format();
    format.Levels().Put(1, 2);
    format.Levels().Put(2, 3);
    format.Levels().Put(3, 4);
    format.set_Separator("-");
    format.set_Pad_Zero(Logic_True);
    const struct Case {
        const char* code;
        const O_Dict* dict;
        std::string condition;
    } cases[] = {
        {"01-000-0000", dict.get(), like("01-%")},                // first level: the codes below
        {"01-002-0000", dict.get(), like("01-002-%")},            // second level
        {"01-002-0003", dict.get(), "(ACC_NO=\"01-002-0003\")"},  // last level: the code
        {"0102", nullptr, "(ACC_NO=\"0102\")"},                   // no dictionary
        {"01#", nullptr, like("01#")},                            // a wildcard of its own
        {"O\"K%", nullptr, like("O\"\"K%")},                      // a quote stays in the value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Code_Condition("ACC_NO", c.code, c.dict), c.condition);
    }
    EXPECT_EQ(Code_Like_Pattern("01-000-0000", dict.get()), "01-%");
}

TEST(Form_Utilities, SystemPrefixOfAutomaticNumbers) {
    const std::unique_ptr<O_Dict> dict = New_Dict("T_DOC");
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = "S";
    EXPECT_EQ(Check_Code_Prefix("S0001", dict.get()), 0);
    EXPECT_EQ(Check_Code_Prefix("S", dict.get()), -1163);
    EXPECT_EQ(Check_Code_Prefix("X0001", dict.get()), -1163);
    dict->F_prefix_for_auto_num = Logic_False;  // no prefix ahead of its numbers
    EXPECT_EQ(Check_Code_Prefix("X0001", dict.get()), 0);
    dict->F_prefix_for_auto_num = Logic_True;
    dict->Format().Levels().Put(1, 2);
    dict->Format().Levels().Put(2, 3);  // a levelled code is not checked
    EXPECT_EQ(Check_Code_Prefix("X0001", dict.get()), 0);
    EXPECT_EQ(Check_Code_Prefix("X0001", nullptr), 0);
    EXPECT_EQ(Check_Table_Info(nullptr), -1173);
}

TEST(Form_Utilities, KeyboardLayoutsAndHexTexts) {
    Set_Keyboard_Language(true);
    EXPECT_EQ(plat::keyboard_layout(), "00000409");
    Set_Keyboard_Language(false);
    EXPECT_EQ(plat::keyboard_layout(), "00000401");
    EXPECT_EQ(Byte_To_Hex_Text(10), "0A");
    EXPECT_EQ(Byte_To_Hex_Text(255), "FF");
    // Red first, although the stored colour keeps red in its low byte.
    EXPECT_EQ(Color_To_Hex_Text(plat::Rgb(0xAB, 0x0C, 0xDE)), "ab0cde");
    EXPECT_EQ(Color_To_Hex_Text(plat::color::red), "ff0000");
}

}  // namespace
}  // namespace qzv
