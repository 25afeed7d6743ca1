#pragma once
#include <QWidget>

class QCheckBox;
class QSlider;

// Game options: the desk's sound (kept both in the league file and in LocalSettings.mlt) and
// the user's goalie rotation.
class frmOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    void Form_Load();
    void Check1_Click();
    void Slider1_Click();

    QCheckBox* Check1 = nullptr;  // checked: silence
    QSlider* Slider1 = nullptr;   // GoalieRate

private:
    bool OptionsLoaded = false;
};

// Replaces LocalSettings.mlt in the program's folder with its one line; false when the new
// content could not be committed.
bool WriteSoundSetting(const QString& appFolder, bool soundOn);
