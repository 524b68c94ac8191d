#pragma once

#include <ruvo/platform/ui/ReusableCell.h>

namespace ruvo::ui {

// A row of a table view. A cell of a row whose height is automatic reports
// its height through intrinsicContentSize() (a negative height: none).
class TableViewCell : public ReusableCell {
public:
    // The mark at the row's trailing edge.
    enum class AccessoryType { None, DisclosureIndicator };

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type) { m_accessoryType = type; }

    void describeProperties(std::vector<std::string>& out) const override;

protected:
    // The disclosure indicator: a grey chevron 15 points in from the trailing
    // edge, vertically centred.
    void renderContents(graphics::GraphicsContext& context) const override;

private:
    AccessoryType m_accessoryType = AccessoryType::None;
};

} // namespace ruvo::ui
