#pragma once

#include "framework/Export.h"

#include <QComboBox>

/// A combo box that lets the wheel scroll the page instead of changing the choice.
class CORVANE_EXPORT StyledComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit StyledComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// A box whose entry k stands for record k of the province or the currency table.
class CORVANE_EXPORT CT1ComboBox : public StyledComboBox
{
    Q_OBJECT

public:
    enum Table { Provinces, Currencies };

    explicit CT1ComboBox(QWidget* parent = nullptr);

    /// Which table the page loads when it binds the box.
    Table table() const { return m_table; }
    void setTable(Table table) { m_table = table; }

    // Neither does anything to a box that is already filled.
    void LoadProvs();
    void LoadCurrency();

private:
    Table m_table = Provinces;
};
