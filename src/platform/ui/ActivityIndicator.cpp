#include "platform/ui/ActivityIndicator.h"

namespace ruvo::ui {

ActivityIndicator::ActivityIndicator()
{
    setHidden(true);
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    if (!m_animating)
        setHidden(hides);
}

void ActivityIndicator::startAnimating()
{
    m_animating = true;
    if (m_hidesWhenStopped)
        setHidden(false);
}

void ActivityIndicator::stopAnimating()
{
    m_animating = false;
    if (m_hidesWhenStopped)
        setHidden(true);
}

void ActivityIndicator::describeProperties(std::vector<std::string>& out) const
{
    View::describeProperties(out);
    if (m_animating)
        out.push_back("animating");
}

} // namespace ruvo::ui
