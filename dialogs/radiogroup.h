// A titled group of radio buttons addressed by item index, where "no item selected" is a state of its own.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace gyrell {

class Radiogroup : public QGroupBox {
    Q_OBJECT
public:
    Radiogroup(const QString& title, const QStringList& items, QWidget* parent);

    // -1 when no item is selected.
    int itemIndex() const;
    // Any index outside the items clears the selection.
    void setItemIndex(int index);

    int count() const { return static_cast<int>(items_.size()); }
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeItems();

    QButtonGroup* group_;
    std::vector<QRadioButton*> items_;
};

}  // namespace gyrell
