// The "Opzioni calcolo molle" dialog on two strata columns, as the
// graphic-input window shows it when the springs of a plinth type are
// computed with the finite-element model.
#include <QApplication>
#include <QTimer>

#include "femprep/ui/UFormStratiPerPlinti.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vantor2::TDatiStrati d;
    d.NumColonne = 2;
    d.Colonne[1].Nome = "Sondaggio S1";
    d.Colonne[1].NumStrati = 3;
    d.Colonne[1].Strati[1].Nome = "Riporto";
    d.Colonne[1].Strati[2].Nome = "Limo argilloso";
    d.Colonne[1].Strati[3].Nome = "Ghiaia";
    d.Colonne[2].Nome = "Sondaggio S2";
    d.Colonne[2].NumStrati = 1;
    d.Colonne[2].Strati[1].Nome = "Sabbia";
    femprep::TFormStratiPerPlinti f;
    int col = 1;
    bool kh = true, fisso = false;
    float passo = 25;
    uint8_t metodo = 0;
    if (argc > 1)
        QTimer::singleShot(std::atoi(argv[1]) * 1000, &f, &QDialog::reject);
    return f.ShowModal(d, col, kh, fisso, passo, metodo) >= 0 ? 0 : 1;
}
