// The bilingual page control of the forms (O_PageControl, placed on forms as O_Page_Form): tab
// captions kept in both languages and the hints of the language not shown, swapped and mirrored
// when the language changes; a page is left only when the control being edited there is valid;
// Page Up, Page Down and the arrows move between the visible pages; the form's background is
// spread over every sheet; single pages can be disabled or hidden.
#pragma once

#include <string>
#include <vector>

#include "core/enumerations.h"
#include "platform/gui/page_control.h"

namespace qzv {

class O_PageControl : public plat::Page_Control {
protected:
    explicit O_PageControl(plat::Component* owner);

public:
    ~O_PageControl() override;

    // The first system language, the tab under the mouse highlighted.
    void Create() override;
    // With a page: the first page active, then the sheet backgrounds.
    void Loaded() override;

    // ---- Language.
    T_Language Language() const { return F_Language; }
    // Every sheet laid out once while the form is still hidden; on a new language the control
    // is mirrored in its parent, and the sheets take the captions of that language and swap
    // their hints with the hint list.
    virtual void set_Language(T_Language language);

    // ---- Colours.
    plat::Color color() const { return Color_(); }
    // The control and every sheet.
    void set_color(plat::Color c);
    // The control's colour for an index past the last page.
    plat::Color get_tabsheet_color(int index) const;
    // Nothing for an index past the last page.
    void set_tabsheet_color(int index, plat::Color c);

    // ---- Captions and hints of the pages in both languages. The first system language
    // addresses the Arabic list, any other the Latin list; an index that is not a page, or a
    // line past the list's end, reads "" and is not written.
    const std::vector<std::string>& DualCaptions() const { return F_Arabic_Captions; }
    void set_DualCaptions(const std::vector<std::string>& lines);
    const std::vector<std::string>& Captions_A() const { return F_Arabic_Captions; }
    void set_Captions_A(const std::vector<std::string>& lines) { set_DualCaptions(lines); }
    const std::vector<std::string>& LatinCaptions() const { return F_Latin_Captions; }
    void set_LatinCaptions(const std::vector<std::string>& lines);
    const std::vector<std::string>& Captions_L() const { return F_Latin_Captions; }
    void set_Captions_L(const std::vector<std::string>& lines) { set_LatinCaptions(lines); }
    // Line i: the hint of page i in the language not shown now.
    const std::vector<std::string>& DualHints() const { return F_Hints; }
    void set_DualHints(const std::vector<std::string>& lines);
    std::string Get_Captions(int index, T_Language language) const;
    void Set_Captions(int index, T_Language language, const std::string& text);
    // The present language addresses the sheet's own hint, the other the hint list.
    std::string Get_Hints(int index, T_Language language) const;
    void Set_Hints(int index, T_Language language, const std::string& text);

    // ---- Operations.
    // A panel on every sheet, filling it in the control's colour, holding the sheet's controls.
    void create_panels();
    // Called by the root form after its activation: the sheet backgrounds, then a repaint.
    void after_activate_form();
    // Page Down (no shift key) selects the next visible page and Page Up the previous one,
    // wrapping round; the key is consumed. False for any other key.
    bool Handle_This_Key(plat::Key_Code& key, plat::Shift_State shift);
    void disable_pages();
    // Every editable framework control on the sheet is disabled; page controls on it have all
    // their pages disabled.
    void Disable_Page(plat::Tab_Sheet* sheet);
    // The sheet's tab is hidden, its controls always hidden, page controls on it made invisible.
    void Hide_Page(plat::Tab_Sheet* sheet);
    // Each sheet gets, once, a stretched image of the background of the pre-form holding the
    // control (Tag 2345), behind its other controls. Nothing outside a pre-form.
    void Place_Sheet_Backgrounds();

    // ---- Keeping the caption and hint lists in step with the tabs.
    void Sync_From_Tabs();
    void Sync_Arabic_Captions();
    void Sync_Latin_Captions();
    void Sync_Hints();

    // ---- Overrides.
    // Placed on a parent, the control takes the language of its form's properties component.
    void set_Parent(plat::WinControl* parent) override;
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    void ChangeScale(int m, int d) override;

    // The Tag of a sheet's background image.
    static constexpr int Background_Image_Tag = 2345;

protected:
    // The control being edited must be valid before the page is left.
    bool CanChange() override;
    // Then the sheet backgrounds.
    void Change() override;
    void Tab_Changed(plat::Tab_Notice notice, int index) override;

private:
    // The list padded and cut to the pages; its captions shown when its language is.
    void Sync_Captions(std::vector<std::string>& lines, const char* pad, T_Language shown_in);
    void repaint_active_page();

    T_Language F_Language = LATIN;
    bool F_Tab_Syncing = false;
    bool F_Captions_Changing = false;
    bool F_Language_Changing = false;
    std::vector<std::string> F_Arabic_Captions;
    std::vector<std::string> F_Latin_Captions;
    std::vector<std::string> F_Hints;
};

class O_Page_Form : public O_PageControl {
protected:
    explicit O_Page_Form(plat::Component* owner) : O_PageControl(owner) {}
};

}  // namespace qzv
