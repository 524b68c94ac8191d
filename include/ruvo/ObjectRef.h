#pragma once

#include <any>
#include <memory>

namespace ruvo {

// A reference to one object handed through a message name: a navigation
// controller, a listener, the facade itself. It keeps the object alive and
// gives it back only as the type it was wrapped as; an empty reference stands
// for "no object".
class ObjectRef {
public:
    ObjectRef() = default;
    template <typename T>
    ObjectRef(std::shared_ptr<T> object)
    {
        if (object)
            m_object = std::move(object);
    }

    bool empty() const { return !m_object.has_value(); }

    // The object when it was wrapped as std::shared_ptr<T>, else null.
    template <typename T>
    std::shared_ptr<T> as() const
    {
        auto object = std::any_cast<std::shared_ptr<T>>(&m_object);
        return object ? *object : nullptr;
    }

    template <typename T>
    bool holds() const
    {
        return std::any_cast<std::shared_ptr<T>>(&m_object) != nullptr;
    }

private:
    std::any m_object;
};

} // namespace ruvo
