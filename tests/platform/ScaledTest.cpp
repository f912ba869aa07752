// The desktop at 200 %, where a picture drawn for 100 % shows its pixels.

#include "platform/desktop/MessageBoxes.h"
#include "tests/support/ScriptedUser.h"

#include <QStyle>

namespace {

// Before the application exists, which reads it once.
const bool Scaled = qputenv("QT_SCALE_FACTOR", "2");

/// A picture scaled up from half its size has each 2 by 2 block in one colour.
bool IsBlocky(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                return false;
        }
    }
    return true;
}

} // namespace

TEST(Scaled, MessageBoxPicturesHaveAPixelForEveryDevicePixel)
{
    ASSERT_TRUE(Scaled);
    TScriptedUser user;
    for (const TBoxIcon icon :
         {TBoxIcon::Information, TBoxIcon::Question, TBoxIcon::Warning, TBoxIcon::Error}) {
        user.Will([](QDialog& dialog) {
            auto& box = dynamic_cast<QMessageBox&>(dialog);
            ASSERT_EQ(box.devicePixelRatio(), 2);
            const QPixmap picture = box.iconPixmap();
            const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
            EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(side, side));
            EXPECT_EQ(picture.size(), QSize(side, side) * 2);
            EXPECT_FALSE(IsBlocky(picture.toImage()));
            box.button(QMessageBox::Yes)->click();
        });
        ShowMessageBox(nullptr, {"Look.", "Box", icon, TBoxButtons::YesNo});
    }
}
