/*
 * Checks how screens and views are created by name and how storyboards link them. The helper
 * classes record what happens to them: the offers screen notes whether its outlets existed in
 * viewDidLoad and which segues it was asked to prepare, and the tests read those fields back. The
 * registry and the storyboard taken from it are shared objects, so what one test registers is not
 * local to that test. Lookups that cannot succeed are expected to give null or false instead of a
 * wrongly typed object.
 */
#include "support/WindowHost.h"

#include <ruvo/platform/log/Log.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/NavigationController.h>
#include <ruvo/platform/ui/ScreenRegistry.h>
#include <ruvo/platform/ui/Storyboard.h>
#include <ruvo/platform/ui/StoryboardSegue.h>

#include <gtest/gtest.h>

using namespace ruvo;

namespace {

// A screen as the subsystems write them: outlets built in loadView, used in viewDidLoad.
class RegistryOffersVC : public ui::ViewController {
public:
    std::shared_ptr<ui::Label> loaderLbl;
    std::shared_ptr<ui::Button> backBtn;
    int offerId = 0;
    bool outletsReadyInViewDidLoad = false;
    std::vector<std::string> preparedSegues;

protected:
    void loadView() override
    {
        // The base call has to come first, because the two adds below go through view().
        ViewController::loadView();
        loaderLbl = view()->add<ui::Label>("loaderLbl", { 20, 300, 350, 24 });
        backBtn = view()->add<ui::Button>("backBtn", { 8, 40, 44, 44 });
    }
    void viewDidLoad() override
    {
        // Stored in a flag and not asserted here, so that the test can check it after
        // loadViewIfNeeded returns. The superview comparison also proves that the label was
        // attached and not merely constructed.
        outletsReadyInViewDidLoad = loaderLbl && backBtn && loaderLbl->superview() == view();
        loaderLbl->setText("Loading Offers...");
    }
    void prepare(const ui::StoryboardSegue& segue) override
    {
        // Built from the segue's own data, so showBonanza leading to the bonanza screen is
        // recorded as "showBonanza -> RegistryBonanzaVC".
        preparedSegues.push_back(segue.identifier + " -> " + segue.destination->className());
    }
};

class RegistryBonanzaVC : public ui::ViewController { };

// A cell as the lists will register it: outlets in the constructor, styling in the awake step.
class RegistryWalletCell : public ui::View {
public:
    RegistryWalletCell()
        : balance(add<ui::Label>("balance"))
    {
    }
    void awakeFromNib() override { balance->layer().cornerRadius = 10; }
    std::shared_ptr<ui::Label> balance;
};

} // namespace

TEST(ScreenRegistry, CreatesRegisteredScreensByClassName)
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerController<RegistryOffersVC>("RegistryOffersVC");

    auto screen = registry.makeController<RegistryOffersVC>("RegistryOffersVC");
    ASSERT_TRUE(screen);
    screen->offerId = 7; // settable before the view loads
    EXPECT_FALSE(screen->isViewLoaded());
    screen->loadViewIfNeeded();
    EXPECT_TRUE(screen->outletsReadyInViewDidLoad);
    EXPECT_EQ(screen->loaderLbl->text(), "Loading Offers...");
    EXPECT_EQ(screen->view()->find<ui::Button>("backBtn"), screen->backBtn);

    // Capturing starts before the failing lookups, so that the message naming the unknown class
    // falls inside it.
    log::Capture console;
    EXPECT_EQ(registry.makeController("RuvoNoSuchVC"), nullptr);
    EXPECT_EQ(registry.makeController<RegistryBonanzaVC>("RegistryOffersVC"), nullptr) << "a registration of another class";
    EXPECT_TRUE(console.contains("RuvoNoSuchVC"));
}

TEST(ScreenRegistry, ViewsRunTheirAwakeStepAfterTheirOutlets)
{
    auto& registry = ui::ScreenRegistry::shared();
    registry.registerView<RegistryWalletCell>("RegistryWalletCell");
    auto cell = registry.makeView<RegistryWalletCell>("RegistryWalletCell");
    ASSERT_TRUE(cell);
    // The radius is written in awakeFromNib and nowhere else here, so 10 shows that makeView ran
    // that step.
    EXPECT_EQ(cell->balance->layer().cornerRadius, 10);
    EXPECT_EQ(registry.makeView("RegistryNoSuchCell"), nullptr);
}

TEST(Storyboard, ScenesAndSegues)
{
    auto storyboard = ui::ScreenRegistry::shared().storyboard("RegistryTest");
    storyboard->addScene<RegistryOffersVC>("RegistryOffersVC");
    storyboard->addScene<RegistryBonanzaVC>("RegistryBonanzaVC");
    // The arguments are the scene the segue starts from, its identifier and the scene it leads to.
    storyboard->addSegue("RegistryOffersVC", "showBonanza", "RegistryBonanzaVC");
    EXPECT_EQ(ui::ScreenRegistry::shared().storyboard("RegistryTest"), storyboard);

    test::WindowHost host;
    auto offers = storyboard->instantiate<RegistryOffersVC>("RegistryOffersVC");
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->storyboardIdentifier(), "RegistryOffersVC");
    host.navigation->pushViewController(offers, false);

    EXPECT_TRUE(offers->performSegue("showBonanza"));
    EXPECT_TRUE(std::dynamic_pointer_cast<RegistryBonanzaVC>(host.navigation->topViewController()));
    // The push above was made with animated false, so a true flag on the last operation must come
    // from the segue.
    EXPECT_TRUE(host.navigation->operations().back().animated);
    EXPECT_EQ(offers->preparedSegues, (std::vector<std::string> { "showBonanza -> RegistryBonanzaVC" }));

    log::Capture console;
    EXPECT_FALSE(offers->performSegue("showNothing"));
    // This screen sits on the navigation stack but was not instantiated by the storyboard, while
    // the one called outside is the reverse. Each lacks just one of the two things a segue needs,
    // so each refusal has a single cause.
    auto fromNib = std::make_shared<RegistryOffersVC>();
    host.navigation->pushViewController(fromNib, false);
    EXPECT_FALSE(fromNib->performSegue("showBonanza")) << "a screen made from its nib has no segues";
    auto outside = storyboard->instantiate("RegistryOffersVC");
    EXPECT_FALSE(outside->performSegue("showBonanza")) << "no navigation controller";
    // The refused segues must leave the stack untouched.
    EXPECT_EQ(host.navigation->topViewController(), fromNib);

    EXPECT_EQ(storyboard->instantiate("RegistryNoSuchVC"), nullptr);
    EXPECT_EQ(storyboard->instantiate<RegistryBonanzaVC>("RegistryOffersVC"), nullptr) << "a scene of another class";
}
