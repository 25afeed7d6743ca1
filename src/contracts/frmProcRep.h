#pragma once
#include <QWidget>

class HeadLabel;
class QListWidget;
class TabListBox;

// The next draft class, with the grades of the prospects the club holds a report on, and its
// shares by country and by position; read-only.
class frmProcRep : public QWidget {
    Q_OBJECT
public:
    explicit frmProcRep(QWidget* parent = nullptr);

    TabListBox* List1;
    QListWidget *List3, *List4;
    HeadLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;

    Q_INVOKABLE void UpdateList1Alt();
    Q_INVOKABLE void UpdateList1();
    Q_INVOKABLE void UpdateList3();
    Q_INVOKABLE void UpdateList4();

    void Form_Load();
    void Form_QueryUnload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void sortBy(const QString& order);

    qint64 m_rankBase = 0;
};
