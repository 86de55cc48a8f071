// The one way the document changes: which entries record an undo step, and
// that each tells its listener exactly once.
#include <gtest/gtest.h>

#include "model/TemplateDocument.h"

namespace zw {
namespace {

// Builds the default template with the given name and the given number of copies of DefaultZone,
// for comparing whole templates by value.
TRmg Named(const std::string& name, size_t zones = 0) {
    TRmg t = DefaultTemplate;
    t.Name = name;
    t.Zones.assign(zones, DefaultZone);
    return t;
}

// Holds a document whose changed handler counts each notification in told.
struct Listened {
    TemplateDocument doc;
    int told = 0;
    Listened() {
        doc.SetChangedHandler([this] { ++told; });
    }
};

TEST(TemplateDocument, StartsAsTheDefaultTemplateWithNoHistory) {
    const TemplateDocument doc;
    EXPECT_EQ(doc.CurrentTemplate(), DefaultTemplate);
    EXPECT_EQ(doc.History().Pos(), 0);
    EXPECT_TRUE(doc.History().Snapshots().empty());
}

TEST(TemplateDocument, EditRecordsTheDocumentAsItWasThenApplies) {
    Listened l;
    l.doc.Edit([](TRmg& t) { t.Name = "First"; });
    l.doc.Edit([](TRmg& t) { t.Zones.push_back(DefaultZone); });
    EXPECT_EQ(l.told, 2);
    EXPECT_EQ(l.doc.CurrentTemplate().Name, "First");
    EXPECT_EQ(l.doc.CurrentTemplate().Zones.size(), 1u);
    ASSERT_EQ(l.doc.History().Snapshots().size(), 2u);
    // Each Edit stores the template as it was before applying. The first snapshot is the default,
    // and the second is the renamed template without the zone that the second edit added.
    EXPECT_EQ(l.doc.History().Snapshots()[0], DefaultTemplate);
    EXPECT_EQ(l.doc.History().Snapshots()[1], Named("First"));
    EXPECT_TRUE(l.doc.History().Changed());
}

TEST(TemplateDocument, StepsTellOnlyWhenTheyStep) {
    Listened l;
    EXPECT_FALSE(l.doc.StepBack());
    EXPECT_FALSE(l.doc.StepForward());
    // Steps with nothing to step to return false and notify no one.
    EXPECT_EQ(l.told, 0);
    l.doc.Edit([](TRmg& t) { t.Name = "Edited"; });
    EXPECT_TRUE(l.doc.StepBack());
    EXPECT_EQ(l.doc.CurrentTemplate(), DefaultTemplate);
    EXPECT_FALSE(l.doc.StepBack());
    EXPECT_TRUE(l.doc.StepForward());
    EXPECT_EQ(l.doc.CurrentTemplate().Name, "Edited");
    EXPECT_FALSE(l.doc.StepForward());
    // There are three notifications: the edit, one step back and one step forward. The failed
    // steps add none.
    EXPECT_EQ(l.told, 3);
}

TEST(TemplateDocument, ReplaceEmptiesTheHistory) {
    Listened l;
    l.doc.Edit([](TRmg& t) { t.Name = "Edited"; });
    l.doc.StepBack();
    l.doc.Replace(Named("Loaded", 2));
    // Edit, StepBack and Replace each notified once.
    EXPECT_EQ(l.told, 3);
    EXPECT_EQ(l.doc.CurrentTemplate(), Named("Loaded", 2));
    EXPECT_TRUE(l.doc.History().Snapshots().empty());
    EXPECT_FALSE(l.doc.History().CanStepBack());
    EXPECT_FALSE(l.doc.History().CanStepForward());
    // A replaced document counts as unchanged and cannot step either way.
    EXPECT_FALSE(l.doc.History().Changed());
}

// Compiling stores numbers it worked out from the document: the user edited
// nothing, so there is nothing to step back to, and a pending step forward
// stays reachable.
TEST(TemplateDocument, StoreWithoutStepRecordsNoStep) {
    Listened l;
    l.doc.Replace(Named("T", 1));
    l.doc.Edit([](TRmg& t) { t.Zones[0].Size = 20; });
    l.doc.StepBack();
    // Resets the count so that only the store's notification is measured.
    l.told = 0;
    l.doc.StoreWithoutStep([](TRmg& t) { t.Zones[0].MinHumans = 2; });
    EXPECT_EQ(l.told, 1);
    EXPECT_EQ(l.doc.CurrentTemplate().Zones[0].MinHumans, 2);
    EXPECT_EQ(l.doc.History().Pos(), 0);
    // The step forward to Size 20, left pending by StepBack, is still available after the store.
    EXPECT_TRUE(l.doc.History().CanStepForward());
    EXPECT_FALSE(l.doc.History().Changed());
}

}  // namespace
}  // namespace zw
