// The stage window's pictures, from the artwork, as plain 24-bit pictures.
#include "assets/stage_sprites.h"

#include "assets/art/art.h"

namespace assets {

// Converts to 32-bit RGB, then copies the pixels row by row, top to bottom and left to right. Each
// pixel is masked to its low 24 bits, so 0xFF336699 becomes 0x336699. The vector is reserved once
// for width times height.
platform::Picture ToPicture(const QImage& image) {
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    platform::Picture picture{rgb.width(), rgb.height(), {}};
    picture.pixels.reserve(static_cast<std::size_t>(rgb.width() * rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.pixels.push_back(row[x] & 0xFFFFFFu);
    }
    return picture;
}

// Fills the stage, backdrop and ball, then the three frames of each arm: frame n goes to index n -
// 1.
engine::StagePictures LoadStagePictures() {
    engine::StagePictures pictures;
    pictures.stage = ToPicture(art::StagePicture());
    pictures.backdrop = ToPicture(art::Backdrop());
    pictures.ball = ToPicture(art::BallPicture());
    for (int frame = 1; frame <= 3; ++frame) {
        pictures.leftArm[static_cast<std::size_t>(frame - 1)] = ToPicture(art::LeftArm(frame));
        pictures.rightArm[static_cast<std::size_t>(frame - 1)] = ToPicture(art::RightArm(frame));
    }
    return pictures;
}

}  // namespace assets
