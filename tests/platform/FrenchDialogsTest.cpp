// The standard dialogs speak French once Qt's own translations are loaded.
#include "platform/Dialogs.h"
#include "platform/FrenchTranslations.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Shows the desk's own question box (the Qt dialog, not a script) and reads its buttons.
TEST(FrenchDialogs, AQuestionBoxAnswersOuiNonAnnuler)
{
    ASSERT_TRUE(InstallFrenchTranslations()) << "qt6-translations-l10n is missing";
    DialogHandler* script = SetDialogHandler(nullptr);
    QStringList buttons;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    const MsgAnswer answer =
        MsgBox(QStringLiteral("Voulez-vous vraiment quitter ?"), MsgButtons::YesNoCancel, QStringLiteral("Quitter"));
    SetDialogHandler(script);
    ASSERT_TRUE(seen) << "no box was shown";
    EXPECT_EQ(answer, MsgAnswer::No);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Annuler", "Non", "Oui"}));
}

}  // namespace
