#pragma once

#include <ruvo/platform/ui/View.h>

namespace ruvo::ui {

// Lays out its arranged subviews in a row or column, leaving out hidden ones:
// along the axis each keeps its own length (its natural size when it has one),
// or all share the length equally; across the axis they fill the stack or
// keep their size at the leading edge, centre or trailing edge.
class StackView : public View {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Distribution { Fill, FillEqually };
    enum class Alignment { Fill, Leading, Center, Trailing };

    Axis axis() const { return m_axis; }
    void setAxis(Axis axis);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    Distribution distribution() const { return m_distribution; }
    void setDistribution(Distribution distribution);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment alignment);

    // Arranged views are subviews too; removing one from the arrangement keeps it as a subview.
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
    void removeArrangedSubview(const std::shared_ptr<View>& view);
    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return m_arranged; }

protected:
    void layoutSubviews() override;
    void willRemoveSubview(View& view) override;

private:
    Axis m_axis = Axis::Horizontal;
    double m_spacing = 0;
    Distribution m_distribution = Distribution::Fill;
    Alignment m_alignment = Alignment::Fill;
    std::vector<std::shared_ptr<View>> m_arranged;
};

} // namespace ruvo::ui
