// Components: destruction in reverse creation order, insertion and removal notices, free
// notification, lookup by name, the two-step creation, and the class registry.
#include "platform/component/component.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/gui/class_registry.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Checks how components own, notify, find and create one another, using a journal shared by the
// whole file. Logged components append a line when they hear of another component or are
// destroyed, so one vector comparison shows both what happened and in which order. Because the
// journal outlives a test, each test that reads it clears it first, and again after set-up whose
// entries don't matter. The registry tests use forms whose Create override records or throws, to
// show what runs after construction.
std::vector<std::string> journal;

class Logged : public Component {
protected:
    Logged(Component* owner, std::string tag) : Component(owner), tag_(std::move(tag)) {}

public:
    // The owner's entry is expected last, so its components must be freed while its Logged part is
    // still alive; from the base destructor, ~owner would come first and this Notification
    // override would no longer be reached.
    ~Logged() override { journal.push_back("~" + tag_); }
    // Writes its line before the base handles the notice, so an owner's entry comes ahead of those
    // of the components it owns. Notices about itself are left out.
    void Notification(Component* c, Operation op) override {
        if (c != this)
            journal.push_back(tag_ + (op == Operation::insert ? " +" : " -") + c->Name());
        Component::Notification(c, op);
    }

private:
    std::string tag_;
};

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst) {
    journal.clear();
    auto* owner = Make<Logged>(nullptr, "owner");
    for (const char* n : {"a", "b", "c"}) {
        auto* c = Make<Logged>(owner, n);
        c->set_Name(n);
    }
    ASSERT_EQ(owner->ComponentCount(), 3);
    EXPECT_EQ(owner->Components()[1]->Name(), "b");
    EXPECT_EQ(owner->Components()[1]->ComponentIndex(), 1);
    journal.clear();
    owner->Free();
    // Each removal is told to the owner (and through it to the components still there)
    // before the component goes.
    EXPECT_EQ(journal, (std::vector<std::string>{"owner -c", "a -c", "b -c", "~c", "owner -b",
                                                 "a -b", "~b", "owner -a", "~a", "~owner"}));
}

TEST(Component, InsertNoticeReachesOwnerAndOwnedComponents) {
    journal.clear();
    Owned<Logged> owner(Make<Logged>(nullptr, "owner"));
    Make<Logged>(owner.get(), "first")->set_Name("FIRST");
    journal.clear();
    Logged* second = Make<Logged>(owner.get(), "second");
    // The names are missing because the notice goes out inside Make, before set_Name can run.
    EXPECT_EQ(journal, (std::vector<std::string>{"owner +", "first +"}));
    journal.clear();
    second->set_Name("SECOND");
    second->Free();
    EXPECT_EQ(journal, (std::vector<std::string>{"owner -SECOND", "first -SECOND", "~second"}));
    EXPECT_EQ(owner->ComponentCount(), 1);
}

TEST(Component, FreeNotificationTellsTheListenerOnce) {
    journal.clear();
    Owned<Logged> listener(Make<Logged>(nullptr, "listener"));
    auto* watched = Make<Logged>(nullptr, "watched");
    watched->set_Name("W");
    // Neither owns the other, so the single notice expected below can only come from this
    // registration.
    listener->FreeNotification(watched);
    watched->Free();
    EXPECT_EQ(journal, (std::vector<std::string>{"listener -W", "~watched"}));

    // A listener that goes first is no longer told.
    journal.clear();
    auto* w2 = Make<Logged>(nullptr, "w2");
    auto* l2 = Make<Logged>(nullptr, "l2");
    l2->FreeNotification(w2);
    l2->RemoveFreeNotification(w2);
    l2->Free();
    w2->Free();
    EXPECT_EQ(journal, (std::vector<std::string>{"~l2", "~w2"}));
}

TEST(Component, FindComponentDepthFirstIgnoringCase) {
    Owned<Component> root(Make<Component>(nullptr));
    auto* a = Make<Component>(root.get());
    a->set_Name("Panel1");
    auto* deep = Make<Component>(a);
    deep->set_Name("Edit_Code");
    auto* b = Make<Component>(root.get());
    b->set_Name("edit_code");
    // deep comes before b, although b is a direct child of root, because the subtree of Panel1 is
    // searched before the next sibling.
    EXPECT_EQ(root->Find_Component("EDIT_CODE"), deep);
    EXPECT_EQ(root->Find_Component("panel1"), a);
    EXPECT_EQ(root->Find_Component("missing"), nullptr);
    EXPECT_EQ(root->Find_Component(""), nullptr);
}

TEST(Component, LoadingStateEndsWithLoaded) {
    Owned<Component> c(Make<Component>(nullptr));
    EXPECT_TRUE(c->Is_Loading());
    c->Loaded();
    EXPECT_FALSE(c->Is_Loading());
    EXPECT_FALSE(c->Is_Destroying());
}

// Make is the only way to build a component: the constructors are protected.
static_assert(!std::is_constructible_v<Component, Component*>);
static_assert(!std::is_constructible_v<Logged, Component*, std::string>);

// The creation routine runs after construction, so it reaches the derived overrides.
class Base_Form : public Component {
public:
    using Component::Component;
    // Runs once the object is complete; the same call to Kind in Base_Form's constructor would
    // give "base".
    void Create() override { steps.push_back(Kind()); }
    virtual std::string Kind() const { return "base"; }
    std::vector<std::string> steps;
};

class Invoice_Form : public Base_Form {
public:
    using Base_Form::Base_Form;
    std::string Kind() const override { return "invoice"; }
};

TEST(Class_Registry, CreatesByNameIgnoringCaseWithVirtualDispatchInCreate) {
    Class_Registry reg;
    reg.Register<Invoice_Form>("TD_E_INVOICE");
    EXPECT_TRUE(reg.Is_Registered("td_e_invoice"));
    Owned<Component> owner(Make<Component>(nullptr));
    auto* made = dynamic_cast<Invoice_Form*>(reg.Create("Td_E_Invoice", owner.get()));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner(), owner.get());
    // A single entry shows that Create ran once and reached the derived Kind.
    EXPECT_EQ(made->steps, std::vector<std::string>{"invoice"});
    EXPECT_EQ(reg.Create("TUNKNOWN", owner.get()), nullptr);
    reg.Unregister("td_e_invoice");
    EXPECT_FALSE(reg.Is_Registered("TD_E_INVOICE"));
}

class Failing : public Component {
public:
    using Component::Component;
    void Create() override { throw std::runtime_error("no"); }
};

TEST(Class_Registry, FailedCreationLeavesNothingBehind) {
    Owned<Component> owner(Make<Component>(nullptr));
    // The exception comes after construction with an owner, so the insertion has to be undone
    // before it reaches the caller; otherwise the owner would keep an entry for a half-created
    // component.
    EXPECT_THROW(Make<Failing>(owner.get()), std::runtime_error);
    EXPECT_EQ(owner->ComponentCount(), 0);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
