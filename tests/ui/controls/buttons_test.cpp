// Tests of the system's buttons: the hosted button over its owner, the caption mirrored with
// its arrows, the click order and what stops it, shortcuts, security, glyphs and the lookup by
// button id.
#include "ui/controls/buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/event_registry.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Fixture for the tests that place buttons on a panel. SetUp makes bar anew for each test, at the
// form's top left, 300 wide and 40 high, and the expected positions below are worked out from that
// width.
struct Buttons : test::Control_Fixture<> {
    plat::Panel* bar = nullptr;
    void SetUp() override {
        bar = place<plat::Panel>(form.get(), 0, 0, 300, 40);
        // The mirrored positions count on the panel's full 300 pixels as client width, so no bevel
        // may take a share of it.
        bar->set_BevelOuter(plat::Bevel::none);
    }
};

TEST_F(Buttons, TheHostedButtonLiesOverItsOwnerWhateverItIsAsked) {
    auto* b = place<o_button>(bar, 10, 5, 50, 25);
    o_speedbutton* hosted = b->speed_button();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->Parent(), bar);
    EXPECT_EQ(hosted->parent_btn(), b);
    EXPECT_EQ(hosted->BoundsRect(), b->BoundsRect());
    // Bounds written straight to the hosted button do not stick: it goes back to its owner's 10,
    // 5, 50, 25. Only moving the owner, as the next step does, moves it.
    hosted->SetBounds(0, 0, 10, 10);
    EXPECT_EQ(hosted->BoundsRect(), plat::Bounds_Rect(10, 5, 50, 25));
    b->SetBounds(20, 6, 70, 30);
    EXPECT_EQ(hosted->BoundsRect(), plat::Bounds_Rect(20, 6, 70, 30));
    b->set_Visible(false);
    EXPECT_FALSE(hosted->Visible());
    b->set_Name("btnSave");
    // Btn_Id keeps the spelling of the name, while btn_name gives it in capitals. Once an ID is
    // set, btn_name answers with that instead of the name.
    EXPECT_EQ(b->Btn_Id(), "btnSave");
    EXPECT_EQ(hosted->btn_id(), "btnSave");
    EXPECT_EQ(b->btn_name(), "BTNSAVE");
    b->set_ID("save_all");
    EXPECT_EQ(b->btn_name(), "SAVE_ALL");
}

TEST_F(Buttons, ALanguageSwitchMirrorsTheButtonAndTurnsItsArrows) {
    auto* b = place<o_button>(bar, 10, 5, 50, 25);
    b->set_UseDefaults(false);
    b->Caption().Assign("<< رجوع", "<< Back");
    EXPECT_EQ(b->btn_caption(), "<< Back");
    struct Step {
        T_Language language;
        int left;
        const char* caption;
    };
    // Mirrored, the left edge is 300 - 10 - 50 = 240. The third step repeats the first, so a
    // switch back that lost the designed place or turned the arrows twice would show there.
    const Step steps[] = {
        {Get_Lang1(), 240, ">> رجوع"},
        {Get_Lang2(), 10, "<< Back"},
        {Get_Lang1(), 240, ">> رجوع"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caption);
        b->set_Language(s.language);
        EXPECT_EQ(b->Left(), s.left);
        EXPECT_EQ(b->speed_button()->Left(), s.left);
        EXPECT_EQ(b->btn_caption(), s.caption);
    }
    // A caption written while the button stands right to left keeps its arrows turned.
    b->Caption().Assign("< التالي", "< Next");
    EXPECT_EQ(b->btn_caption(), "> التالي");
    b->set_Language(Get_Lang2());
    // The turning does not carry over to the second text, which reads as it was written.
    EXPECT_EQ(b->btn_caption(), "< Next");
}

TEST_F(Buttons, ClickOrderAndWhatStopsIt) {
    auto* b = place<o_button>(bar, 10, 5, 50, 25);
    b->set_Name("btnPost");
    std::vector<std::string> order;
    // The handler below captures verdict by reference, so later steps change its answer without
    // setting a new handler.
    T_Logic verdict = Logic_True;
    b->Before_Click = [&](T_Logic& ok) {
        order.push_back("before");
        ok = verdict;
    };
    // OnClick and set_OnClick fill two separate handlers and both run, this one first. The second
    // gets the hosted button as sender, not b.
    b->OnClick = [&](plat::Component*) { order.push_back("drawn"); };
    b->set_OnClick([&](plat::Component* sender) {
        EXPECT_EQ(sender, b->speed_button());
        order.push_back("hosted");
    });
    b->After_Click = [&](T_Logic& ok) {
        EXPECT_EQ(ok, Logic_True);
        order.push_back("after");
    };
    // The registered key is the button's name in capitals, as btn_name gives it. This handler runs
    // last and, unlike the hosted one, gets b itself as sender.
    Get_Event_List().add_event("BTNPOST", [&](plat::Component* sender) {
        EXPECT_EQ(sender, b);
        order.push_back("global");
    });

    // A click of the user lands on the hosted button and is the button's click; o_button asks
    // Before_Click once itself and once more through O_custom_btn.
    b->speed_button()->Click();
    EXPECT_EQ(order,
              (std::vector<std::string>{"before", "before", "drawn", "hosted", "after", "global"}));
    order.clear();
    verdict = Logic_False;
    // A refusal at the first asking ends the click at once: there is no second asking, and none of
    // the other handlers runs.
    b->Click_Button();
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    order.clear();
    verdict = Logic_True;
    b->set_Enabled(false);
    b->Click_Button();
    // A disabled button still asks Before_Click once. It stops after that although the answer was
    // true, so a Before_Click handler must not take its call as proof that the click will go
    // through.
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    // The handler refers to locals of this test, so it must leave the event list before they go
    // out of scope. The 0 is the answer for an entry that was found and removed.
    EXPECT_EQ(Get_Event_List().remove_event("BTNPOST"), 0);
}

TEST_F(Buttons, SecurityActionOffDisablesTheButtonAndItsHostedOne) {
    auto* b = place<O_UserBtn>(bar, 10, 5, 50, 25);
    b->set_Security_Action(saOn);
    EXPECT_TRUE(b->Enabled());
    b->set_Security_Action(saOff);
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(b->speed_button()->Enabled());
}

TEST(Button_Shortcut, ShortKeyTextsGiveTheLayersShortcutValues) {
    struct Case {
        const char* text;
        plat::Key_Code key;
        plat::Shift_State shift;
    };
    const Case cases[] = {
        {"Ctrl+F2", plat::vk::F(2), plat::shift::ctrl},
        {"Shift+Alt+C", 'C', plat::shift::shift | plat::shift::alt},
        {"F7", plat::vk::F(7), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const plat::Shortcut expected = plat::Make_Shortcut(k.key, k.shift);
        // The text becomes a packed shortcut, Set splits it into key and shift, and Get must pack
        // the same value again. F7 covers a key with no shift state.
        T_Button_Shortcut s;
        s.Set(plat::Text_To_Shortcut(k.text));
        EXPECT_EQ(s.key, k.key);
        EXPECT_EQ(s.shift, k.shift);
        EXPECT_EQ(s.Get(), expected);
    }
}

TEST_F(Buttons, ShortKeySetsTheShortcut) {
    auto* b = place<o_button>(bar, 10, 5, 50, 25);
    b->set_Short_Key("Ctrl+F2");
    EXPECT_EQ(b->Short_Key(), "Ctrl+F2");
    EXPECT_EQ(b->ShortCut(), plat::Make_Shortcut(plat::vk::F(2), plat::shift::ctrl));
    auto* speed = plat::Make<O_CustomSpeedBtn>(form.get());
    auto* copy = plat::Make<O_CustomSpeedBtn>(form.get());
    speed->set_ShortCut(plat::Make_Shortcut('S', plat::shift::alt));
    copy->Assign(*speed);
    EXPECT_EQ(copy->ShortCut(), speed->ShortCut());
}

TEST_F(Buttons, GlyphClearsResIdAndTheSameResIdLoadsOnce) {
    auto* b = place<o_button>(bar, 10, 5, 50, 25);
    b->set_ResID("SEARCH");
    ASSERT_FALSE(b->Glyph().Empty());
    // Marked, the glyph shows whether a second write of the id loads it again.
    b->Glyph().Canvas_().set_Pixel(0, 0, plat::color::red);
    b->set_ResID("SEARCH");
    EXPECT_EQ(b->Glyph().Canvas_().Pixel(0, 0), plat::color::red);
    // A glyph written directly empties ResID, so the id does not go on naming a picture that the
    // button no longer shows.
    b->set_Glyph(plat::Bitmap(4, 4));
    EXPECT_EQ(b->ResID(), "");
    EXPECT_EQ(b->Glyph().Width(), 4);
}

TEST_F(Buttons, FindButtonSearchesDepthFirstByButtonId) {
    auto* holder = place<plat::Panel>(form.get(), 0, 50, 300, 40);
    // This button gets no set_Parent call or bounds here, only holder as its owner, and the search
    // from the form must still reach it one level down.
    auto* inner = plat::Make<o_button>(holder);
    inner->set_Name("btnInner");
    auto* outer = place<o_button>(bar, 10, 5, 50, 25);
    outer->set_Name("btnOuter");
    EXPECT_EQ(Find_Button(form.get(), "BTNOUTER"), outer);
    // The name was set as btnInner and the other lookup used capitals, so the match ignores case.
    // An unknown id gives nullptr.
    EXPECT_EQ(Find_Button(form.get(), "btninner"), inner);
    EXPECT_EQ(Find_Button(form.get(), "none"), nullptr);
}

// A control whose validation always fails.
class Failing_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    T_Logic DoValidate() override { return Logic_False; }
};

using Button_On_Form = test::Control_Fixture<O_Form>;

// A click first lets the focused control validate, but only when its content has changed. The
// first click therefore counts although DoValidate would fail, and the second is held back.
TEST_F(Button_On_Form, StopsWhileTheCurrentControlIsNotValid) {
    auto* c = add<Failing_Control>();
    auto* b = add<o_button>(10, 50, 60, 25);
    int clicks = 0;
    b->set_OnClick([&](plat::Component*) { ++clicks; });
    show();
    c->SetFocus();
    // The focus may arrive only after messages are pumped. The test stops here if it does not,
    // since the clicks below depend on c being the form's current control.
    ASSERT_TRUE(test::Pump_Until([&] { return c->Focused(); }, 500));
    b->Click_Button();
    EXPECT_EQ(clicks, 1);  // unchanged: not asked
    // Writing the text makes the control changed, so the next click asks DoValidate, gets
    // Logic_False and leaves the count at 1.
    c->set_AsText("X");
    b->Click_Button();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qzv
