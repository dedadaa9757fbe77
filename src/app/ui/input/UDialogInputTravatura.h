#pragma once
// Editor of a lattice girder: its nodes (position, support) and members
// (end nodes, section among the types offered for girders) in two tables.
#include <QDialog>
#include <string>
#include <vector>

#include "app/model/UInputModello.h"

class QLabel;
class QTableWidget;

class TDialogInputTravatura : public QDialog {
    Q_OBJECT
public:
    // `nomiSezioni`: the names of the offered section types, editor number 1 first.
    TDialogInputTravatura(const movra::TTravaturaEdit& t, std::vector<std::string> nomiSezioni, QWidget* parent = nullptr);

    // The girder as typed; throws vantor::EMovra with the reason when a cell
    // does not hold a valid value.
    movra::TTravaturaEdit Travatura() const;

    QTableWidget* TabellaNodi = nullptr;
    QTableWidget* TabellaAste = nullptr;
    QLabel* Messaggio = nullptr;

private:
    void accept() override;
    movra::TTravaturaEdit originale_;
};
