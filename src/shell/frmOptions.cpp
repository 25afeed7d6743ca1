#include "shell/frmOptions.h"
#include "platform/PictureFile.h"

#include "data/DeskUtilities.h"
#include "data/LeagueQuery.h"
#include "data/RunState.h"
#include "platform/Cp1252.h"
#include "platform/Dialogs.h"
#include "desk/StaffCommon.h"

#include <QCheckBox>
#include <QDir>
#include <QSlider>

namespace {
template <typename F>
void frmOptionsGuarded(F&& work)
{
    RunGuarded(QStringLiteral("Erreur Options"), work, {}, MsgIcon::Critical);
}
}  // namespace

bool WriteSoundSetting(const QString& appFolder, bool soundOn)
{
    return WriteCp1252Lines(QDir(appFolder).filePath(QStringLiteral("LocalSettings.mlt")),
                            {soundOn ? QStringLiteral("Sound = True") : QStringLiteral("Sound = False")});
}

frmOptions::frmOptions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options de jeu"));
    setFixedSize(360, 160);

    // The background picture carries the words of both controls, left of each.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("frmOptions { background-color: rgb(246,244,238); background-image: url(\"%1\"); "
                                 "background-repeat: no-repeat; }")
                      .arg(SheetPicture(AppPath(QStringLiteral("\\Images\\Autres\\FondOptions.jpg")))));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(210, 52, 24, 24);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(210, 94, 134, 30);
    Slider1->setRange(0, 10);
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setPageStep(1);

    // Checking the box from the stored value counts as a click, as a user's click does.
    connect(Check1, &QCheckBox::toggled, this, &frmOptions::Check1_Click);
    connect(Slider1, &QSlider::valueChanged, this, &frmOptions::Slider1_Click);
    Form_Load();
}

void frmOptions::Form_Load()
{
    OptionsLoaded = false;
    frmOptionsGuarded([this] {
        OpenLeagueQuery(QStringLiteral("tblSettings"));
        const Value sound = Run.MainRecordset["Sound"];
        if (!sound.isNull() && !sound.toBool())
            Check1->setChecked(true);
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        const int rate = Run.MainRecordset["GoalieRate"].toInt();
        // Never clamp a stored rotation: the slider widens to hold it.
        if (rate > Slider1->maximum())
            Slider1->setMaximum(rate);
        if (rate < Slider1->minimum())
            Slider1->setMinimum(rate);
        Slider1->setValue(rate);
    });
    OptionsLoaded = true;
}

void frmOptions::Check1_Click()
{
    const bool soundOn = !Check1->isChecked();
    frmOptionsGuarded([soundOn] {
        OpenLeagueQuery(QStringLiteral("tblSettings"));
        Run.MainRecordset.Edit();
        Run.MainRecordset.Set(QStringLiteral("Sound"), soundOn);
        Run.MainRecordset.Update();
    });
    Run.SoundOn = soundOn;
    if (!WriteSoundSetting(Run.AppFolder, soundOn))
        MsgBox(QStringLiteral("LocalSettings.mlt n'a pas pu être enregistré."), MsgButtons::OK,
               QStringLiteral("Erreur Options"), MsgIcon::Critical);
}

void frmOptions::Slider1_Click()
{
    if (!OptionsLoaded)
        return;
    const int rate = Slider1->value();
    frmOptionsGuarded([rate] {
        OpenLeagueQuery(QStringLiteral("SELECT * FROM tblTeam WHERE Equipe = ?"), {Run.UserTeam});
        Run.MainRecordset.Edit();
        Run.MainRecordset.Set(QStringLiteral("GoalieRate"), rate);
        Run.MainRecordset.Update();
    });
}
