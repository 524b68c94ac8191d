#pragma once

#include <functional>

namespace ruvo::dispatch {

using Task = std::function<void()>;

} // namespace ruvo::dispatch
