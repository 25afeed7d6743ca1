#pragma once
#include <QWidget>
#include <array>

class QLabel;

// The playoff bracket: fifteen series with their teams' codes, the scores of the games played
// and each series' leader in green. Read-only; everything is written as it loads.
class frmPlayOffs : public QWidget {
    Q_OBJECT
public:
    explicit frmPlayOffs(QWidget* parent = nullptr);

    // Label1 to Label240, sixteen per series (see season/Bracket.h for the numbering).
    QLabel* BracketLabel(int number) const { return m_labels.at(number); }

    void Form_Load();
    void Form_QueryUnload();
    Q_INVOKABLE void EditTempTeams(const QString& teamKey);
    Q_INVOKABLE void EditColors();

    QString TeamCode;

    static const QColor White;
    static const QColor Green;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void colourTeam(int series, int team, const QColor& colour);
    std::array<QLabel*, 241> m_labels{};  // index 0 unused
};
