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
    // Replaces the tables with a girder laid out from its overall data;
    // false (the tables as they were, the reason shown) for data that give
    // no girder.
    bool Genera(const movra::TDatiGenerazioneTravatura& g);
    // The plan length of the beam the girder stands for (cm): the span the
    // generation offers first, so that a girder laid out again follows its
    // beam.
    void ImpostaLuceTrave(double luce) { luceTrave_ = luce; }


    QTableWidget* TabellaNodi = nullptr;
    QTableWidget* TabellaAste = nullptr;
    QLabel* Messaggio = nullptr;

private:
    void accept() override;
    void Carica(const movra::TTravaturaEdit& t);
    void ChiediGenerazione();
    int numeroSezioni_ = 0;
    double luceTrave_ = 0;
    movra::TTravaturaEdit originale_;
};
