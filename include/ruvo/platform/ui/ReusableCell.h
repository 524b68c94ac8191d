#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// What table and collection cells share: the reuse identifier they were
// dequeued under and the selected state. A reused cell keeps whatever its
// previous row left in it until the screen overwrites it.
class ReusableCell : public View {
public:
    const std::string& reuseIdentifier() const { return m_reuseIdentifier; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected) { m_selected = selected; }

    // Runs when the cell leaves the reuse pool for another row, before the
    // screen fills it. The default does nothing.
    virtual void prepareForReuse() { }

    void describeProperties(std::vector<std::string>& out) const override;

private:
    friend class CellRecycler;
    std::string m_reuseIdentifier;
    bool m_selected = false;
};

} // namespace ruvo::ui
