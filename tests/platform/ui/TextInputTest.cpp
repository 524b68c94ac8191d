/*
 * Checks how typed text travels through text inputs. A string passed to type() is taken character
 * by character: a character may be refused by a delegate callback, and a line break runs the
 * return callback, which can move the focus so that the rest of the string lands in another field.
 * The tests share one form whose callbacks record the order of editing events.
 */
#include <ruvo/platform/ui/TextField.h>
#include <ruvo/platform/ui/TextView.h>

#include <gtest/gtest.h>

#include <cctype>

using namespace ruvo;

namespace {

// The bank form of a redemption screen: return moves from the account number to
// the IFSC code to the name, where it closes the keyboard.
struct BankForm {
    // The view must stay declared first, since the initialisers of the three fields below call add
    // on it.
    std::shared_ptr<ui::View> view = std::make_shared<ui::View>();
    std::shared_ptr<ui::TextField> acctNum = view->add<ui::TextField>("acctNum");
    std::shared_ptr<ui::TextField> ifsc = view->add<ui::TextField>("ifsc");
    std::shared_ptr<ui::TextField> acctName = view->add<ui::TextField>("acctName");
    std::vector<std::string> events;

    BankForm()
    {
        // The callbacks capture this, so the form must stay where it was built: a copy's fields
        // would still run code on the first object.
        for (const auto& field : { acctNum, ifsc, acctName }) {
            field->shouldReturn = [this](ui::TextField& current) {
                if (&current == acctNum.get())
                    ifsc->becomeFirstResponder();
                else if (&current == ifsc.get())
                    acctName->becomeFirstResponder();
                else
                    view->endEditing();
                return true;
            };
            field->didBeginEditing = [this](ui::TextInput& input) { events.push_back("begin " + input.name()); };
            field->didEndEditing = [this](ui::TextInput& input) { events.push_back("end " + input.name()); };
        }
        acctNum->shouldChangeText = [](ui::TextInput&, std::size_t, std::size_t, const std::string& replacement) {
            // The cast keeps a negative char out of std::isdigit, whose behaviour is undefined for
            // it.
            return std::isdigit(static_cast<unsigned char>(replacement.front())) != 0;
        };
    }
};

} // namespace

TEST(TextInput, TypingGoesThroughTheCallbacks)
{
    BankForm form;
    int changes = 0;
    form.acctNum->didChange = [&](ui::TextInput&) { ++changes; };

    EXPECT_TRUE(form.acctNum->type("12a34"));
    EXPECT_EQ(form.acctNum->text(), "1234") << "the delegate refused the letter";
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(form.acctNum->isEditing());

    // One call fills two fields because each return moves the focus before the next character is
    // read. After the third return no field has the focus, so "ignored" goes nowhere, yet the call
    // still returns true.
    EXPECT_TRUE(form.acctNum->type("\nSBIN0001\nA. Kumar\nignored"));
    EXPECT_EQ(form.ifsc->text(), "SBIN0001");
    EXPECT_EQ(form.acctName->text(), "A. Kumar");
    EXPECT_EQ(ui::View::firstResponder(), nullptr) << "return in the last field closed the keyboard";
    EXPECT_EQ(form.events, (std::vector<std::string> { "begin acctNum", "end acctNum", "begin ifsc", "end ifsc", "begin acctName", "end acctName" }));

    form.acctNum->setText("999"); // in code: no callbacks
    EXPECT_EQ(changes, 4);
}

TEST(TextInput, RefusesInputThatAFingerCouldNotReach)
{
    BankForm form;
    form.view->setHidden(true);
    EXPECT_FALSE(form.acctNum->type("1"));
    // Shown again, so that the next refusal can only come from the disabled field.
    form.view->setHidden(false);
    form.ifsc->setEnabled(false);
    EXPECT_FALSE(form.ifsc->type("S"));
    form.acctName->shouldBeginEditing = [](ui::TextInput&) { return false; };
    EXPECT_FALSE(form.acctName->type("A"));
    EXPECT_EQ(form.acctNum->text() + form.ifsc->text() + form.acctName->text(), "");

    auto details = form.view->add<ui::TextView>("txtView");
    details->setEditable(false);
    EXPECT_FALSE(details->type("x"));
    details->setEditable(true);
    EXPECT_TRUE(details->type("two\nlines"));
    EXPECT_EQ(details->text(), "two\nlines") << "a text view types the line break";
}
