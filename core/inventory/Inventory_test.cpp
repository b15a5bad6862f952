// The inventory: item amounts, the storage's one-record-per-ID rule, names and IDs, the stored
// amounts and the start items, and the tickets kept across a relaunch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/inventory/AdditionalSettingsStartInventoryItems.h"
#include "core/inventory/InventoryItemFabric.h"
#include "core/inventory/InventoryItemStorage.h"
#include "core/inventory/InventorySaveLoadProvider.h"
#include "core/inventory/InventoryStartItemsProvider.h"
#include "platform/Preferences.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

constexpr int kTicket = static_cast<int>(InventoryItemID::SkipTicket);

// Covers the refused, zero and exact spends, and the raise that leaves the amount alone. The
// expected list 0, -2, 7 holds just the successful changes and the bare notice.
TEST(InventoryItemTest, AddNeverGoesBelowZeroAndReportsEveryChange) {
    InventoryItem item(kTicket, "SkipTicket", 2);
    std::vector<int> diffs;
    item.OnAmountChanged.Add([&](InventoryItem* sender, int diff) {
        EXPECT_EQ(sender, &item);
        diffs.push_back(diff);
    });
    // One more than the 2 held: the call must fail as a whole, without spending what is there and
    // without a notice.
    EXPECT_FALSE(item.Add(-3));
    EXPECT_EQ(item.Amount(), 2);
    EXPECT_TRUE(diffs.empty());
    EXPECT_TRUE(item.Add(0));
    EXPECT_TRUE(item.Add(-2));
    EXPECT_EQ(item.Amount(), 0);
    // The notice carries 7 although the amount stays 0, so a subscriber can't derive the amount by
    // summing the differences.
    item.OnAmountExchangedOnRaise(7);
    EXPECT_EQ(item.Amount(), 0);
    EXPECT_EQ(diffs, (std::vector<int>{0, -2, 7}));
    EXPECT_TRUE(item.Add(3));
    EXPECT_EQ(item.ToString(), "2000 SkipTicket 3");
    item.Clear();
    item.Add(1);
    // Four notices: 0, -2, 7 and 3. The Add(1) after Clear reaches nobody.
    EXPECT_EQ(diffs.size(), 4u);
}

// Checks that lookups are case-sensitive, that a number is returned even when no item has that ID,
// and that a known name is not enough to get a record.
TEST(InventoryFabricTest, NamesIdsAndOnlyTicketsAreMade) {
    InventoryItemFabric fabric;
    struct Row {
        const char* name;
        int id;
    } rows[] = {{"SkipTicket", 2000}, {"Coin", 1000}, {"skipticket", -1}, {"", -1}, {"Nothing", -1},
                {"2000", 2000},       {"77", 77}};
    for (const Row& r : rows) EXPECT_EQ(InventoryItemFabric::GetItemID(r.name), r.id) << r.name;
    EXPECT_EQ(InventoryItemFabric::GetItemName(2000), "SkipTicket");
    // 77 passes GetItemID as a number, yet has no name, so the two lookups are not inverses for
    // undefined IDs.
    EXPECT_FALSE(InventoryItemFabric::GetItemName(77));
    EXPECT_EQ(InventoryItemFabric::GetAllItemNames(), (std::vector<std::string>{"Coin", "SkipTicket"}));
    EXPECT_EQ(InventoryItemFabric::GetAllItemIDs(), (std::vector<int>{1000, 2000}));
    auto ticket = fabric.CreateItem("SkipTicket", 4);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->ID(), 2000);
    EXPECT_EQ(ticket->Amount(), 4);
    // `Coin` resolves to 1000, but creation makes records for 2000 only.
    EXPECT_FALSE(fabric.CreateItem("Coin", 5));
}

// A second record must end up as a change of the held item, seen by that item's subscribers, and
// not as a second entry.
TEST(InventoryStorageTest, ASecondRecordOfAHeldIdAddsToTheHeldItem) {
    InventoryItemStorage storage;
    int added = 0, removed = 0;
    storage.OnStorageItemAdded.Add([&](InventoryItemStorage*, InventoryItem*) { ++added; });
    storage.OnStorageItemRemoved.Add([&](InventoryItemStorage*, InventoryItem*) { ++removed; });
    auto held = std::make_shared<InventoryItem>(kTicket, "SkipTicket", 2);
    storage.AddItem(held);
    storage.AddItem(nullptr);
    std::vector<int> diffs;
    // Subscribed to the held object itself: the difference of 3 arrives here only if the storage
    // keeps this object and drops the new record.
    held->OnAmountChanged.Add([&](InventoryItem*, int d) { diffs.push_back(d); });
    storage.AddItem(std::make_shared<InventoryItem>(kTicket, "SkipTicket", 3));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(storage.Count(), 1);
    EXPECT_EQ(storage.GetItem(kTicket)->Amount(), 5);
    EXPECT_EQ(diffs, std::vector<int>{3});
    storage.Clear();
    // One removal for one held item: neither the null item nor the merged record counts.
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(storage.Count(), 0);
    EXPECT_FALSE(storage.GetItem(kTicket));
}

/// The two providers over one storage, as the manager runs them.
struct Providers {
    std::shared_ptr<InventoryItemStorage> storage = std::make_shared<InventoryItemStorage>();
    std::shared_ptr<InventoryItemFabric> fabric = std::make_shared<InventoryItemFabric>();
    // Declared after `storage` and `fabric` because members are built in declaration order and
    // both are passed in here. They are destroyed in reverse, so the providers go first.
    InventorySaveLoadProvider save{storage, fabric};
    InventoryStartItemsProvider start{storage, fabric};
    explicit Providers(const PublishSettings* publish) {
        start.SetPublishSettings(publish);
        // Same order as the manager: the stored amounts fill the storage before the start items
        // look at whether it is empty.
        for (InventoryItemCreationProvider* p : {static_cast<InventoryItemCreationProvider*>(&save),
                                                 static_cast<InventoryItemCreationProvider*>(&start)}) {
            // The handler captures `this`, so the struct must stay where it was built; it has to
            // be added before Initialize, which raises the notices.
            p->OnItemCreated.Add([this](const InventoryItemPtr& item) { storage->AddItem(item); });
            p->Initialize();
        }
    }
    // Gives -1 when no ticket item is held, which tells a missing item from a held amount of 0.
    int Tickets() const {
        auto t = storage->GetItem(kTicket);
        return t ? t->Amount() : -1;
    }
};

// Builds publish settings whose only additional asset is the start list, the place the start-items
// provider looks it up.
PublishSettings StartWith(std::vector<AdditionalSettingsStartInventoryItems::Entry> entries) {
    PublishSettings publish;
    auto start = std::make_shared<AdditionalSettingsStartInventoryItems>();
    start->StartupItems = std::move(entries);
    publish.additionalSettings.push_back(start);
    return publish;
}

// Three runs over the same preferences. The first two find no stored key and grant 5; the second
// spends one, which writes 4, and the third must restore that 4.
TEST(InventoryProviders, ANewPlayerGetsTheStartItemsUntilTheAmountFirstChanges) {
    Preferences::DeleteAll();
    PublishSettings publish = StartWith({{InventoryItemID::Coin, 100}, {InventoryItemID::SkipTicket, 5}});
    {
        Providers run(&publish);
        EXPECT_EQ(run.Tickets(), 5);  // the coin entry makes nothing
        EXPECT_EQ(run.storage->Count(), 1);
        // The item enters the storage with its amount already set, so no change is raised and
        // nothing is saved.
        EXPECT_FALSE(Preferences::HasKey("SkipTicket"));  // the start amount is not written yet
    }
    {
        Providers run(&publish);
        EXPECT_EQ(run.Tickets(), 5);
        // The first change writes the whole resulting amount, 5 - 1 = 4, not the difference.
        run.storage->GetItem(kTicket)->Add(-1);
        EXPECT_EQ(Preferences::GetInt("SkipTicket"), 4);
    }
    Providers later(&publish);
    EXPECT_EQ(later.Tickets(), 4);  // the stored count, not the start items
}

// Uses a real preferences folder and a copy of it taken mid-run, to show that the amount is in the
// files as soon as Add returns: 2 granted plus 3 gives 5.
TEST(InventoryProviders, TicketsAreOnDiskWhenTheSetterReturnsAndSurviveARelaunch) {
    test::TempDir save, killed;
    ASSERT_TRUE(Preferences::Open(save.Path()));
    Preferences::DeleteAll();
    Preferences::Save();
    PublishSettings publish = StartWith({{InventoryItemID::SkipTicket, 2}});
    {
        Providers run(&publish);
        run.storage->GetItem(kTicket)->Add(3);
        // The game is killed right after the change: what is on disk now is all a relaunch finds.
        for (const auto& e : std::filesystem::directory_iterator(save.Path()))
            std::filesystem::copy_file(e.path(), std::filesystem::path(killed.Path()) / e.path().filename());
    }
    // The copy was taken before this call, so nothing written on closing can help the test pass.
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(killed.Path()));
    {
        Providers run(&publish);
        EXPECT_EQ(run.Tickets(), 5);
        // Spending 6 of 5 raises no notice, so the stored 5 must stay as it was.
        EXPECT_FALSE(run.storage->GetItem(kTicket)->Add(-6));
        EXPECT_EQ(Preferences::GetInt("SkipTicket"), 5);
    }
    Preferences::Close();
}

// Keeps a pointer to the ticket past its removal. The change to 10 must not reach the preferences,
// and as the start grant wrote nothing either, the key stays absent.
TEST(InventoryProviders, ARemovedItemNoLongerSaves) {
    Preferences::DeleteAll();
    PublishSettings publish = StartWith({{InventoryItemID::SkipTicket, 1}});
    Providers run(&publish);
    InventoryItemPtr ticket = run.storage->GetItem(kTicket);
    run.storage->RemoveItem(kTicket);
    ticket->Add(9);
    EXPECT_FALSE(Preferences::HasKey("SkipTicket"));
    // True says that there is a storage to save, not that an amount was written; here the storage
    // is empty.
    EXPECT_TRUE(run.save.Save());
}

}  // namespace
}  // namespace tp

#include "core/GameSettings.h"
#include "core/inventory/InventoryManager.h"

namespace tp {
namespace {

// Runs the whole manager: 3 tickets granted, one spent, then a second Initialize that must restore
// 2 instead of granting 3 again.
TEST(InventoryManagerTest, StartsFromTheGameSettingsAndCanBeInitialisedAgain) {
    Preferences::DeleteAll();
    auto gs = std::make_shared<GameSettings>();
    gs->Publish = std::make_shared<PublishSettings>(StartWith({{InventoryItemID::SkipTicket, 3}}));
    GameSettings::SetInstance(gs);
    InventoryManager inventory;
    EXPECT_FALSE(inventory.Initialized());
    inventory.Initialize();
    EXPECT_TRUE(inventory.Initialized());
    ASSERT_TRUE(inventory.GetItem(InventoryItemID::SkipTicket));
    EXPECT_EQ(inventory.GetItem(InventoryItemID::SkipTicket)->Amount(), 3);
    EXPECT_FALSE(inventory.GetItem(InventoryItemID::Coin));
    inventory.GetItem(InventoryItemID::SkipTicket)->Add(-1);
    inventory.Initialize();  // empties the storage and reads the stored amount
    EXPECT_EQ(inventory.GetAllItems().size(), 1u);
    EXPECT_EQ(inventory.GetItem(InventoryItemID::SkipTicket)->Amount(), 2);
    // Merges into the held item: 2 + 5 = 7. That the 7 is stored shows the save handler is still
    // attached after the second Initialize.
    inventory.AddItem(std::make_shared<InventoryItem>(2000, "SkipTicket", 5));
    EXPECT_EQ(Preferences::GetInt("SkipTicket"), 7);
    inventory.Clear();
    EXPECT_FALSE(inventory.Initialized());
    EXPECT_TRUE(inventory.GetAllItems().empty());
    GameSettings::SetInstance(nullptr);
}

}  // namespace
}  // namespace tp

#include "platform/Resources.h"

namespace tp {
namespace {

// Reads the game's own data folder instead of settings built in the test, so changing the shipped
// ticket count means changing the expected 2 here.
TEST(ShippedInventory, ANewPlayerStartsWithTheShippedTickets) {
    std::string old = Resources::DataDir();
    Resources::SetDataDir(test::GameDataDir());
    Resources::ClearCache();
    // Drops settings an earlier test may have set, so the shipped ones are used.
    GameSettings::SetInstance(nullptr);
    Preferences::DeleteAll();
    {
        InventoryManager inventory;
        inventory.Initialize();
        ASSERT_TRUE(inventory.GetItem(InventoryItemID::SkipTicket));
        EXPECT_EQ(inventory.GetItem(InventoryItemID::SkipTicket)->Amount(), 2);
    }
    // Undone in full, so that later tests see neither the shipped settings nor cached assets from
    // that folder.
    GameSettings::SetInstance(nullptr);
    Resources::ClearCache();
    Resources::SetDataDir(old);
}

}  // namespace
}  // namespace tp
