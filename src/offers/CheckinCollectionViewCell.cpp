/*
 * Draws one day of a check-in streak: a round box or a prize picture over a caption, with short
 * lines towards the days on either side. awakeFromNib() builds the subviews once, and configure()
 * sets them for a row each time the cell is used, so it has to reset whatever an earlier row
 * changed. The prize pop-over covers the upper part of the cell, starts hidden, and is hidden
 * again by a tap on it or by the next configure().
 */
#include "offers/CheckinCollectionViewCell.h"

#include "core/DefaultPicture.h"
#include "core/RuvoUtility.h"
#include "core/models/RuvoOffers.h"
#include "core/widgets/ImageLoading.h"
#include "offers/CheckinDays.h"

#include <ruvo/Ruvo.h>
#include <ruvo/platform/ui/Button.h>
#include <ruvo/platform/ui/ImageView.h>
#include <ruvo/platform/ui/Label.h>
#include <ruvo/platform/ui/TapGestureRecognizer.h>

#include <algorithm>
#include <limits>

namespace ruvo {

void CheckinCollectionViewCell::awakeFromNib()
{
    // The frames assume a cell 60 wide. The lines run from 0 to 14 and from 46 to 60, which leaves
    // 4 points on each side of the box at 18 to 42; all are centred on y 20.
    leftSpace = add<ui::Label>("leftSpace", { 0, 19, 14, 2 });
    rightSpace = add<ui::Label>("rightSpace", { 46, 19, 14, 2 });
    circleBox = add<ui::Button>("circleBox", { 18, 8, 24, 24 });
    // Half of the 24-point side, which makes the square button a circle.
    circleBox->layer().cornerRadius = 12;
    checkBox = add<ui::Button>("checkBox", { 18, 8, 24, 24 });
    checkBox->layer().cornerRadius = 12;
    checkBox->setTitleColor(graphics::Color::white());
    checkinImg = add<ui::ImageView>("checkinImg", { 14, 4, 32, 32 });
    checkintitle = add<ui::Label>("checkintitle", { 0, 40, 60, 18 });
    checkintitle->setTextAlignment(graphics::TextAlignment::Center);
    checkintitle->setFont(graphics::Font::system(11));
    winView = add("winView", { 0, 0, 60, 36 });
    winView->setBackgroundColor(graphics::Color::white());
    prizeValue = winView->add<ui::Label>("prizeValue", { 2, 2, 56, 32 });
    prizeValue->setNumberOfLines(0);
    prizeValue->setFont(graphics::Font::system(10));
    prizeValue->setTextAlignment(graphics::TextAlignment::Center);

    winView->setHidden(true);
    auto tap = std::make_shared<ui::TapGestureRecognizer>();
    tap->addTarget(std::static_pointer_cast<CheckinCollectionViewCell>(shared_from_this()),
        &CheckinCollectionViewCell::closeWinView);
    winView->addGestureRecognizer(tap);
    winView->setUserInteractionEnabled(true);
}

void CheckinCollectionViewCell::layoutSubviews()
{
    // The prize range, one line or two, centred in its pop-over.
    constexpr double inset = 2;
    // In a box of 60 by 36 the text gets a width of 56 and at most 32 in height. Text 12 high is
    // placed at y 12; text 40 high is cut to 32 and placed at y 2. The lower limit of 0 keeps a
    // box smaller than the insets from giving a negative size.
    const auto box = winView->bounds().size;
    const double width = std::max(0.0, box.width - 2 * inset);
    const double height = std::min(std::max(0.0, box.height - 2 * inset),
        prizeValue->sizeThatFits({ width, std::numeric_limits<double>::max() }).height);
    prizeValue->setFrame({ inset, (box.height - height) / 2, width, height });
}

void CheckinCollectionViewCell::closeWinView()
{
    winView->setHidden(true);
}

// row counts from 0, the captions from 1. With a streak of 3, rows 0 to 2 are checked in and row
// 3, "Day 4", is not.
void CheckinCollectionViewCell::configure(const RuvoOffers& offer, int row)
{
    const auto primary = RuvoUtility::primaryColor();
    const int streak = CheckinDays::streak(offer);
    const bool checkedIn = row < streak;

    checkintitle->setText("Day " + std::to_string(row + 1));
    // A day reused for another day, or for the days of another offer, shows
    // no prize range it was tapped for before.
    winView->setHidden(true);
    prizeValue->setText("");
    // The state of a day without a milestone; the loop below overrides it when one falls on this
    // day.
    checkinImg->setHidden(true);
    checkBox->setHidden(false);
    if (checkedIn) {
        circleBox->setHidden(true);
        checkBox->setTitle("\u2713");
        checkBox->setBackgroundColor(primary);
        // Clears the outline that a reused cell may still have from a day not checked in.
        checkBox->layer().borderWidth = 0;
    } else {
        circleBox->setHidden(false);
        circleBox->setBackgroundColor(primary);
        checkBox->setTitle("");
        checkBox->setBackgroundColor(graphics::Color::white());
        checkBox->layer().borderWidth = 1;
        checkBox->layer().borderColor = primary;
    }

    // Never destroyed: the main thread may draw while exit() on another
    // thread destroys the statics.
    static const auto* none = new std::vector<RuvoOfferMilestones>;
    // An offer without milestones runs the loop over an empty list.
    for (const auto& milestone : offer.milestones ? *offer.milestones : *none) {
        // A milestone on day 7 matches row 6.
        if (CheckinDays::milestoneDay(milestone.value) != row + 1)
            continue;
        // The picture takes the place of both round buttons.
        checkinImg->setHidden(false);
        checkBox->setHidden(true);
        circleBox->setHidden(true);
        if (checkedIn) {
            loadImage(checkinImg, DefaultPicture::address("Won.png"), ui::ImageView::ContentMode::ScaleToFill);
            // Replaces the "Day" caption set above, so this has to come after it.
            checkintitle->setText("WON");
        } else {
            // A reused day shows no other day's prize when the offer has no icon.
            loadImage(checkinImg, offer.currency_icon_url, ui::ImageView::ContentMode::ScaleToFill);
        }
    }

    // The lines join neighbours only. Of 7 days, row 0 has just the right line, rows 1 to 5 have
    // both and row 6 just the left; a single day has neither.
    const int days = CheckinDays::count(&offer);
    if (row != 0) {
        leftSpace->setHidden(false);
        rightSpace->setHidden(row == days - 1);
    } else {
        leftSpace->setHidden(true);
        rightSpace->setHidden(days == 1);
    }
}

} // namespace ruvo
