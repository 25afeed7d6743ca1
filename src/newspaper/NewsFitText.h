#pragma once

class QLabel;

// A long headline, story or line would be cut at the foot of its box: the label's type is set to
// `points`, then reduced by half points (not below 6) until the whole wrapped text fits.
void FitNewsLabelText(QLabel* label, double points);
