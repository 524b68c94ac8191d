#pragma once

#include <memory>

namespace ruvo::ui {

class View;

// A layout constraint as screens keep it: first.attribute = multiplier ×
// second.attribute + constant. There is no solver: a size constraint (width or
// height to a constant, or one dimension of a view to its own other dimension)
// sets that dimension of its view's frame when it is installed and whenever its
// constant changes; other constraints are recorded only.
class LayoutConstraint {
public:
    enum class Attribute { None, Width, Height, Top, Bottom, Leading, Trailing, CenterX, CenterY };
    static constexpr float kRequired = 1000;

    LayoutConstraint(const std::shared_ptr<View>& first, Attribute firstAttribute, const std::shared_ptr<View>& second,
        Attribute secondAttribute, double multiplier, double constant);

    static std::shared_ptr<LayoutConstraint> width(const std::shared_ptr<View>& view, double constant);
    static std::shared_ptr<LayoutConstraint> height(const std::shared_ptr<View>& view, double constant);
    // width = ratio × height
    static std::shared_ptr<LayoutConstraint> aspectRatio(const std::shared_ptr<View>& view, double ratio);

    std::shared_ptr<View> firstItem() const { return m_first.lock(); }
    std::shared_ptr<View> secondItem() const { return m_second.lock(); }
    Attribute firstAttribute() const { return m_firstAttribute; }
    Attribute secondAttribute() const { return m_secondAttribute; }
    double multiplier() const { return m_multiplier; }

    double constant() const { return m_constant; }
    void setConstant(double constant);
    float priority() const { return m_priority; }
    void setPriority(float priority) { m_priority = priority; }
    // Installed on a view.
    bool isActive() const { return !m_owner.expired(); }

private:
    friend class View;
    void apply() const;

    std::weak_ptr<View> m_first;
    Attribute m_firstAttribute;
    std::weak_ptr<View> m_second;
    Attribute m_secondAttribute;
    double m_multiplier;
    double m_constant;
    float m_priority = kRequired;
    std::weak_ptr<View> m_owner;
};

} // namespace ruvo::ui
