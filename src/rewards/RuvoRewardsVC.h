#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <string>

namespace ruvo::graphics {
class Image;
}

namespace ruvo {

// The rewards screen. Holds what its openers hand it; the screen itself is not built yet.
class RuvoRewardsVC : public ui::ViewController {
public:
    // The text of the opening screen's level label.
    std::string levelData;
    // The opening screen's level image.
    std::shared_ptr<const graphics::Image> levelImgData;
    // "yes": the close buttons open a fresh offers screen.
    std::string navigationInfo;
};

} // namespace ruvo
