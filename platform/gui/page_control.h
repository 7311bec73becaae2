// The page control: sheets (windowed controls with children) of which one shows at a time, and
// a row of tabs to choose them. The tabs follow the control's writing direction; the sheets
// fill the display rectangle. A change of page by the user is asked first (and may be
// refused, keeping the page with no change event); a page set in code fires no event.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/control.h"

namespace qzv::plat {

class Page_Control;

class Tab_Sheet : public WinControl {
protected:
    explicit Tab_Sheet(Component* owner);

public:
    ~Tab_Sheet() override;

    // The page control is the sheet's parent.
    Page_Control* PageControl() const { return page_control_; }
    void set_PageControl(Page_Control* pc);
    void set_Parent(WinControl* parent) override;
    // Position among the control's pages; setting it moves the sheet (and its tab).
    int PageIndex() const;
    void set_PageIndex(int index);
    // A sheet whose tab is hidden stays a page; only its tab is gone.
    bool TabVisible() const { return tab_visible_; }
    void set_TabVisible(bool v);
    // Position among the shown tabs; -1 when the tab is hidden.
    int TabIndex() const;

    void Paint(Canvas& canvas) override;

protected:
    void Caption_Changed() override;
    void Hint_Changed() override;
    void Enabled_Changed() override;

private:
    friend class Page_Control;
    Page_Control* page_control_ = nullptr;
    bool tab_visible_ = true;
};

// What happened to a tab, told after the fact (page index; -1 when all are gone).
enum class Tab_Notice { text_set, inserted, deleted, all_deleted };

class Page_Control : public WinControl {
protected:
    explicit Page_Control(Component* owner);

public:
    ~Page_Control() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    Tab_Sheet* Pages(int index) const;
    Tab_Sheet* ActivePage() const { return active_; }
    void set_ActivePage(Tab_Sheet* sheet);
    int ActivePageIndex() const;
    void set_ActivePageIndex(int index);
    // Every tab this many pixels wide; 0 for tabs as wide as their captions.
    int TabWidth() const { return tab_width_; }
    void set_TabWidth(int w);
    // The tab under the mouse is highlighted.
    bool HotTrack() const { return hot_track_; }
    void set_HotTrack(bool v);
    // Where the sheets lie, in the control's client coordinates.
    Rect DisplayRect() const;
    void AdjustClientRect(Rect& r) const override { r = DisplayRect(); }

    // The page after (or before) `current` whose tab is shown (any page when check_tab_visible
    // is false), wrapping round at the ends; the first (or last) when `current` is none.
    Tab_Sheet* FindNextPage(Tab_Sheet* current, bool forward, bool check_tab_visible) const;
    // Moves to that page as the user would: asked first, told after.
    void SelectNextPage(bool forward, bool check_tab_visible = true);
    // Changes the page as the user's click on its tab does; false when refused.
    bool Select_Page(Tab_Sheet* sheet);

    using Changing_Event = std::function<void(Component* sender, bool& allow_change)>;
    Changing_Event OnChanging;
    Notify_Event OnChange;

    void Paint(Canvas& canvas) override;
    // The current tab shows the focus mark while the control holds the focus.
    void DoEnter() override;
    bool DoExit() override;

    struct Impl;

protected:
    // Fires OnChanging; false keeps the page.
    virtual bool CanChange();
    // Fires OnChange.
    virtual void Change();
    // Told after a tab's text was set, a tab inserted or deleted, and all tabs deleted.
    virtual void Tab_Changed(Tab_Notice notice, int index) {
        (void)notice;
        (void)index;
    }
    void Resize() override;
    void Font_Changed() override;
    void BiDiMode_Changed() override;

private:
    friend class Tab_Sheet;
    void insert_sheet(Tab_Sheet* sheet);
    void remove_sheet(Tab_Sheet* sheet);
    void move_sheet(Tab_Sheet* sheet, int index);
    void sheet_changed(Tab_Sheet* sheet, bool caption);
    void sync_tabs();
    void place_tabs();
    void place_sheets();
    void show_active();

    std::unique_ptr<Impl> impl_;
    std::vector<Tab_Sheet*> pages_;
    Tab_Sheet* active_ = nullptr;
    int tab_width_ = 0;
    bool hot_track_ = false;
};

}  // namespace qzv::plat
