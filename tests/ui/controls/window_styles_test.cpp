// Tests of the window styles over the desktop layer's style list: the colour queries under the
// built-in and a custom style, and making a style active by name.
#include "ui/controls/window_styles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/window_styles.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

using Color_Query = TColor (*)();
// Both style tests run through this one table, so a colour query added here is checked to answer
// clNone under the built-in style and a real colour under a custom one. A failure names the query
// by its index from 0, so the order matters only for reading that message.
const std::vector<Color_Query> color_queries = {
    Style_Panel_Color,           Style_Button_Text_Color,
    Style_Button_Focused_Color,  Style_Button_Normal_Color,
    Style_Grid_Font_Color,       Style_Grid_Selected_Font_Color,
    Style_Button_Hot_Text_Color, Style_Grid_Item_Font_Color,
    Style_Focus_Color,           Style_Grid_Color};

class Window_Styles : public ::testing::Test {
protected:
    // The active style outlives a test, and the first test requires the built-in one at its start.
    void TearDown() override { plat::Window_Styles::Set_Active(plat::Window_Styles::built_in); }
};

TEST_F(Window_Styles, TheBuiltInStyleAnswersNoColour) {
    ASSERT_FALSE(Is_Custom_Style_Active());
    for (std::size_t i = 0; i < color_queries.size(); ++i)
        EXPECT_EQ(color_queries[i](), clNone) << "query " << i;
}

TEST_F(Window_Styles, ACustomStyleAnswersItsColours) {
    // The name is matched without regard to case: "dark" makes "Dark" active.
    EXPECT_EQ(Set_Active_Style("dark"), -1);
    ASSERT_TRUE(Is_Custom_Style_Active());
    EXPECT_EQ(plat::Window_Styles::Active(), "Dark");
    for (std::size_t i = 0; i < color_queries.size(); ++i)
        EXPECT_NE(color_queries[i](), clNone) << "query " << i;
    EXPECT_EQ(Style_Panel_Color(), plat::Window_Styles::Panel_Color());
    EXPECT_EQ(Style_Focus_Color(), Style_Button_Focused_Color());
    EXPECT_EQ(Style_Grid_Font_Color(), Style_Grid_Item_Font_Color());

    EXPECT_EQ(Set_Active_Style("Windows"), -1);
    EXPECT_FALSE(Is_Custom_Style_Active());
    EXPECT_EQ(Style_Grid_Color(), clNone);
}

TEST_F(Window_Styles, AnUnknownNameChangesNothing) {
    ASSERT_EQ(Set_Active_Style("Light"), -1);
    // The answer is -1 here just as for a known name, so only the active style read back tells
    // whether a switch took place.
    EXPECT_EQ(Set_Active_Style("No Such Style"), -1);
    EXPECT_EQ(Set_Active_Style(""), -1);
    EXPECT_EQ(plat::Window_Styles::Active(), "Light");
}

TEST_F(Window_Styles, NamesFollowTheLinesAlreadyInTheList) {
    Text_Lines names{"kept"};
    Get_Style_Names(names);
    // Stops the test before the indexing below if no name was added after "kept".
    ASSERT_GE(names.count(), 2);
    EXPECT_EQ(names[0], "kept");
    EXPECT_EQ(names[1], "Windows");
    EXPECT_TRUE(Styles_Loaded());
}

}  // namespace
}  // namespace qzv
