/*
 * Swaps the installed text measurer while an object lives; objects do not nest, as the first one
 * destroyed installs null.
 */
#include "support/FixedTextModel.h"

#include <ruvo/platform/graphics/FixedTextMeasurer.h>

#include <memory>

namespace ruvo::test {

FixedTextModel::FixedTextModel()
{
    graphics::TextMeasurer::install(std::make_shared<graphics::FixedTextMeasurer>());
}

FixedTextModel::~FixedTextModel()
{
    graphics::TextMeasurer::install(nullptr);
}

} // namespace ruvo::test
