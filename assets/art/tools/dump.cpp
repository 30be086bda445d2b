// jonglara-art-dump FOLDER: draws every picture of the game and writes each
// as a PNG file into FOLDER, the program's icon at each size as icon-N.png. The
// build uses it to make the desktop icons.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "assets/art/art.h"

namespace {

namespace art = assets::art;

// Pairs each file name with a function that draws its picture, so nothing is drawn until main
// calls it. The single pictures come first, then the arm frames, the icon sizes and the button
// faces.
std::vector<std::pair<QString, std::function<QImage()>>> Pictures() {
    std::vector<std::pair<QString, std::function<QImage()>>> all = {
        {"stage", art::StagePicture},
        {"backdrop", art::Backdrop},
        {"ball", art::BallPicture},
        {"panel", art::PanelBackdrop},
        {"splash", art::Splash},
        {"game-type", art::GameTypeScreen},
        {"five-ball", art::FiveBallScreen},
        {"win", art::WinScreen},
        {"game-over", art::GameOverScreen},
        {"paused", art::PausedScreen},
        {"about", art::AboutScreen},
        {"thanks", art::ThanksScreen},
        {"window-icon", art::WindowIcon},
    };
    // Frames 1 to 3 give left-arm-1 through right-arm-3. Each lambda captures its number by value,
    // so it still draws the right frame after the loop has ended.
    for (int frame = 1; frame <= 3; ++frame) {
        all.emplace_back(QStringLiteral("left-arm-%1").arg(frame),
                         [frame] { return art::LeftArm(frame); });
        all.emplace_back(QStringLiteral("right-arm-%1").arg(frame),
                         [frame] { return art::RightArm(frame); });
    }
    for (int size : art::kAppIconSizes) {
        all.emplace_back(QStringLiteral("icon-%1").arg(size),
                         [size] { return art::AppIcon(size); });
    }
    for (int command = 1; command <= 6; ++command) {
        all.emplace_back(QStringLiteral("button-%1").arg(command),
                         [command] { return art::ButtonFace(command); });
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    // This has to happen before the application is built. It lets the tool draw without a display,
    // unless the caller has already chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // arguments() is read after Qt has taken out its own options, so exactly one folder must
    // remain.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: jonglara-art-dump FOLDER\n");
        return 2;
    }
    const QDir folder(args.at(1));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "jonglara-art-dump: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    // The first picture that fails to write, or any std::exception thrown while drawing, stops the
    // run with status 1. Files written before it stay; a usage error gives 2.
    try {
        for (const auto& [name, draw] : Pictures()) {
            const QString path = folder.filePath(name + QStringLiteral(".png"));
            if (!draw().save(path, "PNG")) {
                std::fprintf(stderr, "jonglara-art-dump: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "jonglara-art-dump: %s\n", error.what());
        return 1;
    }
    return 0;
}
