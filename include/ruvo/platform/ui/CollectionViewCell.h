#pragma once

#include <ruvo/platform/ui/ReusableCell.h>

namespace ruvo::ui {

// An item of a collection view.
class CollectionViewCell : public ReusableCell {
};

} // namespace ruvo::ui
