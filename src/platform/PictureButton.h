#pragma once
#include <QString>

class QAbstractButton;

// Gives a button the face of a picture (its lettering is part of the picture), and another face
// while the button is disabled when one is named; a missing picture leaves the button with its
// text. The button keeps its text, so the keyboard mnemonic, the accessible name and the code that
// reads it are unchanged; the text itself is not painted over the face.
// `picture` and `disabledPicture` are native file paths (AppPath of the stored name).
void SetButtonPicture(QAbstractButton* button, const QString& picture, const QString& disabledPicture = QString());
