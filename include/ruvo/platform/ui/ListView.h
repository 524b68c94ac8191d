#pragma once

#include <ruvo/platform/ui/CellRecycler.h>
#include <ruvo/platform/ui/ScrollView.h>

namespace ruvo::ui {

// What table and collection views share: registered cell classes and the
// reuse pool, the update pass that builds the cells on screen, and selection
// by tap. An update or reload asked for while cells are being built (a data
// source that scrolls or reloads from inside) runs once the pass is over.
class ListView : public ScrollView {
public:
    // Cells of the class (made through the screen registry) for the identifier.
    void registerCell(std::string className, std::string reuseIdentifier);

    // Asks the data source (and delegate) again, clears the selection, returns
    // every cell to the pool and builds the cells on screen, at once.
    void reloadData();

    // A user's tap on the cell at the index path (ui::tap on it): false, and
    // nothing happens, when the cell is off screen or cannot be touched.
    // Otherwise the delegate hears of the deselection of the one selected
    // before, if another, then of the selection. A control or list inside the
    // cell that lies under its centre takes the tap instead, as it would a
    // finger's.
    bool select(IndexPath indexPath);

    // A touch that ends on a cell selects it.
    void touchesEnded(const std::vector<graphics::Point>& points) override;

protected:
    CellRecycler& cells() { return m_cells; }
    const CellRecycler& cells() const { return m_cells; }
    bool isLoaded() const { return m_loaded; }

    // Asks the data source for the model; reloadData and the first update call it.
    virtual void loadModel() = 0;
    // One pass: the content size, the cells on screen and their frames.
    virtual void updatePass() = 0;
    // From inside a pass: run another one after it.
    void requestAnotherPass() { m_passAgain = true; }
    // Runs passes until none asks for another.
    void update();
    virtual void didSelect(IndexPath) = 0;
    virtual void didDeselect(IndexPath) = 0;

    std::optional<IndexPath> selection() const { return m_selected; }
    // In code: the delegate hears nothing.
    void deselect(IndexPath indexPath);
    // The cells the pass built take their selected state from here.
    void showSelection(const std::vector<IndexPath>& built);

    void layoutSubviews() override;
    void didChangeContentOffset() override;

private:
    void tapped(IndexPath indexPath);

    CellRecycler m_cells;
    bool m_loaded = false;
    bool m_updating = false;
    bool m_passAgain = false;
    bool m_reloadPending = false;
    std::optional<IndexPath> m_selected;
};

} // namespace ruvo::ui
