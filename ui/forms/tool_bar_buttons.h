// The system buttons of the tool bars: for each, its id, the caption id of its hint, the default
// hint texts, the hot key, the picture and whether the per-user control security governs it.
// A bar makes a button from one of these rows (O_Basic_ToolBar::Add_Table_Btn).
#pragma once

#include <string_view>

namespace qzv {

// Supplies the constant rows from which the tool bars make their system buttons; the rows hold
// text and flags but no behaviour. A bar's Build_Buttons hands the rows it wants to Add_Table_Btn
// in its own order, and later code reaches a finished button by its id text, as Page_Key does
// through click_btn. Ids, hot keys, caption ids and pictures may repeat between rows, so a change
// to one row has to be checked against the others on the same bar. The texts are views of string
// literals, which last as long as the program.
struct Tool_Btn_Def {
    // The text by which a button is looked up or clicked, for example "SYS_BTN_NEXT" in Page_Key.
    // The compiler does not tie such calls to this table, so an id changed here must be changed
    // there as well.
    std::string_view id;
    std::string_view caption_id;  // empty: the defaults are the hints
    // The Latin text stands before the Arabic one here, whereas Caption().Assign and
    // Get_Caption_Texts take the Arabic first. Both are string views, so a swapped pair would
    // still compile and would show each text in the other language.
    std::string_view l_default;
    std::string_view a_default;
    // Empty for a button without a key. The rows write the modifier both as "CTRL+F4" and as
    // "Ctrl+F7", so code that reads this text has to accept either spelling.
    std::string_view hot_key;
    std::string_view picture;
    // The default applies to a row that ends before this member. The rows below all write the flag
    // out, so the choice can be read in each of them.
    bool secured = false;
};

namespace tool_btn {

// ---- Buttons of forms.
inline constexpr Tool_Btn_Def Form_Menu{"SYS_BTN_FORM_MENU",
                                        "S_FROM_MENU_BTN",
                                        "Menu - Alt+M",
                                        "القائمة - Alt+M",
                                        "ALT+M",
                                        "BTN_FORM_MENU",
                                        false};
inline constexpr Tool_Btn_Def Clear_Form{"SYS_BTN_CLEAR_FORM",
                                         "S_CLEAR_FORM_BTN",
                                         "Clear Form",
                                         "مسح بيانات الشاشة ",
                                         "ALT+C",
                                         "CLEAR_BUTTON",
                                         false};
// Save_New and Modify share F2 but have different ids, so a lookup by id has to know which of the
// two the bar holds. F2 also belongs to Process, Choose and Save_Report, which are meant for other
// kinds of form.
inline constexpr Tool_Btn_Def Save_New{
    "SYS_BTN_SAVE", "S_SAVE_FORM_BTN", "Add Data", "إضافة البيانات ", "F2", "BTN_SAVE_NEW", true};
inline constexpr Tool_Btn_Def Modify{"SYS_BTN_MODIFY",
                                     "S_MODIFY_FORM_BTN",
                                     "Modify Data",
                                     "تعديل البيانات ",
                                     "F2",
                                     "BTN_MODIFY",
                                     true};
inline constexpr Tool_Btn_Def Delete{"SYS_BTN_DELETE",
                                     "S_DELETE_FORM_BTN",
                                     "Delete current record",
                                     "إلغــاء الســجل المعــروض",
                                     "F3",
                                     "DELETE_BUTTON",
                                     true};
inline constexpr Tool_Btn_Def Print{
    "SYS_BTN_PRINT", "S_PRINT_FORM_BTN", "Print data", "إجـراء عملية الطبـاعة",
    "CTRL+F4",       "PRINT_BUTTON",     true};
// Carries the id and hot key of Print with its own hint and picture. Code that looks for
// "SYS_BTN_PRINT" therefore works with either button, but a bar holding both could not tell them
// apart by id.
inline constexpr Tool_Btn_Def Preprint{"SYS_BTN_PRINT",
                                       "S_PREPPRINT_BTN",
                                       "Print a preprinted form",
                                       "طباعة نموذج سابق التجهيز",
                                       "CTRL+F4",
                                       "PRINT_PREPRINT",
                                       true};
// First and Last use the keys of Prev and Next with Ctrl added: F7 steps back and Ctrl+F7 goes to
// the first record, F6 steps forward and Ctrl+F6 goes to the last. Page_Key follows the same
// pattern for Page Up and Page Down and clicks these four buttons by id.
inline constexpr Tool_Btn_Def First{
    "SYS_BTN_FIRST", "S_FIRST_BTN",  "First record", "أول ســجل بالملف",
    "Ctrl+F7",       "FIRST_BUTTON", false};
inline constexpr Tool_Btn_Def Prev{
    "SYS_BTN_PREV", "S_PREV_BTN", "Previouse record", "السـجـــل السـابق", "F7",
    "PREV_BUTTON",  false};
inline constexpr Tool_Btn_Def Next{
    "SYS_BTN_NEXT", "S_NEXT_BTN", "Next record", "الســجل التالـــى ", "F6", "NEXT_BUTTON", false};
inline constexpr Tool_Btn_Def Last{
    "SYS_BTN_LAST", "S_LAST_BTN",  "Last record", "أخـــر ســجل بالملف",
    "Ctrl+F6",      "LAST_BUTTON", false};
// The process form gives the hints.
inline constexpr Tool_Btn_Def Process{"SYS_BTN_PROCESS", "", "", "", "F2", "PROCESS_BUTTON", true};
inline constexpr Tool_Btn_Def Language_Toggle{"SYS_BTN_LANGUAGE_TOGGLE",
                                              "S_TOGGLE_LANGUAGE_BTN",
                                              "Toggle language",
                                              "تغيير اللغة",
                                              "ALT+L",
                                              "TOGGLE_LANGUAGE_BUTTON",
                                              false};
// Shares its id and ESC with Exit. The main bar looks this id up once its buttons are made and
// puts the hint and picture of Exit on the button it finds, so both rows must keep the same id.
inline constexpr Tool_Btn_Def Cancel{"SYS_BTN_CANCEL",
                                     "S_CLOSE_FORM_BTN",
                                     "Close Form",
                                     "إقفال الشـاشة",
                                     "ESC",
                                     "CLOSE_FORM",
                                     false};
// The main window's close button.
inline constexpr Tool_Btn_Def Exit{
    "SYS_BTN_CANCEL", "S_EXIT_BTN", "Close Form and Exit", "الخروج مع إقفال الشـاشة", "ESC",
    "EXIT_BUTTON",    false};
inline constexpr Tool_Btn_Def Bareed{"BTN_BAREED", "S_BAREED_BTN", "View Bareed", "مشاهدة البريد",
                                     "",           "BTN_BAREED",   true};
// Has the caption id and picture of Add_Columns under a different id. A text registered for
// S_REP_ADD_COL_BTN therefore serves both buttons, and only their default texts differ.
inline constexpr Tool_Btn_Def Add_Ctrls{
    "SYS_BTN_ADD_CTRLS", "S_REP_ADD_COL_BTN", "Add Ctrls", "إضافة حقول", "", "BTN_ADD_CTRL", true};

// ---- Buttons of the search, report, print-preview and main bars.
inline constexpr Tool_Btn_Def Mark{"SYS_BTN_MARK",
                                   "S_MARK_SEARCH_BTN",
                                   "Mark Current Record",
                                   "إختيار متعدد",
                                   "INS",
                                   "MARK_BUTTON",
                                   false};
inline constexpr Tool_Btn_Def Choose{
    "SYS_BTN_CHOOSE", "S_CHOOSE_SEARCH_BTN", "Choose", "إختيار", "F2", "CHOOSE_BUTTON", false};
inline constexpr Tool_Btn_Def Filter{
    "SYS_BTN_FILTER", "S_FILTER_SEARCH_BTN", "Filter", "ترشيح", "F10", "FILTER_BUTTON", false};
// Having no caption id, it shows the defaults as its hints, and these name the key F5.
// O_SForm_ToolBar gives the button a caption that names F5 too, so a new hot key has to be
// followed up in both hints and in that caption.
inline constexpr Tool_Btn_Def Filter_Search{
    "SYS_BTN_FILTER_SEARCH", "",   "Filter Text [F5]", "ترشيح البحث [F5]", "F5",
    "FILTER_SEARCH_BUTTON",  false};
// Borrows the picture of Page_Setup and the F4 of Display. The report bar takes this row and the
// request bar takes the other two, so F4 has one meaning on each bar.
inline constexpr Tool_Btn_Def Refresh_Rep{
    "SYS_BTN_REFRESH_REP", "", "RefreshF4", "تحديث  F4", "F4", "PAGESETUP_BUTTON", true};
// Shares id, caption id and F2 with Save_New. A caption registered for S_SAVE_FORM_BTN changes the
// hint on both, so the shorter default "Save" shows only where the registry supplies no text.
inline constexpr Tool_Btn_Def Save_Report{"SYS_BTN_SAVE", "S_SAVE_FORM_BTN", "Save", "حفظ ",
                                          "F2",           "BTN_SAVE",        true};
inline constexpr Tool_Btn_Def Print_Preview{"SYS_BTN_PRINTPREVIEW",
                                            "S_PRINT_PREV_BTN",
                                            "Print preview",
                                            "إجـراء عملية الطبـاعة",
                                            "",
                                            "PRINT_PREVIEW",
                                            true};
// The report bar and the request bar both use this row, so a change to it shows on both.
inline constexpr Tool_Btn_Def Customize{"SYS_BTN_CUSTOMIZE",
                                        "S_CUSTOMIZE_BTN",
                                        "Report customization ",
                                        "تغييـر محتويات التقـرير",
                                        "CTRL+F5",
                                        "CUSTOMIZE_BUTTON",
                                        true};
// Zoom_In and Zoom_Out serve the report bar and the print-preview bar alike, and neither has a hot
// key.
inline constexpr Tool_Btn_Def Zoom_In{
    "SYS_BTN_ZOOM_IN", "S_ZOOM_IN_BTN", "Zoom In", "تكبير", "", "ZOOM_IN_BUTTON", false};
inline constexpr Tool_Btn_Def Zoom_Out{
    "SYS_BTN_ZOOM_OUT", "S_ZOOM_OUT_BTN", "Zoom Out", "تصغير", "", "ZOOM_OUT_BUTTON", false};
// CTRL+F3 differs from the F3 of Delete only by the modifier, so a key match has to compare the
// modifier too.
inline constexpr Tool_Btn_Def Cancel_Report{"SYS_BTN_CANCELREPORT",
                                            "S_CANCEL_PRINT_BTN",
                                            "Cancel Report Generation",
                                            "إيقاف عمل التقرير",
                                            "CTRL+F3",
                                            "CANCELREPORT_BUTTON",
                                            false};
inline constexpr Tool_Btn_Def Export{
    "SYS_BTN_EXPORT", "S_EXPORT_BTN", "Export ", "تصدير", "", "EXEL_BUTTON", true};
inline constexpr Tool_Btn_Def Html{
    "SYS_BTN_HTML", "S_HTML_EXPORT_BTN", "Export To HTML", "تصدير إلى الويب", "", "HTML_BTN", true};
inline constexpr Tool_Btn_Def Send_Email{
    "SYS_BTN_SEND_EMAIL", "", "Send By Internet", "إرسال بالإنترنت", "", "SEND_EMAIL_BTN", true};
// These texts are the hints only; the report bar sets the button's caption to "PDF" in both
// languages.
inline constexpr Tool_Btn_Def Pdf{"SYS_BTN_PDF", "", "Save PDF", "حفظ PDF", "", "PDF_BTN", true};
inline constexpr Tool_Btn_Def Page_Setup{
    "SYS_BTN_PAGESETUP", "", "Page Setup", "ضبط صفحة الطباعة", "", "PAGESETUP_BUTTON", true};
inline constexpr Tool_Btn_Def Validate_Form{"SYS_BTN_VALIDATE_FORM",
                                            "S_VALIDATE_FORM_BTN",
                                            "Validate Form",
                                            "ملئ الشاشة بالبيانات ",
                                            "Ctrl+F2",
                                            "VALIDATE_BUTTON",
                                            true};
// F4 alone prints to the screen, while CTRL+F4 belongs to Print.
inline constexpr Tool_Btn_Def Display{"SYS_BTN_DISPLAY",
                                      "S_DISPLAY_BTN",
                                      "Print to screen",
                                      "طباعة على الشاشة",
                                      "F4",
                                      "DISPLAY_BUTTON",
                                      false};
// The request bar makes this button and hides it at once, so it exists there under its id and can
// be shown later without rebuilding the bar.
inline constexpr Tool_Btn_Def Add_Columns{"SYS_BTN_ADD_COLUMNS",
                                          "S_REP_ADD_COL_BTN",
                                          "Reports Add Columns",
                                          "إضافة أعمدة للتقارير",
                                          "",
                                          "BTN_ADD_CTRL",
                                          true};
// On the request bar this button stands beside Customize: ALT+F5 opens the filter and CTRL+F5 the
// customization. The picture is the one Filter uses on the search bar.
inline constexpr Tool_Btn_Def Extra_Obj_Filter{"SYS_BTN_EXTRA_OBJ_FILTER",
                                               "S_REP_FILTER_BTN",
                                               "Report Filter",
                                               "ترشيح التقرير",
                                               "ALT+F5",
                                               "FILTER_BUTTON",
                                               true};
// The rows from here to Toggel_Outlook go to the main bar, which lists their addresses in its own
// Build_Buttons. The order of the buttons comes from that list, so moving a row here does not move
// its button, and a new row does not appear until it is added there.
inline constexpr Tool_Btn_Def Calculator{
    "SYS_BTN_CALCULATOR", "S_CALCULTOR_BTN", "Calculator", "الة حاسبة", "F11", "CALCULATOR", false};
inline constexpr Tool_Btn_Def Calendar{
    "SYS_BTN_CALENDAR", "S_CALENDAR_BTN", "Calendar", "التقويم", "F12", "CALENDAR", false};
inline constexpr Tool_Btn_Def Prev_Form{"SYS_BTN_PREV_FORM",
                                        "S_PREV_FORM_BTN",
                                        "Previous Form",
                                        "الشاشة السابقة",
                                        "CTRL+F9",
                                        "PREV_FORM",
                                        false};
inline constexpr Tool_Btn_Def Combo_Open_Forms{"SYS_BTN_COMBO_OPEN_FORMS",
                                               "S_OPENED_FORM_BTN",
                                               "Choose Form",
                                               "إختيار شاشة",
                                               "F9",
                                               "CHOOSE_FORM",
                                               false};
// The same hot key as the previous form's button.
inline constexpr Tool_Btn_Def Next_Form{
    "SYS_BTN_NEXT_FORM", "S_NEXT_FORM_BTN", "Next Form", "الشاشة اللاحقة",
    "CTRL+F9",           "NEXT_FORM",       false};
// Look this button up by the id exactly as it is spelled here; it cannot be derived from the name
// of the constant.
inline constexpr Tool_Btn_Def Toggel_Menu_Tree{"SYS_BTN_TOGGEL_MEU_TREE",
                                               "S_TOGGEL_MENU_TREE_BTN",
                                               "Show / Hide Menu Tree",
                                               "إظهار / إخفاء شجرة القوائم",
                                               "",
                                               "BTN_TOGGEL_PANEL",
                                               false};
inline constexpr Tool_Btn_Def Menu_As_Btn{"SYS_BTN_MENU_AS_BTN",
                                          "S_MENU_AS_BTN_BTN",
                                          "Menu as Buttons",
                                          "القوائم أزرار",
                                          "",
                                          "BTN_MENU_AS_BTN",
                                          false};
inline constexpr Tool_Btn_Def Toggel_Outlook{"SYS_BTN_TOGGEL_OUTLOOK",
                                             "S_TOGGEL_OUTLOOK_BTN",
                                             "Show / Hide Outlook ",
                                             "إظهار / إخفاء الختيار المميز",
                                             "",
                                             "BTN_TOGGEL_OUTLOOK",
                                             false};

}  // namespace tool_btn
}  // namespace qzv
