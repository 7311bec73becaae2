// Tests of the caption dialog: the typed text comes back only when the operator accepts; cancel
// and the window's close box give an empty text, and so does accepting an empty edit.
#include "reports/engine/desktop/caption_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gui/basic_controls.h"
#include "platform/gui/edits.h"
#include "tests/ui/controls/modal_run_support.h"

namespace qzv {
namespace {

// Drives the caption dialog through its real modal call and checks the text that comes back. ask()
// sets up the watch before the call, because the call returns only once the dialog has been left;
// the act therefore has to leave it by a button or Close(). The check on Seen() keeps an empty
// result from passing when no dialog was shown.
std::string ask(T_Language language, const std::function<void(TRep_Config_Caption&)>& act) {
    test::Modal_Watch<TRep_Config_Caption> watch(act);
    std::string caption = Ask_Rep_Config_Caption("S1", language);
    EXPECT_TRUE(watch.Seen());
    return caption;
}

TEST(Caption_Dialog, TheTextComesBackOnlyWhenAccepted) {
    const struct Case {
        const char* name;
        const char* typed;
        std::function<void(TRep_Config_Caption&)> leave;
        const char* caption;
    } cases[] = {
        {"accepted", "Monthly sales", [](TRep_Config_Caption& d) { d.Accept_Btn->Click(); },
         "Monthly sales"},
        {"accepted empty", "", [](TRep_Config_Caption& d) { d.Accept_Btn->Click(); }, ""},
        {"cancelled", "Monthly sales", [](TRep_Config_Caption& d) { d.Cancel_Btn->Click(); }, ""},
        {"closed by the close box", "Monthly sales", [](TRep_Config_Caption& d) { d.Close(); }, ""},
    };
    // Three of the four cases expect an empty text, so the typed "Monthly sales" in the cancelled
    // and closed cases proves the text is dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(LATIN,
                      [&c](TRep_Config_Caption& d) {
                          // Checked before anything is clicked: a dialog must not start out as
                          // accepted.
                          EXPECT_EQ(d.Accepted, Logic_False);
                          d.Rep_Config_Caption_Ctrl->set_Text(c.typed);
                          c.leave(d);
                      }),
                  c.caption);
    }
    EXPECT_EQ(ask(ARABIC,
                  [](TRep_Config_Caption& d) {
                      // The & marks the access key and is part of the expected caption.
                      EXPECT_EQ(d.Accept_Btn->Caption(), "م&وافق");
                      EXPECT_EQ(d.Cancel_Btn->Caption(), "&إلغاء");
                      d.Rep_Config_Caption_Ctrl->set_Text("مبيعات");
                      d.Accept_Btn->Click();
                  }),
              "مبيعات");
}

}  // namespace
}  // namespace qzv
