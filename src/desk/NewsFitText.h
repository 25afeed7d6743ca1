#pragma once

class QLabel;

// A long headline, story or line would be cut at the foot of its box: the label's type is set to
// `points`, then reduced by half points (not below 6) until the whole wrapped text fits.
void FitNewsLabelText(QLabel* label, double points);

// A one-line text (a date line, a headline with its byline) would run past its box's right edge or
// break onto a second line under it: the type is set to `points`, then reduced by half points (not
// below 6) until the text holds on one line within the box less `margin` pixels.
void FitNewsLabelLine(QLabel* label, double points, int margin = 0);
