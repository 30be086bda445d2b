// The installed tree, on a temporary prefix: the program's icon at every size of
// the hicolor theme, each the picture drawn at that size.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/art/art.h"

namespace {

namespace fs = std::filesystem;

class InstalledTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps two runs of the suite on one machine apart, and
        // remove_all clears anything a former run with the same id left behind.
        prefix_ = fs::temp_directory_path() / ("jonglara-install-" + std::to_string(getpid()));
        fs::remove_all(prefix_);
        // The install's output goes to a log beside the prefix rather than inside it, so the log
        // is never part of the tree under test, and every path is quoted so spaces survive the
        // shell.
        const std::string command = std::string("\"") + JONGLARA_CMAKE + "\" --install \"" +
                                    JONGLARA_BUILD_DIR + "\" --prefix \"" + prefix_.string() +
                                    "\" > \"" + (prefix_.string() + ".log") + "\" 2>&1";
        // Only a status of 0 counts as a good install; a failing install or a shell that could not
        // start fails the test at its first assertion instead of here.
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        fs::remove_all(prefix_);
        fs::remove(prefix_.string() + ".log");
    }
    static fs::path prefix_;
    static int status_;
};

fs::path InstalledTree::prefix_;
// Starting at -1 keeps the status from reading as success if the suite setup never stored one.
int InstalledTree::status_ = -1;

TEST_F(InstalledTree, HoldsTheIconAtEverySizeDrawnAtThatSize) {
    ASSERT_EQ(status_, 0) << "cmake --install failed; see " << prefix_.string() << ".log";
    for (int size : assets::art::kAppIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path path = prefix_ / "share/icons/hicolor" / folder / "apps/jonglara.png";
        ASSERT_TRUE(fs::exists(path)) << path;
        // QImage equality also requires matching formats, so the loaded file is put into RGB32 and
        // the test passes only if AppIcon yields that format as well.
        const QImage icon =
            QImage(QString::fromStdString(path.string())).convertToFormat(QImage::Format_RGB32);
        // The size is checked on its own so a file of the wrong size reports its dimensions, not
        // just an inequality.
        EXPECT_EQ(icon.size(), QSize(size, size)) << path;
        EXPECT_TRUE(icon == assets::art::AppIcon(size)) << path;
    }
}

}  // namespace
